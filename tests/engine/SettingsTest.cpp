#include "engine/data/Settings.h"

#include "engine/core/Log.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/ServicesTest.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using eng::Settings;

class SettingsTest : public ServicesTest {
protected:
    SettingsTest() { store.setDirectory(dir); }

    // Starts over from what is on disk, as a new run of the program would.
    void restart()
    {
        store.reset();
        store.setDirectory(dir);
    }
    std::string file() const { return store.filePath(); }

    TempFolder folder;
    const std::string dir = folder / "data/ballnet";
    Settings& store = Settings::instance();
};

TEST_F(SettingsTest, FileLiesInTheGivenFolder)
{
    EXPECT_EQ(fs::path(file()).parent_path(), fs::path(dir));
}

TEST_F(SettingsTest, MissingFileGivesDefaultsQuietly)
{
    eng::LogCapture capture;
    EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 0);
    EXPECT_EQ(store.getInt("CURRENT_LEVEL", 7), 7);
    EXPECT_FALSE(store.getBool("isRunMoreThenOnce"));
    EXPECT_TRUE(store.getBool("isRunMoreThenOnce", true));
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(SettingsTest, FlushedValuesSurviveARestart)
{
    struct IntCase {
        const char* key;
        int value;
    };
    const IntCase ints[] = {{"CURRENT_LEVEL", 12}, {"DEFAULT_LEVEL", 46}, {"zero", 0},
                            {"min", INT_MIN},      {"max", INT_MAX},      {"key with spaces = and more", -5}};
    for (const IntCase& c : ints)
        store.setInt(c.key, c.value);
    store.setBool("isRunMoreThenOnce", true);
    store.setBool("muted", false);
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(file() + ".tmp"));

    restart();
    eng::LogCapture capture;
    for (const IntCase& c : ints)
        EXPECT_EQ(store.getInt(c.key, 99), c.value) << c.key;
    EXPECT_TRUE(store.getBool("isRunMoreThenOnce"));
    EXPECT_FALSE(store.getBool("muted", true));
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(SettingsTest, UnflushedValuesAreReadableButNotStored)
{
    store.setInt("CURRENT_LEVEL", 3);
    EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 3);
    EXPECT_FALSE(fs::exists(file()));
    restart();
    EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 0);
}

TEST_F(SettingsTest, ChangingTheFolderStoresPendingValuesFirst)
{
    store.setInt("DEFAULT_LEVEL", 4);
    store.setDirectory(folder / "elsewhere");
    EXPECT_EQ(store.getInt("DEFAULT_LEVEL"), 0);
    store.setDirectory(dir);
    EXPECT_EQ(store.getInt("DEFAULT_LEVEL"), 4);
}

TEST_F(SettingsTest, MissingFolderIsCreatedOnFlush)
{
    ASSERT_FALSE(fs::exists(dir));
    store.setInt("CURRENT_LEVEL", 2);
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(fs::is_regular_file(file()));
}

TEST_F(SettingsTest, FlushWithNothingNewWritesNothing)
{
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(file()));
}

struct CorruptCase {
    const char* what;
    std::string text;
};

TEST_F(SettingsTest, CorruptFileGivesDefaultsOneWarningAndIsKeptAsCorruptCopy)
{
    const std::string good = "ballnet-settings 1\nint CURRENT_LEVEL 9\nbool isRunMoreThenOnce true\nend 2\n";
    const CorruptCase cases[] = {
        {"empty", ""},
        {"garbage", "\x01\x02garbage\xff"},
        {"other format", "<plist><dict/></plist>"},
        {"truncated before the trailer", good.substr(0, good.find("end"))},
        {"truncated inside a line", good.substr(0, good.find("CURRENT") + 3)},
        {"no final newline", good.substr(0, good.size() - 1)},
        {"wrong count", "ballnet-settings 1\nint a 1\nend 2\n"},
        {"bad integer", "ballnet-settings 1\nint a 1x\nend 1\n"},
        {"integer out of range", "ballnet-settings 1\nint a 99999999999\nend 1\n"},
        {"bad bool", "ballnet-settings 1\nbool a maybe\nend 1\n"},
        {"missing key", "ballnet-settings 1\nint 5\nend 1\n"},
        {"unknown record", "ballnet-settings 1\nfloat a 1.5\nend 1\n"},
        {"repeated key", "ballnet-settings 1\nint a 1\nint a 2\nend 2\n"},
        {"lines after the trailer", good + "int b 1\n"},
        {"newer version", "ballnet-settings 2\nend 0\n"},
    };
    for (const CorruptCase& c : cases) {
        store.reset();
        fs::remove_all(dir);
        folder.write("data/ballnet/settings.txt", c.text);
        store.setDirectory(dir);
        {
            eng::LogCapture capture;
            EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 0) << c.what;
            EXPECT_FALSE(store.getBool("isRunMoreThenOnce")) << c.what;
            EXPECT_EQ(store.getInt("CURRENT_LEVEL", 1), 1) << c.what;
            ASSERT_EQ(capture.entries().size(), 1u) << c.what;
            EXPECT_TRUE(capture.contains(file())) << c.what << ": " << capture.entries()[0].text;
        }
        // Nothing new: the unreadable file stays exactly as it was.
        EXPECT_TRUE(store.flush()) << c.what;
        EXPECT_EQ(TempFolder::read(file()), c.text) << c.what;

        store.setInt("CURRENT_LEVEL", 5);
        ASSERT_TRUE(store.flush()) << c.what;
        EXPECT_EQ(TempFolder::read(file() + ".corrupt"), c.text) << c.what;
        restart();
        eng::LogCapture capture;
        EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 5) << c.what;
        EXPECT_TRUE(capture.entries().empty()) << c.what;
    }
}

