/*
 * Checks that a physics record reads the same from a parsed plist as from a value map copied from
 * it, and that the values follow fixed conversion rules. The parameterized test asks both forms
 * for one key in every type and compares the answers; the plain test pins down actual values. The
 * parsed dictionary is read in place, so the autorelease pool is drained after the last read.
 */
#include "engine/core/AutoreleasePool.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistReader.h"
#include "runtime/physics/LHPhysicsRecord.h"
#include "runtime/util/LHUtils.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using LHPhysicsRecord::Record;

// One record of every kind of entry, read both where it lies and as the value map a copy of it
// would be: each reading must agree.
const char* const kRecordText = R"(<plist><dict>
<key>real</key><real>1.5</real>
<key>integer</key><integer>-7</integer>
<key>yes</key><true/>
<key>word</key><string>yes</string>
<key>point</key><string>{2.5,-4}</string>
<key>empty</key><string></string>
<key>nested</key><dict><key>density</key><real>0.25</real><key>sensor</key><true/></dict>
<key>list</key><array><array><string>{0,0}</string><string>{1,0}</string></array><string>x</string></array>
</dict></plist>)";

class PhysicsRecordTest : public ::testing::TestWithParam<const char*> {
protected:
    // Runs after the test body, when dict is no longer read.
    ~PhysicsRecordTest() override { eng::AutoreleasePool::current().drain(); }

    const eng::PlistDict* dict = eng::PlistReader::readText(kRecordText, "record");
    // Built from dict, so it must stay declared after it: members are initialised in order of
    // declaration.
    const eng::ValueMap map = LHUtils::Dictionary_To_ValueMap(dict);
};

TEST_P(PhysicsRecordTest, ReadsTheSameFromTheFileAsFromAValueMap)
{
    ASSERT_NE(dict, nullptr);
    const Record inPlace(dict);
    const Record copied(map);
    // The key is read as every type, fitting or not, so the fallbacks for a wrong type must agree
    // too.
    const char* key = GetParam();
    EXPECT_EQ(inPlace.has(key), copied.has(key));
    EXPECT_EQ(inPlace.boolFor(key), copied.boolFor(key));
    EXPECT_EQ(inPlace.intFor(key), copied.intFor(key));
    EXPECT_EQ(inPlace.floatFor(key), copied.floatFor(key));
    EXPECT_EQ(inPlace.stringFor(key), copied.stringFor(key));
    EXPECT_EQ(inPlace.listFor(key).size(), copied.listFor(key).size());
    // For keys that are not dictionaries this compares what the two forms give for an absent inner
    // record.
    const Record inner = inPlace.recordFor(key);
    const Record innerCopied = copied.recordFor(key);
    EXPECT_EQ(inner.floatFor("density"), innerCopied.floatFor("density"));
    EXPECT_EQ(inner.boolFor("sensor"), innerCopied.boolFor("sensor"));
    EXPECT_EQ(inner.has("density"), innerCopied.has("density"));
}

// The eight keys of the text, and one that is not in it.
INSTANTIATE_TEST_SUITE_P(Keys, PhysicsRecordTest,
                         ::testing::Values("real", "integer", "yes", "word", "point", "empty", "nested",
                                           "list", "missing"),
                         [](const auto& info) { return caseName(info.param); });

// Comparing two readings cannot show that both are wrong alike, so the expected values are written
// out here.
TEST(PhysicsRecord, ReadsTheFileByTheEngineRules)
{
    const eng::PlistDict* dict = eng::PlistReader::readText(kRecordText, "record");
    ASSERT_NE(dict, nullptr);
    const Record record(dict);
    EXPECT_EQ(record.floatFor("real"), 1.5f);
    // 1.5 is cut to 1; rounding would give 2.
    EXPECT_EQ(record.intFor("real"), 1);
    EXPECT_EQ(record.intFor("integer"), -7);
    EXPECT_TRUE(record.boolFor("yes"));
    EXPECT_TRUE(record.boolFor("word"));
    EXPECT_EQ(record.stringFor("point"), "{2.5,-4}");
    EXPECT_FALSE(record.boolFor("nested"));
    EXPECT_EQ(record.stringFor("nested"), "");
    EXPECT_TRUE(record.has("nested"));
    EXPECT_FALSE(record.has("missing"));
    EXPECT_EQ(record.recordFor("nested").floatFor("density"), 0.25f);
    // Asking a number for a record gives an empty record, so lookups can be chained without a
    // check.
    EXPECT_FALSE(record.recordFor("real").has("density"));
    const eng::ValueVector list = record.listFor("list");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].asValueVector().size(), 2u);
    EXPECT_EQ(list[1].asString(), "x");
    // A record over a null dictionary reads as empty.
    EXPECT_TRUE(Record(nullptr).listFor("list").empty());
    eng::AutoreleasePool::current().drain();
}

} // namespace
