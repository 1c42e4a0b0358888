/*
 * Checks how file names turn into full paths, and how text, bytes and property lists are read
 * through them. The tests share the single FileUtils instance, whose asset root the fixture points
 * at a temporary folder before a test body runs. Each test then writes real files or adds search
 * paths, and compares what comes back with what it set up.
 */
#include "engine/data/FileUtils.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/data/PlistDict.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/ServicesTest.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using eng::FileUtils;

class FileUtilsTest : public ServicesTest {
protected:
    // Members are built before this body runs, so the folder already exists when its path becomes
    // the asset root.
    FileUtilsTest() { files.setAssetRoot(root.path().string()); }

    TempFolder root;
    FileUtils& files = FileUtils::instance();
};

struct SearchCase {
    const char* name;
    const char* expectedUnderRoot; // "" = not found
};

TEST_F(FileUtilsTest, SearchesTheRootThenEachSearchPathInOrder)
{
    root.write("both.txt", "root");
    root.write("first/both.txt", "first");
    root.write("first/onlyfirst.txt", "first");
    // This copy must lose to the one in "first", because that search path is added earlier.
    root.write("second/onlyfirst.txt", "second");
    root.write("second/onlysecond.txt", "second");
    root.write("LH2-Published/ Level_39.lhplist", "spaced");
    root.write("folder/inner/file.txt", "inner");
    files.addSearchPath("first");
    files.addSearchPath("second");
    ASSERT_EQ(files.searchPaths(), (std::vector<std::string>{"first", "second"}));

    // A space before Level_39 is part of the name: with it the file is found, without it not. A
    // folder, a wildcard and an empty name count as not found.
    const SearchCase cases[] = {
        {"both.txt", "both.txt"},
        {"onlyfirst.txt", "first/onlyfirst.txt"},
        {"onlysecond.txt", "second/onlysecond.txt"},
        {"LH2-Published/ Level_39.lhplist", "LH2-Published/ Level_39.lhplist"},
        {"LH2-Published/Level_39.lhplist", ""},
        {"folder/inner/file.txt", "folder/inner/file.txt"},
        {"missing.txt", ""},
        {"folder", ""},
        {"*.txt", ""},
        {"", ""},
    };
    for (const SearchCase& c : cases) {
        // An empty expectation must stay an empty string; joining it to the root would give the
        // folder's own path.
        const std::string expected = *c.expectedUnderRoot ? root / c.expectedUnderRoot : "";
        EXPECT_EQ(files.fullPathForFilename(c.name), expected) << c.name;
        EXPECT_EQ(files.isFileExist(c.name), !expected.empty()) << c.name;
    }
}

TEST_F(FileUtilsTest, AbsoluteNamesAndSearchPathsAreTakenAsTheyAre)
{
    TempFolder other;
    const std::string outside = other.write("outside.txt", "x");
    EXPECT_EQ(files.fullPathForFilename(outside), outside);
    EXPECT_EQ(files.fullPathForFilename(other / "nothing.txt"), "");

    other.write("extra/found.txt", "y");
    files.addSearchPath(other / "extra");
    EXPECT_EQ(files.fullPathForFilename("found.txt"), other / "extra/found.txt");
}

TEST_F(FileUtilsTest, ReadsWholeFilesAndGivesEmptyForMissingOnes)
{
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after "a".
    const std::string bytes("a\0b\r\n", 5);
    root.write("data.bin", bytes);
    EXPECT_EQ(files.getStringFromFile("data.bin"), bytes);
    EXPECT_EQ(files.getDataFromFile("data.bin"), (std::vector<unsigned char>{'a', 0, 'b', '\r', '\n'}));
    EXPECT_EQ(files.getStringFromFile("missing.bin"), "");
    EXPECT_TRUE(files.getDataFromFile("missing.bin").empty());
}

TEST_F(FileUtilsTest, ReadPlistResolvesAndReportsAMissingFileOnce)
{
    root.write("scene.plist", "<plist><dict><key>a</key><integer>1</integer></dict></plist>");
    eng::PlistDict* dict = files.readPlist("scene.plist");
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(files.getValueMapFromFile("scene.plist").at("a").asInt(), 1);

    eng::LogCapture capture;
    EXPECT_EQ(files.readPlist("absent.plist"), nullptr);
    EXPECT_TRUE(files.getValueMapFromFile("absent.plist").empty());
    // Both calls log the name once each, giving two entries; a second line from either call would
    // break the count.
    EXPECT_EQ(capture.count("absent.plist"), 2);
    EXPECT_EQ(capture.entries().size(), 2u);
}

TEST_F(FileUtilsTest, ARelativeRootGivesFullPathsThatResolveToThemselves)
{
    root.write("images/sheet.plist", "<plist><dict/></plist>");
    // The working directory belongs to the whole process, so it is kept here and put back at the
    // end for later tests.
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(root.path().parent_path());
    files.setAssetRoot(root.path().filename().string());
    const std::string full = files.fullPathForFilename("images/sheet.plist");
    EXPECT_TRUE(std::filesystem::path(full).is_absolute()) << full;
    EXPECT_EQ(files.fullPathForFilename(full), full);
    EXPECT_NE(files.readPlist(full), nullptr);
    std::filesystem::current_path(cwd);
}

TEST_F(FileUtilsTest, ResetForgetsRootAndSearchPaths)
{
    files.addSearchPath("x");
    files.reset();
    EXPECT_EQ(files.assetRoot(), "");
    EXPECT_TRUE(files.searchPaths().empty());
}

} // namespace