TEST_F(SettingsTest, CrashBetweenWriteAndRenameKeepsThePreviousValues)
{
    store.setInt("DEFAULT_LEVEL", 3);
    store.setInt("CURRENT_LEVEL", 3);
    ASSERT_TRUE(store.flush());
    // What a crash leaves: the previous file and a temporary one, complete or cut short.
    const std::string leftovers[] = {
        "ballnet-settings 1\nint CURRENT_LEVEL 4\nint DEFAULT_LEVEL 4\nend 2\n",
        "ballnet-settings 1\nint CURRENT_LE",
    };
    for (const std::string& temp : leftovers) {
        folder.write("data/ballnet/settings.txt.tmp", temp);
        restart();
        eng::LogCapture capture;
        EXPECT_EQ(store.getInt("DEFAULT_LEVEL"), 3);
        EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 3);
        EXPECT_TRUE(capture.entries().empty());
    }
    store.setInt("DEFAULT_LEVEL", 4);
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(file() + ".tmp"));
    restart();
    EXPECT_EQ(store.getInt("DEFAULT_LEVEL"), 4);
    EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 3);
}

TEST_F(SettingsTest, UnreadableFileGivesDefaultsAndIsNotReplacedUnkept)
{
    // A folder where the file should be cannot be read, nor copied aside.
    fs::create_directories(file());
    eng::LogCapture capture;
    EXPECT_EQ(store.getInt("CURRENT_LEVEL", 1), 1);
    EXPECT_EQ(capture.entries().size(), 1u);
    store.setInt("CURRENT_LEVEL", 2);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(capture.entries().size(), 2u);
    EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 2);
    EXPECT_TRUE(fs::is_directory(file()));
}

TEST_F(SettingsTest, FlushIntoAnUncreatableFolderFailsAndKeepsTheValues)
{
    folder.write("blocker", "a file where a folder should be");
    store.setDirectory(folder / "blocker/ballnet");
    store.setInt("CURRENT_LEVEL", 8);
    eng::LogCapture capture;
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 8);
}

TEST_F(SettingsTest, KeysThatCannotBeStoredAreRefused)
{
    const char* keys[] = {"", "two\nlines", "carriage\rreturn"};
    for (const char* key : keys) {
        eng::LogCapture capture;
        store.setInt(key, 1);
        store.setBool(key, true);
        EXPECT_EQ(capture.entries().size(), 2u) << key;
        EXPECT_EQ(store.getInt(key), 0) << key;
    }
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(file()));
}

// Sets or clears an environment variable for the life of the object.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvOverride()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct DefaultFolderCase {
    const char* xdg;
    const char* home;
    const char* expected;
};

TEST(SettingsDefaultFolder, FollowsXdgDataHomeThenHome)
{
    const DefaultFolderCase cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/ballnet/settings.txt"},
        {nullptr, "/home/p", "/home/p/.local/share/ballnet/settings.txt"},
        {"", "/home/p", "/home/p/.local/share/ballnet/settings.txt"},
        {"relative/xdg", "/home/p", "/home/p/.local/share/ballnet/settings.txt"},
    };
    for (const DefaultFolderCase& c : cases) {
        EnvOverride xdg("XDG_DATA_HOME", c.xdg);
        EnvOverride home("HOME", c.home);
        Settings::instance().reset();
        EXPECT_EQ(Settings::instance().filePath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    Settings::instance().reset();
}

} // namespace
