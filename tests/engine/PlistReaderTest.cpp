/*
 * Feeds property-list XML to PlistReader, nearly always as text in memory, and checks either the
 * tree that comes back or the log line left behind when null comes back. The usual input is a
 * short body that plist() wraps in a prolog and a root element. The objects come back
 * autoreleased, so no test deletes them: the fixture drains the pool once the test body has ended.
 * Where log lines are counted, a LogCapture is built just before the read it watches, so the count
 * belongs to that read.
 */
#include "engine/data/PlistReader.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/data/PlistArray.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistText.h"
#include "tests/engine/TempFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using eng::PlistArray;
using eng::PlistDict;
using eng::PlistReader;
using eng::PlistText;

const std::string prolog = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

// The line breaks put around the body are white space next to the top-level value, which the
// reader has to accept. The final newline matters to the truncation cases: taking 4 characters off
// the end removes "st>" and the newline and leaves "</pli", a cut in the middle of the closing
// tag.
std::string plist(const std::string& body)
{
    return prolog + "<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

class PlistReaderTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT has left the test body early. Objects left in the pool would
    // otherwise live on into the next test.
    ~PlistReaderTest() override { eng::AutoreleasePool::current().drain(); }
};

// One value element and the text its leaf must hold.
struct LeafCase {
    const char* element;
    const char* expected;
};

TEST_F(PlistReaderTest, EveryLeafBecomesItsText)
{
    // The leaf keeps the text of the element instead of a parsed value. Padding stays, a string of
    // nothing but spaces stays, 0.1250000 keeps its trailing zeros, and AAEC stays undecoded.
    // XML's own layers do get resolved: &#65; becomes A, and CDATA sections join the text around
    // them. The booleans have no text to keep, so their leaf holds the element's name. The \xC3
    // escapes are UTF-8 bytes and must pass through unchanged.
    const LeafCase cases[] = {
        {"<string>hello world</string>", "hello world"},
        {"<string>  padded  </string>", "  padded  "},
        {"<string>   </string>", "   "},
        {"<string></string>", ""},
        {"<string/>", ""},
        {"<string>a &amp; b &lt;c&gt; &#65;</string>", "a & b <c> A"},
        {"<string><![CDATA[<raw>]]></string>", "<raw>"},
        {"<string>one<![CDATA[ two ]]>three</string>", "one two three"},
        {"<string>{{0,0},{768,1024}}</string>", "{{0,0},{768,1024}}"},
        {"<string>gr\xC3\xBC\xC3\x9F</string>", "gr\xC3\xBC\xC3\x9F"},
        {"<integer>42</integer>", "42"},
        {"<integer>-7</integer>", "-7"},
        {"<real>0.1250000</real>", "0.1250000"},
        {"<real>1.5e-3</real>", "1.5e-3"},
        {"<true/>", "true"},
        {"<false/>", "false"},
        {"<true></true>", "true"},
        {"<date>2014-03-01T10:00:00Z</date>", "2014-03-01T10:00:00Z"},
        {"<data>AAEC</data>", "AAEC"},
    };
    for (const LeafCase& c : cases) {
        eng::LogCapture capture;
        PlistDict* dict =
            PlistReader::readText(plist(std::string("<dict><key>v</key>") + c.element + "</dict>"), "leaf");
        ASSERT_NE(dict, nullptr) << c.element;
        // Numbers, booleans, dates and data are fetched with the same textForKey call as strings,
        // since each of them is stored as a PlistText.
        const PlistText* text = dict->textForKey("v");
        ASSERT_NE(text, nullptr) << c.element;
        EXPECT_EQ(text->text(), c.expected) << c.element;
        // A good read must also be silent, so a complaint about, say, an empty string fails the
        // case even though the value is right.
        EXPECT_TRUE(capture.entries().empty()) << c.element;
    }
}

// XML has a parser turn the pair \r\n into a single \n before it hands the text on, so the four
// characters a, \r, \n, b come out as three.
TEST_F(PlistReaderTest, CarriageReturnLineEndsReadAsNewlines)
{
    PlistDict* dict =
        PlistReader::readText(plist("<dict><key>v</key><string>a\r\nb</string></dict>"), "crlf");
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->textForKey("v")->text(), "a\nb");
}

