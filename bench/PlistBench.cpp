// Reading a scene-sized property list into containers, beside the bare XML parse of the same
// bytes, so that the reader's own cost shows as a ratio.
#include "engine/core/AutoreleasePool.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistReader.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <pugixml.hpp>
#include <string>

namespace {

constexpr std::size_t kTargetBytes = 2 * 1024 * 1024;

// Freed memory stays in the process, so that both benchmarks time the parse rather than the
// kernel handing the same pages back after every iteration (which varies with machine load).
const bool keepFreedMemory = [] {
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    return true;
}();

// Appends property-list elements to one text (appending also dodges a false -Wrestrict
// that GCC 12 raises on chains of string concatenations at -O3).
class Writer {
public:
    std::string xml;

    Writer& key(const char* k) { return tag("key", k); }
    Writer& text(const std::string& s) { return tag("string", s); }
    Writer& integer(long v) { return tag("integer", std::to_string(v)); }
    Writer& real(int i)
    {
        std::string v = std::to_string(i % 97);
        v.append(".").append(std::to_string(100000 + i * 37 % 900000));
        return tag("real", v);
    }
    Writer& boolean(bool b)
    {
        xml.append(b ? "<true/>" : "<false/>");
        return *this;
    }
    Writer& point(int i)
    {
        std::string v = "{";
        v.append(std::to_string(i % 768)).append(".").append(std::to_string(i % 10)).append(",");
        v.append(std::to_string(i % 1024)).append(".25}");
        return text(v);
    }
    Writer& open(const char* container)
    {
        xml.append("<").append(container).append(">");
        return *this;
    }
    Writer& close(const char* container)
    {
        xml.append("</").append(container).append(">");
        return *this;
    }

private:
    Writer& tag(const char* name, const std::string& content)
    {
        xml.append("<").append(name).append(">").append(content).append("</").append(name).append(">");
        return *this;
    }
};

// One node record shaped like the editor's output: transform, look, a physics body with
// fixtures and an outline, and a few child records.
void node(Writer& w, int i, int depth)
{
    w.open("dict");
    w.key("nodeType").text(i % 3 ? "LHSprite" : "LHNode");
    w.key("name").text(std::string("node_").append(std::to_string(i)));
    w.key("uuid").text(
        std::string("5F3A9C2E-").append(std::to_string(1000000 + i)).append("-4B1D-9E7F-2C8A6D4B1E0F"));
    w.key("generalPosition").point(i);
    w.key("scale").text("{1,1}");
    w.key("anchor").text("{0.5,0.5}");
    w.key("size").text(std::string("{")
                           .append(std::to_string(32 + i % 200))
                           .append(",")
                           .append(std::to_string(16 + i % 120))
                           .append("}"));
    w.key("rotation").real(i);
    w.key("zOrder").integer(i % 40);
    w.key("alpha").real(i + 7);
    w.key("colorOverlay").text("{{1,1},{1,1}}");
    w.key("visible").boolean(i % 5 != 0);
    w.key("imageFileName").text(std::string("box_").append(std::to_string(i % 12)).append(".png"));
    w.key("relativeImagePath").text("PUBLISH_FOLDER");
    w.key("nodePhysics").open("dict");
    w.key("type").integer(i % 3);
    w.key("shape").integer(i % 6);
    w.key("gravityScale").real(i + 3);
    w.key("fixedRotation").boolean(i % 2 == 0);
    w.key("bullet").boolean(false);
    w.key("fixtures").open("array");
    for (int f = 0; f < 2; ++f) {
        w.open("dict");
        w.key("density").real(i + f);
        w.key("friction").real(i + 2 * f);
        w.key("restitution").real(i + 3 * f);
        w.key("category").integer(1L << (f + i % 8));
        w.key("mask").integer(65535);
        w.key("sensor").boolean(f == 1);
        w.close("dict");
    }
    w.close("array");
    w.key("shapePoints").open("array");
    for (int p = 0; p < 8; ++p)
        w.point(i * 8 + p);
    w.close("array");
    w.close("dict");
    w.key("children").open("array");
    if (depth < 1)
        for (int c = 0; c < 2; ++c)
            node(w, i * 3 + c + 1, depth + 1);
    w.close("array");
    w.close("dict");
    w.xml.append("\n");
}

const std::string& sceneText()
{
    static const std::string text = [] {
        Writer w;
        w.xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                "<plist version=\"1.0\">\n";
        w.open("dict");
        w.key("designResolution").text("{768,1024}");
        w.key("backgroundColor").text("{{0.2,0.3},{0.4,1}}");
        w.key("gameWorld").text("{{0,0},{768,1024}}");
        w.key("children").open("array");
        for (int i = 0; w.xml.size() < kTargetBytes; ++i)
            node(w, i, 0);
        w.close("array").close("dict");
        w.xml.append("\n</plist>\n");
        return w.xml;
    }();
    return text;
}

void BM_PlistReaderReadText(benchmark::State& state)
{
    const std::string& xml = sceneText();
    for (auto _ : state) {
        eng::PlistDict* dict = eng::PlistReader::readText(xml, "bench");
        benchmark::DoNotOptimize(dict);
        if (!dict) state.SkipWithError("the generated scene did not read");
        // Freeing the tree counts too: every read ends with it.
        eng::AutoreleasePool::current().drain();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}

void BM_PugixmlLoadBuffer(benchmark::State& state)
{
    const std::string& xml = sceneText();
    for (auto _ : state) {
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
        benchmark::DoNotOptimize(parsed.status);
        if (!parsed) state.SkipWithError("the generated scene did not parse");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}

BENCHMARK(BM_PlistReaderReadText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlLoadBuffer)->Unit(benchmark::kMillisecond);

} // namespace
