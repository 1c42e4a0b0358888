/*
 * Tests the settings store, a single shared Settings object that reads a small text file when a
 * value is first asked for, keeps changes in memory and writes them out on flush(). A test usually
 * prepares the folder, calls restart() to forget what is in memory, then compares the values read,
 * the log lines and the files left on disk. Much of it is about trouble: damaged files, links or a
 * FIFO in the file's place, interrupted writes and folders that cannot be made. In each, reading
 * falls back to defaults or the last stored values, and data on disk is not lost.
 */
#include "engine/data/Settings.h"

#include "engine/core/Log.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/ServicesTest.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using eng::Settings;

class SettingsTest : public ServicesTest {
protected:
    SettingsTest() { store.setDirectory(dir); }

    // Starts over from what is on disk, as a new run of the program would.
    void restart()
    {
        // Drops unflushed values and also goes back to the default folder, which is why the
        // directory has to be set again.
        store.reset();
        store.setDirectory(dir);
    }
    std::string file() const { return store.filePath(); }

    TempFolder folder;
    // Declared after folder because members are initialised in that order and this one is built
    // from it. The directory does not exist until a flush or a test creates it.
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
    // The file puts the value before the key, as in "int 9 CURRENT_LEVEL", so a key may itself
    // hold spaces and equals signs.
    const IntCase ints[] = {{"CURRENT_LEVEL", 12}, {"DEFAULT_LEVEL", 46}, {"zero", 0},
                            {"min", INT_MIN},      {"max", INT_MAX},      {"key with spaces = and more", -5}};
    for (const IntCase& c : ints)
        store.setInt(c.key, c.value);
    store.setBool("isRunMoreThenOnce", true);
    store.setBool("muted", false);
    ASSERT_TRUE(store.flush());
    // The values are first written under this name; none may remain after a successful flush.
    EXPECT_FALSE(fs::exists(file() + ".tmp"));

    restart();
    eng::LogCapture capture;
    // The default 99 is not among the stored values, so a lost key shows up; with a default of 0
    // the key "zero" would pass even if it were missing.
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
    // The new folder has no file, so values of the old one do not carry over; going back below
    // reads the 4 that the change of folder stored.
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

// The text is put on disk as the whole file, and why must appear in the single warning that it
// causes.
struct CorruptCase {
    const char* what;
    std::string text;
    const char* why; // in the warning
};

TEST_F(SettingsTest, CorruptFileGivesDefaultsOneWarningAndIsKeptAsCorruptCopy)
{
    const std::string good = "ballnet-settings 1\nint 9 CURRENT_LEVEL\nbool true isRunMoreThenOnce\nend 2\n";
    const CorruptCase cases[] = {
        {"empty", "", "it is empty"},
        {"garbage", "\x01\x02garbage\xff", "unknown header"},
        {"other format", "<plist><dict/></plist>", "unknown header"},
        {"truncated before the trailer", good.substr(0, good.find("end")), "no trailer"},
        {"truncated inside a line", good.substr(0, good.find("CURRENT") + 3), "no trailer"},
        {"wrong count", "ballnet-settings 1\nint 1 a\nend 2\n", "line 3: trailer does not match"},
        {"bad integer", "ballnet-settings 1\nint 1x a\nend 1\n", "line 2: bad value"},
        {"integer out of range", "ballnet-settings 1\nint 99999999999 a\nend 1\n", "line 2: bad value"},
        {"bad bool", "ballnet-settings 1\nbool maybe a\nend 1\n", "line 2: bad value"},
        {"missing key", "ballnet-settings 1\nint 5\nend 1\n", "line 2: no key"},
        {"unknown record", "ballnet-settings 1\nfloat 1.5 a\nend 1\n", "line 2: unknown record"},
        {"repeated key", "ballnet-settings 1\nint 1 a\nint 2 a\nend 2\n", "line 3: repeated key"},
        {"lines after the trailer", good + "int 1 b\n", "line 4: trailer does not match"},
        {"newer version", "ballnet-settings 2\nend 0\n", "unknown header"},
    };
    for (const CorruptCase& c : cases) {
        // Clears the memory first, so that setDirectory() below has no pending values to store.
        store.reset();
        fs::remove_all(dir);
        folder.write("data/ballnet/settings.txt", c.text);
        store.setDirectory(dir);
        {
            // Capturing starts after setDirectory(), yet the warning is still caught, because the
            // file is read at the first get and not when the folder is set.
            eng::LogCapture capture;
            EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 0) << c.what;
            EXPECT_FALSE(store.getBool("isRunMoreThenOnce")) << c.what;
            EXPECT_EQ(store.getInt("CURRENT_LEVEL", 1), 1) << c.what;
            // Three reads give one warning, since the outcome of the first is remembered. It is an
            // assertion because the messages below index the first entry.
            ASSERT_EQ(capture.entries().size(), 1u) << c.what;
            EXPECT_TRUE(capture.contains(file())) << c.what << ": " << capture.entries()[0].text;
            EXPECT_TRUE(capture.contains(c.why)) << c.what << ": " << capture.entries()[0].text;
        }
        // Nothing new: the unreadable file stays exactly as it was.
        EXPECT_TRUE(store.flush()) << c.what;
        EXPECT_EQ(TempFolder::read(file()), c.text) << c.what;

        store.setInt("CURRENT_LEVEL", 5);
        // Only now is there something to write, so the bad text is set aside as the .corrupt copy
        // and a fresh file takes its place.
        ASSERT_TRUE(store.flush()) << c.what;
        EXPECT_EQ(TempFolder::read(file() + ".corrupt"), c.text) << c.what;
        restart();
        eng::LogCapture capture;
        EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 5) << c.what;
        EXPECT_TRUE(capture.entries().empty()) << c.what;
    }
}

