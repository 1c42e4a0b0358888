/*
 * Checks that a log capture collects what is written to the engine, stdout and platform channels,
 * and that captures nest. A capture takes over when it is built and gives way when its scope ends.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using eng::LogChannel;

TEST(LogCapture, RecordsEachChannelSeparately)
{
    eng::LogCapture capture;
    eng::log("engine %d", 1);
    eng::print("stdout %s\n", "two");
    eng::platformLog("ballnet", "platform %.1f", 3.5);
    EXPECT_EQ(capture.lines(LogChannel::Engine), std::vector<std::string>{"engine 1"});
    // The line is kept without the newline that was printed.
    EXPECT_EQ(capture.lines(LogChannel::Stdout), std::vector<std::string>{"stdout two"});
    // A platform line carries its tag in front, followed by a colon and a space.
    EXPECT_EQ(capture.lines(LogChannel::Platform), std::vector<std::string>{"ballnet: platform 3.5"});
    EXPECT_EQ(capture.entries().size(), 3u);
    EXPECT_EQ(capture.count("two"), 1);
    EXPECT_FALSE(capture.contains("four"));
}

TEST(LogCapture, InnermostCaptureReceivesAndOuterResumes)
{
    eng::LogCapture outer;
    {
        eng::LogCapture inner;
        eng::log("inner");
        EXPECT_EQ(inner.entries().size(), 1u);
    }
    eng::log("outer");
    // The outer capture must hold nothing of what was logged while the inner one was alive.
    EXPECT_EQ(outer.lines(LogChannel::Engine), std::vector<std::string>{"outer"});
}

TEST(LogCapture, EmptyAndLongMessagesSurvive)
{
    eng::LogCapture capture;
    // A text this long shows that messages are not cut to a small fixed buffer.
    const std::string longText(5000, 'x');
    eng::log("%s", "");
    eng::log("%s", longText.c_str());
    ASSERT_EQ(capture.entries().size(), 2u);
    EXPECT_EQ(capture.entries()[0].text, "");
    EXPECT_EQ(capture.entries()[1].text, longText);
}

} // namespace
