/*
 * Checks the containers that hold property-list data: a dictionary that keeps insertion order, an
 * array, and a text leaf. The tests cover lookup, replacement, typed access, null and out-of-range
 * input, reference counts and the storage of characters. Objects from create() are left to the
 * autorelease pool, which the fixture drains after each test. Objects from make() start with one
 * reference owned by the test, which has to release it.
 */
#include "engine/core/AutoreleasePool.h"
#include "engine/data/PlistArray.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistText.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using eng::PlistArray;
using eng::PlistDict;
using eng::PlistText;

class PlistContainerTest : public ::testing::Test {
protected:
    // Runs after the test body, so pointers from create() stay usable throughout a test and do not
    // pile up across the many parameterized runs.
    ~PlistContainerTest() override { eng::AutoreleasePool::current().drain(); }
};

// Sizes on both sides of the point where the dictionary switches to its hash index.
class PlistDictSizes : public PlistContainerTest, public ::testing::WithParamInterface<int> {};

TEST_P(PlistDictSizes, FindsEveryKeyAndKeepsInsertionOrder)
{
    const int n = GetParam();
    PlistDict* dict = PlistDict::create();
    // Keys count down while values count up: for n = 9 the first entry is key9 with text 0 and the
    // last is key1 with text 8. A dictionary that sorted its keys would therefore fail the order
    // check below.
    for (int i = 0; i < n; ++i)
        dict->set("key" + std::to_string(n - i), PlistText::create(std::to_string(i)));
    ASSERT_EQ(dict->size(), static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const std::string key = "key" + std::to_string(n - i);
        EXPECT_EQ(dict->keys()[i], key);
        ASSERT_TRUE(dict->hasKey(key)) << key;
        EXPECT_EQ(dict->textForKey(key)->text(), std::to_string(i));
    }
    // The stored keys run from key1 to the one numbered n, so key0 and n + 1 are the nearest
    // misses on either side.
    EXPECT_FALSE(dict->hasKey("key0"));
    EXPECT_FALSE(dict->hasKey(""));
    EXPECT_EQ(dict->objectForKey("key" + std::to_string(n + 1)), nullptr);
}

TEST_P(PlistDictSizes, SetOnAnExistingKeyReplacesInPlace)
{
    const int n = GetParam();
    PlistDict* dict = PlistDict::create();
    for (int i = 0; i < n; ++i)
        dict->set("k" + std::to_string(i), PlistText::create("old"));
    // Integer division picks a position that exists at every size: index 0 for one key, 4 for
    // eight, 250 for 500.
    const std::string middle = "k" + std::to_string(n / 2);
    PlistText* replacement = PlistText::create("new");
    dict->set(middle, replacement);
    EXPECT_EQ(dict->size(), static_cast<std::size_t>(n));
    // Replacing must not move the key to the end or add a second entry; the position and the size
    // would reveal either.
    EXPECT_EQ(dict->keys()[n / 2], middle);
    // Compares pointers, so the dictionary must hand back the very object that was set.
    EXPECT_EQ(dict->objectForKey(middle), replacement);
}

// Neighbouring sizes such as 8 and 9, 16 and 17 or 32 and 33 catch entries lost when the storage
// changes form or grows; 500 goes far beyond them.
INSTANTIATE_TEST_SUITE_P(Sizes, PlistDictSizes, ::testing::Values(1, 8, 9, 16, 17, 32, 33, 500),
                         [](const auto& info) { return std::to_string(info.param) + "Keys"; });

// Keys of one length with the same first and last characters share the quick test that rules
// a key out, so only their middles tell them apart.
TEST_F(PlistContainerTest, KeysAlikeAtBothEndsAreStillToldApart)
{
    PlistDict* dict = PlistDict::create();
    for (const char* key : {"a1b", "a2b", "a3b", "ab", "a11b"})
        dict->set(key, PlistText::create(key));
    // Replaces the second of three keys that differ in just their middle character; a match by
    // length and ends alone could overwrite a1b instead.
    dict->set("a2b", PlistText::create("again"));
    EXPECT_EQ(dict->size(), 5u);
    EXPECT_EQ(dict->keys(), (std::vector<std::string>{"a1b", "a2b", "a3b", "ab", "a11b"}));
    EXPECT_EQ(dict->textForKey("a1b")->text(), "a1b");
    EXPECT_EQ(dict->textForKey("a2b")->text(), "again");
    EXPECT_EQ(dict->textForKey("a11b")->text(), "a11b");
    // Absent, yet with the same length and ends as three stored keys, so the full comparison has
    // to reject it.
    EXPECT_FALSE(dict->hasKey("a9b"));
    // A prefix of a stored key must not count as a match.
    EXPECT_FALSE(dict->hasKey("a1"));
    EXPECT_EQ(dict->keyAt(3), "ab");
    // Five keys occupy positions 0 to 4, so 5 is the first one past the end and yields an empty
    // string.
    EXPECT_EQ(dict->keyAt(5), "");
}