struct SlipCase {
    const char* what;
    std::string text;
};

TEST_F(SettingsTest, SlipsOfFormatReadAsTheSameStore)
{
    // The byte-order mark is a literal of its own because a hex escape takes in every hex digit
    // that follows: joined to the text, \xBF would swallow the "ba" of "ballnet".
    const SlipCase cases[] = {
        {"as written", "ballnet-settings 1\nint 9 CURRENT_LEVEL\nbool true isRunMoreThenOnce\nend 2\n"},
        {"no final newline", "ballnet-settings 1\nint 9 CURRENT_LEVEL\nbool true isRunMoreThenOnce\nend 2"},
        {"CRLF", "ballnet-settings 1\r\nint 9 CURRENT_LEVEL\r\nbool true isRunMoreThenOnce\r\nend 2\r\n"},
        {"byte-order mark", "\xEF\xBB\xBF"
                            "ballnet-settings 1\nint 9 CURRENT_LEVEL\nbool true isRunMoreThenOnce\nend 2\n"},
        {"blank lines",
         "\nballnet-settings 1\n\nint 9 CURRENT_LEVEL\n \t\nbool true isRunMoreThenOnce\nend 2\n\n\n"},
        {"trailing spaces",
         "ballnet-settings 1 \nint 9 CURRENT_LEVEL  \nbool true isRunMoreThenOnce \nend 2 \n"},
        {"trailing tabs",
         "ballnet-settings 1\t\nint 9 CURRENT_LEVEL\t\nbool true isRunMoreThenOnce\t\nend 2\t\n"},
        {"all at once",
         "\xEF\xBB\xBF"
         "ballnet-settings 1 \r\n\r\nint 9 CURRENT_LEVEL\t\r\nbool true isRunMoreThenOnce\r\nend 2 "},
    };
    for (const SlipCase& c : cases) {
        fs::remove_all(dir);
        folder.write("data/ballnet/settings.txt", c.text);
        // Comes after the write, so that the next get reads this text and not the values of the
        // previous case.
        restart();
        eng::LogCapture capture;
        EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 9) << c.what;
        EXPECT_TRUE(store.getBool("isRunMoreThenOnce")) << c.what;
        EXPECT_TRUE(capture.entries().empty()) << c.what << ": " << capture.entries()[0].text;

        // A change is stored beside the values read, and nothing is kept as unreadable.
        store.setInt("DEFAULT_LEVEL", 9);
        ASSERT_TRUE(store.flush()) << c.what;
        EXPECT_FALSE(fs::exists(file() + ".corrupt")) << c.what;
        // Reads the rewritten file, which must hold the old values as well as the new one.
        restart();
        EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 9) << c.what;
        EXPECT_EQ(store.getInt("DEFAULT_LEVEL"), 9) << c.what;
        EXPECT_TRUE(store.getBool("isRunMoreThenOnce")) << c.what;
    }
}

