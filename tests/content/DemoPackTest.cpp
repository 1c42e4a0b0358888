#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/data/PlistArray.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistReader.h"
#include "engine/data/PlistText.h"
#include "tests/content/PlistPath.h"
#include "tests/support/CaseName.h"
#include "tools/content/ContentPack.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using contenttest::countAt;
using contenttest::objectAt;
using contenttest::textAt;

std::string bytesOf(const fs::path& path, std::size_t limit = 64)
{
    std::ifstream file(path, std::ios::binary);
    std::string bytes(limit, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, std::size_t count)
{
    std::uint32_t v = 0;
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
    const std::string bytes = bytesOf(path, 24);
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return {};
    return {bigEndian32(bytes, 16), bigEndian32(bytes, 20)};
}

// The generated pack, as the build made it.
class DemoPack : public ::testing::Test {
protected:
    static fs::path root() { return BALLNET_DEMO_ASSETS; }

    void TearDown() override { eng::AutoreleasePool::current().drain(); }

    const eng::PlistDict* readPlist(const std::string& relative)
    {
        eng::LogCapture log;
        const eng::PlistDict* dict = eng::PlistReader::readFile((root() / relative).string());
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
        if (!children || children->kind() != eng::PlistObject::Kind::Array) return;
        const auto* list = static_cast<const eng::PlistArray*>(children);
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (const eng::PlistDict* node = list->dictAt(i)) {
                visit(node);
                forEachNode(node, visit);
            }
        }
    }

    static std::vector<std::string> nodeNames(const eng::PlistDict* scene)
    {
        std::vector<std::string> names;
        forEachNode(scene, [&](const eng::PlistDict* node) { names.push_back(textAt(node, "name")); });
        return names;
    }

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
    ASSERT_FALSE(paths.empty());
    for (const std::string& p : paths) {
        ASSERT_TRUE(fs::is_regular_file(root() / p)) << p;
        EXPECT_GT(fs::file_size(root() / p), 0u) << p;
    }
}

TEST_F(DemoPack, ManifestOnDiskListsThePlanExactly)
{
    std::ifstream file(root() / content::manifestFileName);
    std::vector<std::string> listed;
    for (std::string line; std::getline(file, line);)
        listed.push_back(line);
    EXPECT_EQ(listed, plannedPaths());
    const std::set<std::string> unique(listed.begin(), listed.end());
    EXPECT_EQ(unique.size(), listed.size()) << "a path is planned twice";
}

// The files the shell and the first three levels open by name.
TEST_F(DemoPack, NamesTheGameAsksForArePresent)
{
    static const char* const names[] = {
        // loading screen, main screen, level map
        "ALL_backlground.png",
        "loading_portrait.png",
        "Loadinddot.png",
        "Loadindbar_1.png",
        "Loadindbar_2.png",
        "MS_play.png",
        "MS_more.png",
        "MS_sound.png",
        "MS_mute.png",
        "MS_Box_1.png",
        "MS_Box_2.png",
        "MS_Box_3.png",
        "MS_Box_4.png",
        "MS_Box_5.png",
        "MS_Box_6.png",
        "MS_Ball.png",
        "MS_mountain.png",
        "MS_name.png",
        "LC_home_Btn.png",
        "bg.mp3",
        "panelToolClick.mp3",
        "Button.mp3",
        "LH2-Published/MapView.lhplist",
        // HUD and panels
        "Pause_btn.png",
        "LC_retry_Btn.png",
        "Level_Btn.png",
        "Transparnt_bg.png",
        "Pause_Pnal.png",
        "LF_panel.png",
        "LC_Panal.png",
        "LC_Satr_back.png",
        "LC_Star.png",
        "LC_level.png",
        "LC_next_Btn.png",
        "Popup.mp3",
        "whistle.mp3",
        "button_tap.mp3",
        "blast.mp3",
        // effects
        "Star_collect.plist",
        "Levev_complit_new.plist",
        "Levev_complit_2.plist",
        "squre.plist",
        "recteangle.plist",
        "Tryangle.plist",
        "Done_Plist.plist",
        "sequre_2.plist",
        "BombBlas.plist",
        // levels
        "LH2-Published/Level_1.lhplist",
        "LH2-Published/Level_2.lhplist",
        "LH2-Published/Level_3.lhplist",
        "LH2-Published/Level_4.lhplist",
        "LH2-Published/Level_5.lhplist",
        "LH2-Published/Level_6.lhplist",
        "LH2-Published/Level_7.lhplist",
        "LH2-Published/Level_8.lhplist",
        "LH2-Published/Level_9.lhplist",
    };
    const content::PackPlan plan = content::contentPlan();
    for (const char* name : names) {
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
            const PngSize hd = pngSize(root() / ("images-hd/" + p.substr(7)));
            EXPECT_EQ(hd.width, 2 * size.width) << p;
            EXPECT_EQ(hd.height, 2 * size.height) << p;
            ++pairs;
        }
    }
    EXPECT_GT(pairs, 0);
}

