/*
 * Gives each test its own temporary asset folder and the helpers to fill it, load scenes from it
 * and drive the director. SetUp() makes the folder root_ and names it as the asset root, so a
 * relative path means the same file to the write helpers and to the engine. TearDown() deletes it
 * with everything a test wrote.
 */
#include "tests/runtime/support/SceneTestFixture.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PlistReader.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/PngWriter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "runtime/nodes/LHNodeFactory.h"
#include "runtime/scene/LHScene.h"
#include "tools/scenewriter/PlistXml.h"
#include "tools/scenewriter/SceneFile.h"

#include <unistd.h>
#include <vector>

void SceneTestFixture::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        // Parameterised tests have slashes in their names, which would nest folders:
        // "Records/ShapeKinds" becomes "Records_ShapeKinds".
        if (c == '/') c = '_';
    }
    // The process id keeps runs of the same test in different build folders apart.
    root_ =
        std::filesystem::temp_directory_path() / ("ballnet-runtime-" + std::to_string(getpid()) + "-" + name);
    // A run that broke off, or a repeat within one process, may have left files under this name.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    eng::FileUtils::instance().setAssetRoot(root_.string());
}

void SceneTestFixture::TearDown()
{
    // The services go first, while their asset folder still exists.
    ServicesTest::TearDown();
    std::filesystem::remove_all(root_);
}

std::string SceneTestFixture::writeFile(const std::string& relativePath, const std::string& text) const
{
    const std::string path = (root_ / relativePath).string();
    sw::writeFileBytes(path, text);
    return path;
}

void SceneTestFixture::writePng(const std::string& relativePath, int width, int height) const
{
    const std::filesystem::path path = root_ / relativePath;
    // A fresh root_ has no subfolders, so "images" has to be made first.
    std::filesystem::create_directories(path.parent_path());
    // Four bytes a pixel, so 64 x 32 takes 8192. The cast makes the multiplication run in size_t
    // rather than int.
    const eng::Image image{width, height,
                           std::vector<unsigned char>(static_cast<std::size_t>(width) * height * 4, 200)};
    std::string error;
    // Marks the test as failed but lets it go on.
    if (!eng::writePng(path.string(), image, error)) ADD_FAILURE() << error;
}

LHScene* SceneTestFixture::load(const sw::SceneFile& file, const std::string& relativePath)
{
    writeFile(relativePath, file.xml());
    return LHScene::createWithContentOfFile(relativePath);
}

LHScene* SceneTestFixture::loadAndRun(const sw::SceneFile& file, const std::string& relativePath)
{
    LHScene* scene = load(file, relativePath);
    if (scene) run(scene);
    return scene;
}

void SceneTestFixture::run(LHScene* scene)
{
    eng::Director::instance().runWithScene(scene);
}

void SceneTestFixture::tick(int frames)
{
    // Fixed steps make time exact: tick(120) is two seconds.
    for (int i = 0; i < frames; ++i)
        eng::Director::instance().tick(1.0f / 60.0f);
}

void SceneTestFixture::setFrameSize(float width, float height)
{
    eng::Director::instance().getOpenGLView()->setFrameSize(width, height);
}

eng::PlistDict* SceneTestFixture::parse(const sw::PlistValue& value)
{
    return eng::PlistReader::readText(sw::plistXml(value), "test record");
}

int SceneTestFixture::printedCount(std::string text) const
{
    // Trims a copy, as captured lines have no line end: "done\n" counts lines that read "done".
    // Only whole lines match, not parts of them.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    int count = 0;
    for (const std::string& line : printed())
        count += line == text ? 1 : 0;
    return count;
}