TEST_F(SettingsTest, EachUnreadableFileKeepsACopyOfItsOwn)
{
    const std::string victim = folder.write("victim", "not the store's\n");
    const char* unreadable[] = {"first bad file", "second bad file", "third bad file"};
    // Each round replaces the store's good file with a bad one. The copies go to .corrupt, then
    // .corrupt.2; in the third round .corrupt.3 is taken by the link, so the copy goes to
    // .corrupt.4.
    for (int i = 0; i < 3; ++i) {
        // A link where the third copy would go is passed over, not written through.
        if (i == 2) fs::create_symlink(victim, file() + ".corrupt.3");
        folder.write("data/ballnet/settings.txt", unreadable[i]);
        restart();
        store.setInt("CURRENT_LEVEL", 2 + i);
        ASSERT_TRUE(store.flush()) << unreadable[i];
    }
    EXPECT_EQ(TempFolder::read(file() + ".corrupt"), "first bad file");
    EXPECT_EQ(TempFolder::read(file() + ".corrupt.2"), "second bad file");
    EXPECT_EQ(TempFolder::read(file() + ".corrupt.4"), "third bad file");
    EXPECT_EQ(TempFolder::read(victim), "not the store's\n");
    restart();
    // The value from the last round, 2 + 2.
    EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 4);
}

struct LinkCase {
    const char* what;
    const char* target; // under the test's folder
    bool targetExists;
};

TEST_F(SettingsTest, ALinkAtTheTemporaryFileIsNotWrittenThrough)
{
    const LinkCase cases[] = {{"to a file", "victim", true}, {"dangling", "nowhere", false}};
    for (const LinkCase& c : cases) {
        fs::remove_all(dir);
        // The store would make this folder itself on flush, but the link has to be in place before
        // that.
        fs::create_directories(dir);
        const std::string target = folder / c.target;
        if (c.targetExists) folder.write(c.target, "not the store's\n");
        fs::create_symlink(target, file() + ".tmp");
        restart();
        store.setInt("CURRENT_LEVEL", 6);
        ASSERT_TRUE(store.flush()) << c.what;

        // symlink_status looks at the link itself, so this also fails if the link was renamed into
        // the file's place.
        EXPECT_EQ(fs::symlink_status(file()).type(), fs::file_type::regular) << c.what;
        // A plain exists() follows links and would report a dangling one as absent even if it were
        // still there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file() + ".tmp"))) << c.what;
        if (c.targetExists) {
            EXPECT_EQ(TempFolder::read(target), "not the store's\n") << c.what;
        } else {
            // Writing through the dangling link would have created this file.
            EXPECT_FALSE(fs::exists(target)) << c.what;
        }
        restart();
        EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 6) << c.what;
    }
}