TEST_F(PlistReaderTest, DictionaryKeepsTheFileKeyOrder)
{
    // More keys than the small-dictionary scan handles, so the hash index is in use too.
    const char* keys[] = {"zeta", "alpha", "mid", "beta", "omega", "gamma", "a", "zz", "b", "y",
                          "c",    "x",     "d",   "w",    "e",     "v",     "f", "u",  "g", "t"};
    std::string body = "<dict>";
    for (const char* k : keys)
        body += std::string("<key>") + k + "</key><string>" + k + "-value</string>";
    body += "</dict>";
    PlistDict* dict = PlistReader::readText(plist(body), "order");
    ASSERT_NE(dict, nullptr);
    // Asserted before the loop, because keys()[i] on a shorter list would read past its end.
    ASSERT_EQ(dict->size(), std::size(keys));
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        // The keys are listed unsorted on purpose of this check: sorted order would put "a" first,
        // while the file has "zeta" there.
        EXPECT_EQ(dict->keys()[i], keys[i]);
        ASSERT_NE(dict->textForKey(keys[i]), nullptr) << keys[i];
        EXPECT_EQ(dict->textForKey(keys[i])->text(), std::string(keys[i]) + "-value");
    }
    EXPECT_EQ(dict->objectForKey("missing"), nullptr);
}

// Setting a key again replaces its value but leaves its position alone. With one other key the
// file reads a=1, k0=0, a=2, a=3, and the dictionary must end as a=3, k0=0 with size 2.
TEST_F(PlistReaderTest, RepeatedKeyKeepsItsFirstPlaceAndTheLastValue)
{
    // Without and with enough other keys for the dictionary to be filled through its hash index.
    for (const int others : {1, 40}) {
        std::string body = "<dict><key>a</key><string>1</string>";
        for (int i = 0; i < others; ++i)
            body += "<key>k" + std::to_string(i) + "</key><integer>" + std::to_string(i) + "</integer>";
        body += "<key>a</key><string>2</string><key>a</key><string>3</string></dict>";
        // Taken anew in each pass, because the dictionary of the pass before is still in the pool
        // and has to be part of the starting count.
        const long live = eng::Ref::liveCount();
        PlistDict* dict = PlistReader::readText(plist(body), "repeat");
        ASSERT_NE(dict, nullptr) << others;
        ASSERT_EQ(dict->size(), static_cast<std::size_t>(others) + 1) << others;
        EXPECT_EQ(dict->keys()[0], "a") << others;
        EXPECT_EQ(dict->textForKey("a")->text(), "3") << others;
        // The last of the other keys sits right before the repeats, so this catches a replacement
        // that lands on a neighbouring entry.
        EXPECT_EQ(dict->textForKey("k" + std::to_string(others - 1))->text(), std::to_string(others - 1));
        // The values that were replaced are gone, not leaked: the dictionary and its leaves remain.
        EXPECT_EQ(eng::Ref::liveCount(), live + others + 2) << others;
    }
}

TEST_F(PlistReaderTest, NestedContainersKeepTheirShape)
{
    // The indentation and the comment lie between elements, so they must neither become entries
    // nor count as stray text. The two empty containers are written differently, <array/> and a
    // <dict> holding just white space, and both must come back as containers of size 0 instead of
    // null.
    PlistDict* dict = PlistReader::readText(plist(R"(
<dict>
  <!-- a comment between entries -->
  <key>children</key>
  <array>
    <dict><key>name</key><string>box</string><key>size</key><string>{10,20}</string></dict>
    <array/>
    <integer>3</integer>
  </array>
  <key>empty</key>
  <dict>
  </dict>
</dict>)"),
                                            "nested");
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->keys(), (std::vector<std::string>{"children", "empty"}));
    const PlistArray* children = dict->arrayForKey("children");
    ASSERT_NE(children, nullptr);
    ASSERT_EQ(children->size(), 3u);
    ASSERT_NE(children->dictAt(0), nullptr);
    EXPECT_EQ(children->dictAt(0)->textForKey("name")->text(), "box");
    ASSERT_NE(children->arrayAt(1), nullptr);
    EXPECT_EQ(children->arrayAt(1)->size(), 0u);
    EXPECT_EQ(children->textAt(2)->text(), "3");
    // Asking for the wrong kind gives null, here a dictionary where an integer sits. So does index
    // 3, one past the last of the three elements. Callers can therefore probe a tree without
    // checking kinds or sizes first.
    EXPECT_EQ(children->dictAt(2), nullptr);
    EXPECT_EQ(children->objectAt(3), nullptr);
    ASSERT_NE(dict->dictForKey("empty"), nullptr);
    EXPECT_EQ(dict->dictForKey("empty")->size(), 0u);
    // An empty dictionary still has its kind and does not pass for an empty array.
    EXPECT_EQ(dict->arrayForKey("empty"), nullptr);
}