TEST_F(DemoPack, SoundsAreMonoSixteenBitPcm)
{
    int sounds = 0;
    for (const std::string& p : plannedPaths()) {
        if (!p.ends_with(".mp3")) continue;
        const std::string bytes = bytesOf(root() / p, 44);
        ASSERT_EQ(bytes.size(), 44u) << p;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << p;
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << p;
        EXPECT_EQ(littleEndian(bytes, 20, 2), 1u) << p << ": PCM";
        EXPECT_EQ(littleEndian(bytes, 22, 2), 1u) << p << ": mono";
        EXPECT_EQ(littleEndian(bytes, 34, 2), 16u) << p << ": bits";
        const std::uint32_t data = littleEndian(bytes, 40, 4);
        EXPECT_GT(data, 0u) << p;
        EXPECT_EQ(fs::file_size(root() / p), 44u + data) << p;
        EXPECT_EQ(littleEndian(bytes, 4, 4), 36u + data) << p;
        ++sounds;
    }
    EXPECT_EQ(sounds, 7);
}

TEST_F(DemoPack, ParticleFilesNameATextureOfThePack)
{
    for (const std::string& p : plannedPaths()) {
        if (!p.ends_with(".plist") || p.find('/') != std::string::npos) continue;
        const eng::PlistDict* effect = readPlist(p);
        ASSERT_NE(effect, nullptr);
        const std::string texture = textAt(effect, "textureFileName");
        EXPECT_TRUE(fs::is_regular_file(root() / texture)) << p << " names " << texture;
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
        std::multiset<std::string> uuids;
        forEachNode(root, [&](const eng::PlistDict* node) { uuids.insert(textAt(node, "uuid")); });
        ASSERT_FALSE(uuids.empty()) << scene;
        EXPECT_EQ(uuids.count("<missing>"), 0u) << scene;
        EXPECT_EQ(uuids.count(""), 0u) << scene;
        for (const std::string& uuid : uuids)
            EXPECT_EQ(uuids.count(uuid), 1u) << scene << ": " << uuid;
    }
    const eng::PlistDict* level = readPlist("LH2-Published/Level_2.lhplist");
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
                const std::string image =
                    textAt(node, "relativeImagePath") + suffix + "/" + textAt(node, "imageFileName");
                const PngSize size = pngSize(DemoPack::root() / image);
                EXPECT_GT(size.width, 0u) << scene << ": " << image;
                if (!node->hasKey("spriteName")) continue;
                const std::string sheet = image.substr(0, image.rfind('.')) + ".plist";
                const eng::PlistDict* frames = readPlist(sheet);
                ASSERT_NE(frames, nullptr);
                const std::string frame = textAt(frames, "frames/" + textAt(node, "spriteName") + "/frame");
                double x = -1, y = -1, w = 0, h = 0;
                ASSERT_EQ(std::sscanf(frame.c_str(), "{{%lf,%lf},{%lf,%lf}}", &x, &y, &w, &h), 4)
                    << scene << ": no frame " << textAt(node, "spriteName") << " in " << sheet;
                EXPECT_GE(x, 0.0);
                EXPECT_GE(y, 0.0);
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
    EXPECT_GE(countAt(sheet, "frames/net/body/shapes/0/points/0"), 3);
    EXPECT_EQ(textAt(sheet, "frames/net/rotated"), "false");
    EXPECT_EQ(textAt(sheet, "frames/net/offset"), "{0,0}");
    EXPECT_EQ(textAt(sheet, "frames/net/sourceSize"), "{180,80}");
    // The same body in the double-density sheet is given in its pixels.
    const eng::PlistDict* hd = readPlist("images-hd/objects.plist");
    ASSERT_NE(hd, nullptr);
    EXPECT_EQ(textAt(hd, "frames/net/sourceSize"), "{360,160}");
    EXPECT_EQ(textAt(sheet, "frames/net/body/shapes/0/points/0/0"), "{-90,28}");
    EXPECT_EQ(textAt(hd, "frames/net/body/shapes/0/points/0/0"), "{-180,56}");
}