TEST_F(PlistContainerTest, TypedLookupsAnswerNullForAnotherKind)
{
    PlistDict* dict = PlistDict::create();
    PlistDict* inner = PlistDict::create();
    PlistArray* list = PlistArray::create();
    PlistText* leaf = PlistText::create("x");
    dict->set("d", inner);
    dict->set("a", list);
    dict->set("t", leaf);
    EXPECT_NE(dict->dictForKey("d"), nullptr);
    EXPECT_EQ(dict->dictForKey("d"), inner);
    // A value of another kind gives null, just as an absent key does, so callers of the typed
    // lookups cannot tell the two cases apart.
    EXPECT_EQ(dict->arrayForKey("d"), nullptr);
    EXPECT_EQ(dict->textForKey("d"), nullptr);
    EXPECT_NE(dict->arrayForKey("a"), nullptr);
    EXPECT_EQ(dict->arrayForKey("a"), list);
    EXPECT_EQ(dict->dictForKey("a"), nullptr);
    EXPECT_NE(dict->textForKey("t"), nullptr);
    EXPECT_EQ(dict->textForKey("t"), leaf);
    EXPECT_EQ(dict->dictForKey("t"), nullptr);
    EXPECT_EQ(dict->dictForKey("none"), nullptr);

    // The same rules by position in an array.
    PlistArray* array = PlistArray::create();
    array->add(inner);
    array->add(list);
    array->add(leaf);
    EXPECT_EQ(array->dictAt(0), inner);
    EXPECT_EQ(array->arrayAt(1), list);
    EXPECT_EQ(array->textAt(2), leaf);
    EXPECT_EQ(array->arrayAt(0), nullptr);
    EXPECT_EQ(array->textAt(1), nullptr);
    EXPECT_EQ(array->dictAt(2), nullptr);
}

TEST_F(PlistContainerTest, ContainersHoldAReferenceToTheirValues)
{
    PlistText* text = PlistText::make("kept");
    {
        // Made with make() so that the release below destroys the containers at once; with
        // create() their references would last until the pool is drained, and the final count
        // would not be 1.
        PlistDict* dict = PlistDict::make();
        PlistArray* array = PlistArray::make();
        dict->set("a", text);
        array->add(text);
        // One reference belongs to the test, one to the dictionary and one to the array.
        EXPECT_EQ(text->referenceCount(), 3);
        // Overwriting the entry must give up the dictionary's reference to the old value, which
        // takes the count from 3 to 2.
        dict->set("a", PlistText::create("other"));
        EXPECT_EQ(text->referenceCount(), 2);
        dict->release();
        array->release();
    }
    EXPECT_EQ(text->referenceCount(), 1);
    // Reading the characters after both containers are gone shows that the test's own reference
    // kept the text alive.
    EXPECT_EQ(text->text(), "kept");
    text->release();
}

TEST_F(PlistContainerTest, TextsOfEveryLengthKeepTheirCharacters)
{
    // Lengths at the edges of the block sizes a text's characters share with the object, up
    // to one that no pooled block holds.
    const std::size_t lengths[] = {0, 1, 7, 8, 9, 23, 24, 25, 231, 232, 233, 5000};
    std::vector<PlistText*> texts;
    std::vector<std::string> expected;
    for (int round = 0; round < 2; ++round) {
        for (const std::size_t length : lengths) {
            std::string content(length, '\0');
            // The starting letter depends on length and round: length 7 starts at h in the first
            // round and at i in the second. Characters left over from a reused block, or written
            // into a neighbour, thus show up as a mismatch.
            for (std::size_t i = 0; i < length; ++i)
                content[i] = static_cast<char>('a' + (i + length + round) % 26);
            texts.push_back(PlistText::make(content));
            expected.push_back(content);
        }
        // Freeing every other text hands its block to the next round.
        if (round == 0)
            for (std::size_t i = 0; i < texts.size(); i += 2) {
                // The first round's even positions hold lengths 0, 7, 9, 24, 231 and 233. The null
                // left in each slot keeps texts and expected aligned by index and tells the final
                // loop to skip it.
                texts[i]->release();
                texts[i] = nullptr;
            }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i]) continue;
        const std::string_view text = texts[i]->text();
        EXPECT_EQ(text, expected[i]) << "length " << expected[i].size();
        // Reads one position past the view, which a string view does not normally allow; it relies
        // on the text storing a terminating zero after its characters, even at length 0.
        EXPECT_EQ(text.data()[text.size()], '\0') << "length " << expected[i].size();
        texts[i]->release();
    }
}

TEST_F(PlistContainerTest, NullValuesAreIgnored)
{
    PlistDict* dict = PlistDict::create();
    PlistArray* array = PlistArray::create();
    dict->set("a", nullptr);
    array->add(nullptr);
    // The key is not recorded with a null value either; otherwise the size would be 1.
    EXPECT_EQ(dict->size(), 0u);
    EXPECT_EQ(array->size(), 0u);
}

TEST_F(PlistContainerTest, ArrayIndexOutOfRangeAnswersNull)
{
    PlistArray* array = PlistArray::create();
    array->add(PlistText::create("x"));
    EXPECT_NE(array->objectAt(0), nullptr);
    EXPECT_EQ(array->objectAt(1), nullptr);
    // The cast gives the largest possible index. A bounds check that added one to it would wrap
    // round to 0 and let it through.
    EXPECT_EQ(array->textAt(static_cast<std::size_t>(-1)), nullptr);
    // The index is valid here, but the element is a text, so the null comes from the kind and not
    // from the range.
    EXPECT_EQ(array->dictAt(0), nullptr);
}

} // namespace