// The XML declaration, the DOCTYPE and the <plist> root can all be absent.
TEST_F(PlistReaderTest, BareTopLevelDictionaryIsAccepted)
{
    PlistDict* dict = PlistReader::readText("<dict><key>k</key><true/></dict>", "bare");
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->textForKey("k")->text(), "true");
}

TEST_F(PlistReaderTest, ResultIsAutoreleased)
{
    PlistDict* dict = PlistReader::readText(plist("<dict/>"), "pool");
    ASSERT_NE(dict, nullptr);
    // The one reference is the pool's, so the dictionary goes away when the pool drains unless
    // someone else has taken a reference by then.
    EXPECT_EQ(dict->referenceCount(), 1);
    EXPECT_TRUE(eng::AutoreleasePool::current().contains(dict));
}

// Builds `depth` dictionaries, each the value of key k in the one around it. The loop ends with a
// key that has no value, which the return line cuts off again: depth 2 gives
// <dict><key>k</key><dict></dict></dict>. Without the cut, the reader would refuse the text for
// the dangling key and the depth would not be what is tested.
std::string nested(int depth)
{
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<dict><key>k</key>";
        close = "</dict>" + close;
    }
    // The innermost dictionary is left empty.
    return open.substr(0, open.size() - std::string("<key>k</key>").size()) + close;
}

// The cap itself is still allowed. The refused side of the limit, kMaxDepth + 1, is a case in the
// table of bad input below.
TEST_F(PlistReaderTest, NestingUpToTheCapIsRead)
{
    eng::LogCapture capture;
    EXPECT_NE(PlistReader::readText(plist(nested(PlistReader::kMaxDepth)), "deep"), nullptr);
    EXPECT_TRUE(capture.entries().empty());
}

// `what` labels a failure. `xml` is a std::string because many inputs are cut or joined at run
// time.
struct BadCase {
    const char* what;
    std::string xml;
};