TEST_F(DemoPack, MapHasTheBackgroundWithBothButtonsOfEveryLevel)
{
    const eng::PlistDict* map = readPlist("LH2-Published/MapView.lhplist");
    ASSERT_NE(map, nullptr);
    const eng::PlistDict* bg = nodeNamed(map, "bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(textAt(bg, "nodeType"), "LHSprite");
    std::multiset<std::string> direct;
    for (int i = 0; i < countAt(bg, "children"); ++i)
        direct.insert(textAt(bg, "children/" + std::to_string(i) + "/name"));
    EXPECT_EQ(direct.size(), 90u);
    for (int level = 1; level <= 45; ++level) {
        EXPECT_EQ(direct.count("non_complete" + std::to_string(level)), 1u) << level;
        EXPECT_EQ(direct.count("complete" + std::to_string(level)), 1u) << level;
    }
}

struct LevelNames {
    const char* scene;
    std::vector<std::string> names;
    const char* goal;
};

class DemoLevelNodes : public DemoPack, public ::testing::WithParamInterface<LevelNames> {};

TEST_P(DemoLevelNodes, NamedNodesArePresentOnceAndTheBallStartsHigh)
{
    const eng::PlistDict* scene = readPlist(GetParam().scene);
    ASSERT_NE(scene, nullptr);
    const std::vector<std::string> all = nodeNames(scene);
    std::vector<std::string> wanted = GetParam().names;
    if (*GetParam().goal) wanted.push_back(GetParam().goal);
    for (const std::string& name : wanted)
        EXPECT_EQ(std::count(all.begin(), all.end(), name), 1) << name;

    const eng::PlistDict* ball = nodeNamed(scene, "Ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(textAt(ball, "nodePhysics/type"), "2");
    double ux = 0, uy = 0;
    ASSERT_EQ(std::sscanf(textAt(ball, "generalPosition").c_str(), "{%lf,%lf}", &ux, &uy), 2);
    EXPECT_GT(1024.0 * (1.0 - uy), 50.0 + 24.0) << "the ball must start well above the fall line";

    if (*GetParam().goal) {
        const eng::PlistDict* net = nodeNamed(scene, GetParam().goal);
        ASSERT_NE(net, nullptr);
        EXPECT_EQ(textAt(net, "nodePhysics/shape"), "6") << "the net uses its traced body";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, DemoLevelNodes,
    ::testing::Values(LevelNames{"LH2-Published/Level_1.lhplist", {"Box_1_3", "Ball"}, ""},
                      LevelNames{"LH2-Published/Level_2.lhplist",
                                 {"Ball", "Box_1_3", "Box_1_4", "Box_2_2", "Box_1_1", "Box_1_2", "Box_2_1",
                                  "Box_3_1", "Box_3_2"},
                                 "Net_1_2"},
                      LevelNames{"LH2-Published/Level_3.lhplist",
                                 {"Ball", "Box_1_3", "Box_1_4", "Box_2_1", "Box_2_2", "Box_2_3", "whistle"},
                                 "Net_2_2"}),
    [](const auto& info) { return fs::path(info.param.scene).stem().string(); });

} // namespace
