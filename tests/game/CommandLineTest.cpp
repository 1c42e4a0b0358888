/*
 * Checks how CommandLine turns a list of arguments into Options or an error. Two tables drive it:
 * accepted lists are compared with the whole expected Options, and refused lists with a piece of
 * the error text. The cases in both tables take their names from their own arguments. Two plain
 * tests cover the usage text and a second parse on the same object.
 */
#include "game/CommandLine.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using game::CommandLine;
using game::Options;

// A case named by its arguments: "--frames 600" gives "Frames_600", none "NoArguments".
std::string argumentsName(const std::vector<std::string>& args)
{
    std::string name;
    // Only a leading "--" is cut, so "-h" reaches caseName whole; the separator is added from the
    // second argument on.
    for (const std::string& arg : args)
        name += (name.empty() ? "" : "_") + caseName(arg.starts_with("--") ? arg.substr(2) : arg);
    // gtest refuses an empty case name, so the row without arguments needs a word of its own.
    return name.empty() ? "NoArguments" : name;
}

struct GoodCase {
    std::vector<std::string> args;
    Options expected;
};

class CommandLineAccepts : public ::testing::TestWithParam<GoodCase> {};

// Every field is compared, not just the one the row sets, so an option that also changed another
// field would fail here. The ASSERT stops a refused list before its options are read.
TEST_P(CommandLineAccepts, EveryOptionLandsInItsField)
{
    CommandLine line;
    ASSERT_TRUE(line.parse(GetParam().args)) << line.error();
    const Options& got = line.options();
    const Options& want = GetParam().expected;
    EXPECT_EQ(got.assetDir, want.assetDir);
    EXPECT_EQ(got.dataDir, want.dataDir);
    EXPECT_EQ(got.headless, want.headless);
    EXPECT_EQ(got.frames, want.frames);
    EXPECT_EQ(got.scriptFile, want.scriptFile);
    EXPECT_EQ(got.screenshotFile, want.screenshotFile);
    EXPECT_EQ(got.help, want.help);
    EXPECT_TRUE(line.error().empty());
}

// Starts from default Options, so a row names only the fields that differ. The parameter is a
// plain function pointer, which a lambda converts to only while it captures nothing.
Options with(void (*fill)(Options&))
{
    Options o;
    fill(o);
    return o;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineAccepts,
    ::testing::Values(
        GoodCase{{}, Options{}}, GoodCase{{"--headless"}, with([](Options& o) { o.headless = true; })},
        GoodCase{{"--help"}, with([](Options& o) { o.help = true; })},
        GoodCase{{"--frames", "1"}, with([](Options& o) { o.frames = 1; })},
        GoodCase{{"--frames", "600"}, with([](Options& o) { o.frames = 600; })},
        GoodCase{{"--assets", "/tmp/a b", "--data", "d"}, with([](Options& o) {
                     o.assetDir = "/tmp/a b";
                     o.dataDir = "d";
                 })},
        // A value that looks like an option is still the value of the option before it.
        GoodCase{{"--script", "--headless"}, with([](Options& o) { o.scriptFile = "--headless"; })},
        GoodCase{{"--headless", "--frames", "3", "--script", "taps.txt", "--screenshot", "out.png"},
                 with([](Options& o) {
                     o.headless = true;
                     o.frames = 3;
                     o.scriptFile = "taps.txt";
                     o.screenshotFile = "out.png";
                 })}),
    [](const auto& info) { return argumentsName(info.param.args); });

// `errorPart` is looked for anywhere in the error, so the rest of the wording may change freely.
struct BadCase {
    std::vector<std::string> args;
    std::string errorPart;
};

class CommandLineRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineRefuses, WithAnErrorNamingTheProblem)
{
    CommandLine line;
    EXPECT_FALSE(line.parse(GetParam().args));
    EXPECT_NE(line.error().find(GetParam().errorPart), std::string::npos) << line.error();
}

// An empty value counts as a missing one. For --frames, zero, a sign in front, trailing letters,
// an exponent and a number too large for an integer are all refused; 1 is the smallest count the
// accepting table takes. A repeated option is an error even when both uses agree, as with
// --headless.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineRefuses,
    ::testing::Values(
        BadCase{{"--frame", "3"}, "unknown argument \"--frame\""},
        BadCase{{"level1"}, "unknown argument \"level1\""}, BadCase{{"-h"}, "unknown argument \"-h\""},
        BadCase{{"--frames"}, "--frames needs a value"}, BadCase{{"--assets"}, "--assets needs a value"},
        BadCase{{"--data", ""}, "--data needs a value"}, BadCase{{"--frames", "0"}, "at least 1"},
        BadCase{{"--frames", "-5"}, "at least 1"}, BadCase{{"--frames", "+5"}, "at least 1"},
        BadCase{{"--frames", "12x"}, "\"12x\""}, BadCase{{"--frames", "1e3"}, "\"1e3\""},
        BadCase{{"--frames", "99999999999999999999999"}, "at least 1"},
        BadCase{{"--headless", "--headless"}, "--headless given twice"},
        BadCase{{"--frames", "1", "--frames", "2"}, "--frames given twice"}),
    [](const auto& info) { return argumentsName(info.param.args); });

TEST(CommandLineUsage, NamesTheProgramAndEveryOption)
{
    const std::string usage = CommandLine::usage("ballnet");
    // Searching backwards from position 0 can match only at the very start, so 0 means the text
    // begins with these words.
    EXPECT_EQ(usage.rfind("Usage: ballnet", 0), 0u);
    for (const char* option :
         {"--assets DIR", "--data DIR", "--headless", "--frames N", "--script FILE", "--screenshot FILE",
          "--help", "TIME tap X Y", "TIME drag X1 Y1 X2 Y2 SECONDS"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

TEST(CommandLineReuse, ASecondParseStartsFromNothing)
{
    CommandLine line;
    ASSERT_TRUE(line.parse({"--headless", "--frames", "5"}));
    // The refused parse sits between two good ones, so the last must clear both the options of the
    // first and the error of the second. A frames value of 0 can only be the default, since
    // "--frames 0" is refused.
    ASSERT_FALSE(line.parse({"--bogus"}));
    ASSERT_TRUE(line.parse({}));
    EXPECT_FALSE(line.options().headless);
    EXPECT_EQ(line.options().frames, 0);
    EXPECT_TRUE(line.error().empty());
}

} // namespace
