/*
 * Checks the generated content pack on disk against its own plan and against the names the game
 * uses. The plan supplies the list of paths; small header readers examine images and sounds, and
 * property lists are loaded through one helper that fails the test on any log line. Scenes are
 * walked depth first, and the lookups by name and uuid build on that walk. A suite at the end
 * repeats the node checks for each built level.
 */
#include "app/LevelRegistry.h"
#include "app/MapLayer.h"
#include "app/ShellAssets.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/data/PlistArray.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistReader.h"
#include "engine/data/PlistText.h"
#include "levels/RegisterLevels.h"
#include "levels/base/LevelLayout.h"
#include "levels/base/LevelNeeds.h"
#include "levels/base/LevelTexts.h"
#include "tests/content/PlistPath.h"
#include "tools/content/ContentPack.h"
#include "tools/content/levels/LevelLayout.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;
using contenttest::countAt;
using contenttest::objectAt;
using contenttest::textAt;

// A level's node on the map, from the map's printf format of the level number.
std::string levelNodeName(const char* format, int level)
{
    // The format must take exactly one int. snprintf cuts a longer name to 31 characters and the
    // closing zero.
    char name[32];
    std::snprintf(name, sizeof name, format, level);
    return name;
}

// Reads at most `limit` bytes from the start. A shorter file gives a shorter string and one that
// cannot be opened an empty string, so callers check the size before they index.
std::string bytesOf(const fs::path& path, std::size_t limit = 64)
{
    std::ifstream file(path, std::ios::binary);
    std::string bytes(limit, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

// The caller makes sure that four bytes follow `at`. The bytes 00 00 01 2C give 300.
std::uint32_t bigEndian32(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    // The cast to unsigned char matters where char is signed: a byte of 0x80 or more would
    // otherwise widen to a negative number and set all the higher bits.
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// Starts at the last byte, which is the most significant one: 10 00 with a count of 2 gives 16.
// With a count above 4 the top bytes would be shifted out.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, std::size_t count)
{
    std::uint32_t v = 0;
    // The test looks at i before lowering it, so the body runs for count - 1 down to 0 and the
    // unsigned index is not used after it wraps.
    for (std::size_t i = count; i-- > 0;)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Width and height from the header; zero when the file is no PNG.
PngSize pngSize(const fs::path& path)
{
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type
    // and 4 each for width and height.
    const std::string bytes = bytesOf(path, 24);
    // The size test has to come first, because compare throws when its start lies beyond the end
    // of the string.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return {};
    return {bigEndian32(bytes, 16), bigEndian32(bytes, 20)};
}

// The generated pack, as the build made it.
class DemoPack : public ::testing::Test {
protected:
    static fs::path root() { return BALLNET_DEMO_ASSETS; }

    // Empties the pool after each test, so a pointer from readPlist must not be kept beyond the
    // test that got it.
    void TearDown() override { eng::AutoreleasePool::current().drain(); }

    const eng::PlistDict* readPlist(const std::string& relative)
    {
        // The capture has to exist before the read to catch what the reader logs. A file that
        // loads but logs something fails as well.
        eng::LogCapture log;
        const eng::PlistDict* dict = eng::PlistReader::readFile((root() / relative).string());
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        // Callers therefore test for null themselves before they go on.
        EXPECT_NE(dict, nullptr) << relative;
        EXPECT_TRUE(log.entries().empty()) << relative;
        return dict;
    }

    std::vector<std::string> plannedPaths() const { return content::contentPlan().paths(); }

    std::vector<std::string> sceneFiles() const
    {
        std::vector<std::string> scenes;
        for (const std::string& p : plannedPaths())
            if (p.ends_with(".lhplist")) scenes.push_back(p);
        return scenes;
    }

    // Every node record of a scene, depth first, with the record itself.
    static void forEachNode(const eng::PlistObject* container,
                            const std::function<void(const eng::PlistDict*)>& visit)
    {
        const eng::PlistObject* children = objectAt(container, "children");
        // A node without children, or with a "children" entry that is no array, is a leaf; this
        // ends the recursion.
        if (!children || children->kind() != eng::PlistObject::Kind::Array) return;
        const auto* list = static_cast<const eng::PlistArray*>(children);
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (const eng::PlistDict* node = list->dictAt(i)) {
                // The parent is visited before its children, so callers see the nodes in the order
                // of the file.
                visit(node);
                forEachNode(node, visit);
            }
        }
    }

    // Keeps repeated names, because the level test counts them to prove that a name occurs exactly
    // once.
    static std::vector<std::string> nodeNames(const eng::PlistDict* scene)
    {
        std::vector<std::string> names;
        forEachNode(scene, [&](const eng::PlistDict* node) { names.push_back(textAt(node, "name")); });
        return names;
    }

    // Answers the first match in file order, or null. The walk cannot be stopped early, so `found`
    // guards against a later node of the same name. The result points into `scene`.
    static const eng::PlistDict* nodeNamed(const eng::PlistDict* scene, const std::string& name)
    {
        const eng::PlistDict* found = nullptr;
        forEachNode(scene, [&](const eng::PlistDict* node) {
            if (!found && textAt(node, "name") == name) found = node;
        });
        return found;
    }
};

TEST_F(DemoPack, EveryPlannedFileExistsAndIsNotEmpty)
{
    const std::vector<std::string> paths = plannedPaths();
    // An empty plan would let the loop below pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& p : paths) {
        // ASSERT stops the test here, because file_size throws for a file that does not exist.
        ASSERT_TRUE(fs::is_regular_file(root() / p)) << p;
        EXPECT_GT(fs::file_size(root() / p), 0u) << p;
    }
}

TEST_F(DemoPack, ManifestOnDiskListsThePlanExactly)
{
    std::ifstream file(root() / content::kManifestFileName);
    std::vector<std::string> listed;
    // A missing manifest yields no lines and so fails the comparison. The comparison covers the
    // order of the paths as well as the paths themselves.
    for (std::string line; std::getline(file, line);)
        listed.push_back(line);
    EXPECT_EQ(listed, plannedPaths());
    // Equal lists could still share a repeated path; the set drops repeats, so a difference in
    // size reveals one.
    const std::set<std::string> unique(listed.begin(), listed.end());
    EXPECT_EQ(unique.size(), listed.size()) << "a path is planned twice";
}

// Every file the game opens by name, as the game itself names it: the shell's screens, the
// level map, what every level opens and what each built level's description names.
TEST_F(DemoPack, EveryNameTheGameAsksForIsInThePack)
{
    std::vector<std::string> names(std::begin(kShellFiles), std::end(kShellFiles));
    names.push_back(MapLayer::kSceneFile);
    const std::vector<std::string>& shared = sharedLevelFiles();
    names.insert(names.end(), shared.begin(), shared.end());
    for (const LevelDescription* level : builtLevels()) {
        names.push_back(level->sceneFile);
        const std::vector<std::string> own = mechanicFiles(*level);
        names.insert(names.end(), own.begin(), own.end());
    }
    const content::PackPlan plan = content::contentPlan();
    // Both checks are needed: a stale file left on disk would pass the second alone, and a planned
    // file that was not written would pass the first alone.
    for (const std::string& name : names) {
        EXPECT_TRUE(plan.contains(name)) << name;
        EXPECT_TRUE(fs::is_regular_file(root() / name)) << name;
    }
}

TEST_F(DemoPack, ImagesArePngsAndDoubleDensityOnesAreTwiceTheSize)
{
    int pairs = 0;
    for (const std::string& p : plannedPaths()) {
        if (!p.ends_with(".png")) continue;
        const PngSize size = pngSize(root() / p);
        EXPECT_GT(size.width, 0u) << p;
        EXPECT_GT(size.height, 0u) << p;
        if (p.starts_with("images/")) {
            // substr(7) cuts off "images/", so images/objects.png is paired with
            // images-hd/objects.png. A missing partner has size zero and fails, as the plain image
            // is known to be larger than that.
            const PngSize hd = pngSize(root() / ("images-hd/" + p.substr(7)));
            EXPECT_EQ(hd.width, 2 * size.width) << p;
            EXPECT_EQ(hd.height, 2 * size.height) << p;
            ++pairs;
        }
    }
    // Guards against a changed folder name, which would skip the pair check for all images without
    // a failure.
    EXPECT_GT(pairs, 0);
}

TEST_F(DemoPack, SoundsAreMonoSixteenBitPcm)
{
    int sounds = 0;
    for (const std::string& p : plannedPaths()) {
        if (!p.ends_with(".mp3")) continue;
        // The files carry the .mp3 ending but hold WAV data. 44 bytes are its plain header: 12 for
        // RIFF and WAVE, 24 for the format chunk and 8 for the start of the data chunk.
        const std::string bytes = bytesOf(root() / p, 44);
        ASSERT_EQ(bytes.size(), 44u) << p;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << p;
        // The format chunk has to follow WAVE directly; the fixed offsets below hold only for that
        // layout.
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << p;
        EXPECT_EQ(littleEndian(bytes, 20, 2), 1u) << p << ": PCM";
        EXPECT_EQ(littleEndian(bytes, 22, 2), 1u) << p << ": mono";
        EXPECT_EQ(littleEndian(bytes, 34, 2), 16u) << p << ": bits";
        const std::uint32_t data = littleEndian(bytes, 40, 4);
        EXPECT_GT(data, 0u) << p;
        // The sizes must agree with the file: 1000 data bytes make a file of 1044 bytes and a RIFF
        // size of 1036, which leaves out the first 8 bytes.
        EXPECT_EQ(fs::file_size(root() / p), 44u + data) << p;
        EXPECT_EQ(littleEndian(bytes, 4, 4), 36u + data) << p;
        ++sounds;
    }
    EXPECT_EQ(sounds, 8);
}

TEST_F(DemoPack, ParticleFilesNameATextureOfThePack)
{
    for (const std::string& p : plannedPaths()) {
        // Takes the property lists at the top of the pack and leaves out those in folders, such as
        // images/objects.plist, which describe sheets.
        if (!p.ends_with(".plist") || p.find('/') != std::string::npos) continue;
        const eng::PlistDict* effect = readPlist(p);
        ASSERT_NE(effect, nullptr);
        const std::string texture = textAt(effect, "textureFileName");
        EXPECT_TRUE(fs::is_regular_file(root() / texture)) << p << " names " << texture;
        // stoi and stod throw on text that is no number, so a missing or broken value fails the
        // test too.
        EXPECT_GT(std::stoi(textAt(effect, "maxParticles")), 0) << p;
        EXPECT_GT(std::stod(textAt(effect, "duration")), 0.0) << p;
    }
}

TEST_F(DemoPack, EverySceneHasTheDesignDeviceAndAnother)
{
    for (const std::string& scene : sceneFiles()) {
        const eng::PlistDict* root = readPlist(scene);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(textAt(root, "designResolution"), "{768,1024}") << scene;
        EXPECT_GE(countAt(root, "devices"), 2) << scene;
        // The design device must come first with ratio 1, and the second device must differ in
        // size, so that scenes are not described for one screen alone.
        EXPECT_EQ(textAt(root, "devices/0/size"), "{768,1024}") << scene;
        EXPECT_EQ(textAt(root, "devices/0/ratio"), "1") << scene;
        EXPECT_NE(textAt(root, "devices/1/size"), "{768,1024}") << scene;
        EXPECT_EQ(textAt(root, "gameWorld/general"), "{{0,0},{1,1}}") << scene;
    }
}

// Levels find nodes by uuid: one shared by two nodes of a scene would hide the second.
TEST_F(DemoPack, EveryNodeOfEverySceneHasItsOwnUuid)
{
    for (const std::string& scene : sceneFiles()) {
        const eng::PlistDict* root = readPlist(scene);
        ASSERT_NE(root, nullptr);
        // A multiset, so that a repeated uuid stays countable.
        std::multiset<std::string> uuids;
        forEachNode(root, [&](const eng::PlistDict* node) { uuids.insert(textAt(node, "uuid")); });
        ASSERT_FALSE(uuids.empty()) << scene;
        // Relies on textAt giving "<missing>" for an absent key; without this check a single node
        // lacking a uuid would pass as unique.
        EXPECT_EQ(uuids.count("<missing>"), 0u) << scene;
        EXPECT_EQ(uuids.count(""), 0u) << scene;
        for (const std::string& uuid : uuids)
            EXPECT_EQ(uuids.count(uuid), 1u) << scene << ": " << uuid;
    }
    // One uuid is compared literally, which pins its form as well as its uniqueness. Index 1 is
    // the second child of the scene.
    const eng::PlistDict* level = readPlist(LevelRegistry::sceneFile(2));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(textAt(level, "children/1/uuid"), "Level_2-world");
}

// Each sprite's image, for every device of its scene: the folder with the device's suffix;
// a sheet frame must be in the sheet beside that image and lie inside it.
TEST_F(DemoPack, EverySpriteOfEverySceneFindsItsImageOnEveryDevice)
{
    for (const std::string& scene : sceneFiles()) {
        const eng::PlistDict* root = readPlist(scene);
        ASSERT_NE(root, nullptr);
        std::vector<std::string> suffixes;
        for (int i = 0; i < countAt(root, "devices"); ++i)
            suffixes.push_back(textAt(root, "devices/" + std::to_string(i) + "/suffix"));
        int sprites = 0;
        forEachNode(root, [&](const eng::PlistDict* node) {
            if (textAt(node, "nodeType") != "LHSprite") return;
            ++sprites;
            for (const std::string& suffix : suffixes) {
                // The suffix goes on the folder, not on the file: folder images, suffix -hd and
                // file objects.png give images-hd/objects.png.
                const std::string image =
                    textAt(node, "relativeImagePath") + suffix + "/" + textAt(node, "imageFileName");
                // The local variable `root` hides the method of that name, hence the qualified
                // call.
                const PngSize size = pngSize(DemoPack::root() / image);
                EXPECT_GT(size.width, 0u) << scene << ": " << image;
                // A sprite without a frame name uses the whole image, so there is no sheet to look
                // into.
                if (!node->hasKey("spriteName")) continue;
                // The sheet has the image's path with the ending replaced: images-hd/objects.png
                // leads to images-hd/objects.plist.
                const std::string sheet = image.substr(0, image.rfind('.')) + ".plist";
                const eng::PlistDict* frames = readPlist(sheet);
                // Inside the lambda, ASSERT leaves only the visit of this node; the walk goes on
                // with the next one.
                ASSERT_NE(frames, nullptr);
                const std::string frame = textAt(frames, "frames/" + textAt(node, "spriteName") + "/frame");
                double x = -1, y = -1, w = 0, h = 0;
                // All four numbers must be read. A frame that is absent from the sheet gives text
                // that does not match the pattern, and the start values then go unused.
                ASSERT_EQ(std::sscanf(frame.c_str(), "{{%lf,%lf},{%lf,%lf}}", &x, &y, &w, &h), 4)
                    << scene << ": no frame " << textAt(node, "spriteName") << " in " << sheet;
                EXPECT_GE(x, 0.0);
                EXPECT_GE(y, 0.0);
                // The frame is given in the pixels of its own sheet, so it is compared with the
                // image of the same device and not with the plain one.
                EXPECT_LE(x + w, size.width) << sheet;
                EXPECT_LE(y + h, size.height) << sheet;
            }
        });
        EXPECT_GT(sprites, 0) << scene;
    }
}

TEST_F(DemoPack, SheetHasAFrameWithATracedBody)
{
    const eng::PlistDict* sheet = readPlist("images/objects.plist");
    ASSERT_NE(sheet, nullptr);
    EXPECT_GT(countAt(sheet, "frames/net/body/shapes"), 0);
    // Three points are the fewest that enclose an area.
    EXPECT_GE(countAt(sheet, "frames/net/body/shapes/0/points/0"), 3);
    EXPECT_EQ(textAt(sheet, "frames/net/rotated"), "false");
    EXPECT_EQ(textAt(sheet, "frames/net/offset"), "{0,0}");
    EXPECT_EQ(textAt(sheet, "frames/net/sourceSize"), "{180,80}");
    // The same body in the double-density sheet is given in its pixels.
    const eng::PlistDict* hd = readPlist("images-hd/objects.plist");
    ASSERT_NE(hd, nullptr);
    EXPECT_EQ(textAt(hd, "frames/net/sourceSize"), "{360,160}");
    // Points count from the centre of the frame: x -90 is the left edge of the 180 wide net. The
    // double-density sheet doubles both numbers.
    EXPECT_EQ(textAt(sheet, "frames/net/body/shapes/0/points/0/0"), "{-90,28}");
    EXPECT_EQ(textAt(hd, "frames/net/body/shapes/0/points/0/0"), "{-180,56}");
}

TEST_F(DemoPack, MapHasTheBackgroundWithBothButtonsOfEveryLevel)
{
    const eng::PlistDict* map = readPlist(MapLayer::kSceneFile);
    ASSERT_NE(map, nullptr);
    const eng::PlistDict* bg = nodeNamed(map, MapLayer::kBgName);
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(textAt(bg, "nodeType"), "LHSprite");
    // Collects just the direct children of the background, so a button nested deeper would be
    // missing from the counts.
    std::multiset<std::string> direct;
    for (int i = 0; i < countAt(bg, "children"); ++i)
        direct.insert(textAt(bg, "children/" + std::to_string(i) + "/name"));
    // Two buttons for each of 45 levels. Together with the counts below this also rules out any
    // further child.
    EXPECT_EQ(direct.size(), 90u);
    for (int level = 1; level <= MapLayer::kLevelCount; ++level) {
        EXPECT_EQ(direct.count(levelNodeName(MapLayer::kLockedNameFormat, level)), 1u) << level;
        EXPECT_EQ(direct.count(levelNodeName(MapLayer::kOpenNameFormat, level)), 1u) << level;
    }
}

// Each built level's scene in the pack, new levels included: every node its description names.
class DemoLevelNodes : public DemoPack, public ::testing::WithParamInterface<const LevelDescription*> {};

TEST_P(DemoLevelNodes, NamedNodesArePresentOnceAndTheBallStartsHigh)
{
    const LevelDescription& level = *GetParam();
    const eng::PlistDict* scene = readPlist(level.sceneFile);
    ASSERT_NE(scene, nullptr);
    const std::vector<std::string> all = nodeNames(scene);
    // Each name must occur exactly once: zero means that the description names a node the scene
    // lacks, two that a lookup by name would be ambiguous.
    for (const std::string& name : sceneNodeNames(level))
        EXPECT_EQ(std::count(all.begin(), all.end(), name), 1) << name;

    const eng::PlistDict* ball = nodeNamed(scene, LevelTexts::kBallNode);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(textAt(ball, "nodePhysics/type"), "2");
    double ux = 0, uy = 0;
    ASSERT_EQ(std::sscanf(textAt(ball, "generalPosition").c_str(), "{%lf,%lf}", &ux, &uy), 2);
    // The stored y is a fraction of the height counted from the top, while the fall line is
    // measured from the bottom. A value of 0.25 gives 1024 * 0.75 = 768.
    EXPECT_GT(1024.0 * (1.0 - uy), LevelLayout::kFallHeight + content::ballRadius())
        << "the ball must start well above the fall line";

    for (const MechanicSpec& mechanic : level.mechanics) {
        // The mechanics are a variant; get_if gives null for the other kinds, so a level without a
        // goal net passes this loop untested.
        const auto* goal = std::get_if<GoalNetSpec>(&mechanic);
        if (!goal) continue;
        const eng::PlistDict* net = nodeNamed(scene, goal->net);
        ASSERT_NE(net, nullptr);
        EXPECT_EQ(textAt(net, "nodePhysics/shape"), "6") << "the net uses its traced body";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, DemoLevelNodes, ::testing::ValuesIn(builtLevels()),
                         // By number: two published file names are irregular, one with a blank.
                         [](const auto& info) { return "Level_" + std::to_string(info.param->number); });

} // namespace