TEST_F(PlistReaderTest, BadInputGivesNullAndOneErrorLineNamingTheSource)
{
    // Valid input that the "cut" cases shorten. They find their places by searching for
    // "<key>name", "name", "level", "<real>" and "</plist>", taking the first match, so those
    // words must stay in this text and must not turn up earlier in the prolog. Cutting at
    // find("level") + 3, for example, ends the input after "lev".
    const std::string good = plist("<dict><key>name</key><string>level</string><key>list</key>"
                                   "<array><integer>1</integer><real>2.5</real></array></dict>");
    // Ends up as kMaxDepth arrays inside one another. The case puts them under a dictionary, which
    // makes kMaxDepth + 1 containers, so it fails only if arrays and dictionaries count towards
    // the same depth.
    std::string deepArrays;
    for (int i = 0; i < PlistReader::kMaxDepth; ++i)
        deepArrays = "<array>" + deepArrays + "</array>";
    const BadCase cases[] = {
        {"empty file", ""},
        {"only white space", "  \n "},
        {"only the prolog", prolog},
        {"not xml", "this is not a property list"},
        {"cut inside the prolog", good.substr(0, 20)},
        {"cut inside a tag", good.substr(0, good.find("<key>name") + 3)},
        {"cut inside a key", good.substr(0, good.find("name") + 2)},
        {"cut inside a string", good.substr(0, good.find("level") + 3)},
        {"cut inside the array", good.substr(0, good.find("<real>"))},
        {"cut before the closing plist", good.substr(0, good.find("</plist>"))},
        {"cut inside the closing plist", good.substr(0, good.size() - 4)},
        {"mismatched end tag", plist("<dict><key>a</key><string>x</integer></dict>")},
        {"too deep dictionaries", plist(nested(PlistReader::kMaxDepth + 1))},
        {"too deep arrays under the dictionary", plist("<dict><key>a</key>" + deepArrays + "</dict>")},
        {"top-level array", plist("<array><string>x</string></array>")},
        {"top-level string", plist("<string>x</string>")},
        {"empty plist", plist("")},
        {"two values in plist", plist("<dict/><dict/>")},
        {"two top-level elements", "<dict/><dict/>"},
        {"text before the root", "junk" + plist("<dict/>")},
        {"text after the root", plist("<dict/>") + "junk"},
        {"key without value", plist("<dict><key>a</key></dict>")},
        {"value without key", plist("<dict><string>x</string></dict>")},
        {"key where a value belongs", plist("<dict><key>a</key><key>b</key><string>x</string></dict>")},
        {"unknown element", plist("<dict><key>a</key><float>1</float></dict>")},
        {"element inside a string", plist("<dict><key>a</key><string>x<b/>y</string></dict>")},
        {"element inside a key", plist("<dict><key>a<b/></key><string>x</string></dict>")},
        {"text inside true", plist("<dict><key>a</key><true>yes</true></dict>")},
        {"stray text in dict", plist("<dict>oops<key>a</key><string>x</string></dict>")},
        {"stray text in array", plist("<dict><key>a</key><array>oops</array></dict>")},
    };
    for (const BadCase& c : cases) {
        eng::LogCapture capture;
        // This source name occurs in none of the inputs, so finding it in the log shows that it
        // came from the second argument and not from quoted text.
        EXPECT_EQ(PlistReader::readText(c.xml, "scene-under-test.plist"), nullptr) << c.what;
        // Exactly one entry: a failure found deep inside must not be reported again by the levels
        // above it. It is an ASSERT because entries()[0] is read next.
        ASSERT_EQ(capture.entries().size(), 1u) << c.what;
        EXPECT_EQ(capture.entries()[0].channel, eng::LogChannel::Engine) << c.what;
        EXPECT_TRUE(capture.contains("scene-under-test.plist"))
            << c.what << ": " << capture.entries()[0].text;
        // Several inputs contain line breaks, and none of them may get into the message and split
        // it over two log lines.
        EXPECT_EQ(capture.entries()[0].text.find('\n'), std::string::npos) << c.what;
    }
    eng::AutoreleasePool::current().drain();
}

// `problem` is the wording expected directly before " at offset " in the log line.
struct ProblemCase {
    const char* what;
    std::string xml;
    const char* problem;
};

// The line names the first problem met, where it was met; later problems are not reached.
TEST_F(PlistReaderTest, BadInputNamesItsFirstProblem)
{
    std::string deepArrays;
    for (int i = 0; i < PlistReader::kMaxDepth; ++i)
        deepArrays = "<array>" + deepArrays + "</array>";
    // Some inputs carry a second fault to show which one is reported: after <float>, the key b has
    // no value either, yet <float> is named. A <key> in a value's place counts as an unknown
    // element. In the nested case the inner dictionary has its own key x, and the message must
    // still name the outer key b. The depth message spells the cap as 64 while the input is built
    // from kMaxDepth, so the two have to be kept in step.
    const ProblemCase cases[] = {
        {"key without value", plist("<dict><key>a</key><string>x</string><key>b</key></dict>"),
         "<key>b</key> has no value"},
        {"key where a value belongs", plist("<dict><key>a</key><key>b</key><string>x</string></dict>"),
         "unknown element <key>"},
        {"key without value after a nested dictionary",
         plist("<dict><key>a</key><dict><key>x</key><true/></dict><key>b</key></dict>"),
         "<key>b</key> has no value"},
        {"value without key", plist("<dict><string>x</string></dict>"),
         "<string> where a <key> was expected"},
        {"unknown element", plist("<dict><key>a</key><float>1</float><key>b</key></dict>"),
         "unknown element <float>"},
        {"element inside a string", plist("<dict><key>a</key><string>x<b/>y</string></dict>"),
         "<b> inside <string>"},
        {"element inside a key", plist("<dict><key>a<b/></key><string>x</string></dict>"),
         "<b> inside <key>"},
        {"text inside true", plist("<dict><key>a</key><true>yes</true></dict>"), "<true/> must be empty"},
        {"element inside false", plist("<dict><key>a</key><false><b/></false></dict>"),
         "<false/> must be empty"},
        {"stray text in dict", plist("<dict><key>a</key><string>x</string>oops</dict>"),
         "stray text inside <dict>"},
        {"stray text in array", plist("<dict><key>a</key><array><true/>oops</array></dict>"),
         "stray text inside <array>"},
        {"too deep arrays", plist("<dict><key>a</key>" + deepArrays + "</dict>"),
         "nested deeper than 64 containers"},
        {"two values in plist", plist("<dict/><dict/>"), "expected exactly one top-level value"},
        {"text after the root", plist("<dict/>") + "junk", "stray text outside the top-level value"},
    };
    for (const ProblemCase& c : cases) {
        eng::LogCapture capture;
        EXPECT_EQ(PlistReader::readText(c.xml, "bad"), nullptr) << c.what;
        ASSERT_EQ(capture.entries().size(), 1u) << c.what;
        const std::string& line = capture.entries()[0].text;
        // Joining the problem to " at offset " makes sure that the wording ends there. The offset
        // itself is not compared.
        EXPECT_NE(line.find(std::string(c.problem) + " at offset "), std::string::npos)
            << c.what << ": " << line;
    }
}