// A FIFO in place of the file would block an open for reading until a writer comes. The test
// holds the other end, so that a store that opened it could not hang the suite, and watches
// the FIFO: the store must see that it is no regular file without opening it at all.
TEST_F(SettingsTest, AFifoInPlaceOfTheFileIsRefusedWithoutOpeningIt)
{
    fs::create_directories(dir);
    ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
    // On Linux, opening a FIFO for both reading and writing returns at once, without waiting for
    // another process.
    const int otherEnd = ::open(file().c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(otherEnd, 0);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Added after the test's own open, so that one raises no event and any event seen later comes
    // from another open.
    ASSERT_GE(::inotify_add_watch(watch, file().c_str(), IN_OPEN), 0);

    eng::LogCapture capture;
    EXPECT_EQ(store.getInt("CURRENT_LEVEL", 1), 1);
    ASSERT_EQ(capture.entries().size(), 1u);
    EXPECT_TRUE(capture.contains("not a regular file")) << capture.entries()[0].text;
    // What cannot be kept as a copy is not replaced: the values wait in memory.
    store.setInt("CURRENT_LEVEL", 2);
    // Flushing would mean replacing something of which no copy can be kept, so it reports failure
    // and leaves the FIFO in place.
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 2);
    EXPECT_EQ(fs::status(file()).type(), fs::file_type::fifo);

    char events[4096];
    const ssize_t read = ::read(watch, events, sizeof events);
    // On a non-blocking watch with no events waiting, read() fails with EAGAIN; a positive count
    // would mean that the FIFO was opened.
    EXPECT_TRUE(read < 0 && errno == EAGAIN) << "the store opened the FIFO";
    ::close(watch);
    ::close(otherEnd);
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
    // The leftover is not taken up on reading: both values stay at 3 and nothing is logged.
    for (const std::string& temp : leftovers) {
        folder.write("data/ballnet/settings.txt.tmp", temp);
        restart();
        eng::LogCapture capture;
        EXPECT_EQ(store.getInt("DEFAULT_LEVEL"), 3);
        EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 3);
        EXPECT_TRUE(capture.entries().empty());
    }
    store.setInt("DEFAULT_LEVEL", 4);
    // A leftover temporary file must not get in the way of the next flush, which uses the same
    // name and leaves nothing under it.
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
    // One entry for the failed read; the failed flush below adds the second. The value set in
    // between is still readable from memory.
    EXPECT_EQ(capture.entries().size(), 1u);
    store.setInt("CURRENT_LEVEL", 2);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(capture.entries().size(), 2u);
    EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 2);
    EXPECT_TRUE(fs::is_directory(file()));
}

TEST_F(SettingsTest, FlushIntoAnUncreatableFolderFailsAndKeepsTheValues)
{
    // A regular file in the middle of the path makes it impossible to create the folder below it.
    folder.write("blocker", "a file where a folder should be");
    store.setDirectory(folder / "blocker/ballnet");
    store.setInt("CURRENT_LEVEL", 8);
    // Starts after setInt(), so the one entry counted comes from the flush.
    eng::LogCapture capture;
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(store.getInt("CURRENT_LEVEL"), 8);
}

TEST_F(SettingsTest, KeysThatCannotBeStoredAreRefused)
{
    // A key ending in a space or tab would come back without it.
    const char* keys[] = {"", "two\nlines", "carriage\rreturn", "ends in a space ", "ends in a tab\t"};
    for (const char* key : keys) {
        eng::LogCapture capture;
        store.setInt(key, 1);
        store.setBool(key, true);
        // One entry for each of the two setters, as each refuses the key by itself.
        EXPECT_EQ(capture.entries().size(), 2u) << key;
        EXPECT_EQ(store.getInt(key), 0) << key;
    }
    // Refused keys leave nothing pending, so this succeeds without creating the file.
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(fs::exists(file()));
}

// Sets or clears an environment variable for the life of the object.
class EnvOverride {
public:
    // A null value clears the variable. The name is kept as a pointer, so the text passed in must
    // outlive the object, as the literals used here do.
    EnvOverride(const char* name, const char* value) : name_(name)
    {
        // The text is copied because a later setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvOverride()
    {
        // An empty optional means that the variable was not set before, which differs from set to
        // an empty string, so it is cleared again.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// In xdg, null stands for an unset variable, as opposed to the empty string, which is a case of
// its own.
struct DefaultFolderCase {
    const char* xdg;
    const char* home;
    const char* expected;
};

TEST(SettingsDefaultFolder, FollowsXdgDataHomeThenHome)
{
    // An absolute XDG_DATA_HOME is used as it is; unset, empty or relative, it gives way to
    // .local/share under HOME.
    const DefaultFolderCase cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/ballnet/settings.txt"},
        {nullptr, "/home/p", "/home/p/.local/share/ballnet/settings.txt"},
        {"", "/home/p", "/home/p/.local/share/ballnet/settings.txt"},
        {"relative/xdg", "/home/p", "/home/p/.local/share/ballnet/settings.txt"},
    };
    for (const DefaultFolderCase& c : cases) {
        EnvOverride xdg("XDG_DATA_HOME", c.xdg);
        EnvOverride home("HOME", c.home);
        // Must follow the two overrides, so that the default folder is worked out from them and
        // not kept from the previous case.
        Settings::instance().reset();
        EXPECT_EQ(Settings::instance().filePath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    // The overrides have ended with the loop, so from here the default folder follows the real
    // environment again.
    Settings::instance().reset();
}

} // namespace