// A key or leaf broken up by comments or CDATA is read whole and found under its whole name.
TEST_F(PlistReaderTest, KeysAndLeavesInSeveralPiecesAreJoined)
{
    eng::LogCapture capture;
    // The key "name" arrives as "na" and "me", "list" starts in a CDATA section, and the integer
    // 12 is split by an empty comment. A reader that took each piece as a value of its own would
    // keep just a part or see stray text. The last entry shows that a comment and white space
    // inside <true> still count as empty.
    const PlistDict* dict = PlistReader::readText(
        plist("<dict><key>na<!-- x -->me</key><string>le<!-- y -->v<![CDATA[e]]>l</string>"
              "<key><![CDATA[li]]>st</key><array><string>a<!-- z "
              "-->b</string><integer>1<!---->2</integer></array>"
              "<key>flag</key><true><!-- empty --> </true></dict>"),
        "pieces");
    ASSERT_NE(dict, nullptr);
    EXPECT_TRUE(capture.entries().empty());
    EXPECT_EQ(dict->keys(), (std::vector<std::string>{"name", "list", "flag"}));
    EXPECT_EQ(dict->textForKey("name")->text(), "level");
    const PlistArray* list = dict->arrayForKey("list");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(list->textAt(0)->text(), "ab");
    EXPECT_EQ(list->textAt(1)->text(), "12");
    EXPECT_EQ(dict->textForKey("flag")->text(), "true");
}

// readText refuses a top-level array, as the bad input table shows. This entry point takes one and
// leaves it to the caller to look at kind().
TEST_F(PlistReaderTest, AnyTextReaderAnswersATopLevelArray)
{
    eng::PlistObject* object = PlistReader::readAnyText(plist("<array><true/></array>"), "array");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->kind(), eng::PlistObject::Kind::Array);
}

TEST_F(PlistReaderTest, ReadFileReadsTheFileAndNamesItOnError)
{
    TempFolder folder;
    const std::string good =
        folder.write("good.plist", plist("<dict><key>a</key><integer>5</integer></dict>"));
    // Ends inside the open <dict>, so the file can be read but not parsed.
    const std::string bad = folder.write("bad.plist", plist("<dict><key>a</key>"));
    const std::string empty = folder.write("empty.plist", "");
    const std::string missing = folder / "missing.plist";

    PlistDict* dict = PlistReader::readFile(good);
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->textForKey("a")->text(), "5");

    // Covers four ways to fail: broken XML, a file of no bytes, a path that does not exist, and a
    // directory. On Linux a directory can be opened for reading and fails when it is read, so it
    // is not the same case as the missing file.
    for (const std::string& path : {bad, empty, missing, folder.path().string()}) {
        eng::LogCapture capture;
        EXPECT_EQ(PlistReader::readFile(path), nullptr) << path;
        ASSERT_EQ(capture.entries().size(), 1u) << path;
        // Looks for the whole path, not just the file name.
        EXPECT_TRUE(capture.contains(path)) << capture.entries()[0].text;
    }
}

} // namespace
