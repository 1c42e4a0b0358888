#include "engine/data/PlistReader.h"

#include "engine/core/Log.h"
#include "engine/data/PlistArray.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace eng {
namespace {

constexpr const char* kInvalidFormat = "Property list %s is not valid: %s";
constexpr const char* kUnreadableFormat = "Property list %s cannot be read: %s";

// Comments, processing instructions, the declaration and the doctype are dropped by the
// parser; whitespace-only text is kept only where it is the sole content (a string of spaces).
// Fragment mode keeps text outside the root element, which a plain parse would silently drop,
// so that junk around the root is reported. Embedding puts an element's leading text into the
// element itself: a leaf then costs one parsed node instead of two.
constexpr unsigned kParseOptions = pugi::parse_fragment | pugi::parse_escapes | pugi::parse_eol |
                                   pugi::parse_cdata | pugi::parse_ws_pcdata_single |
                                   pugi::parse_embed_pcdata;

enum class Tag { Dict, Array, Key, Leaf, True, False, Plist, Unknown };

// Whether `name` is its first character followed by `tail`. The comparison includes the
// terminating zero and stops at the first difference, so it never reads past `name`'s end;
// with the length known it unrolls into a few byte tests.
template <std::size_t N> bool rest(const char* name, const char (&tail)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (name[i + 1] != tail[i]) return false;
    return true;
}

// One character decides the candidate, so each name costs at most one comparison or two.
Tag classify(const char* name)
{
    switch (name[0]) {
    case 'a':
        return rest(name, "rray") ? Tag::Array : Tag::Unknown;
    case 'd':
        if (rest(name, "ict")) return Tag::Dict;
        return rest(name, "ata") || rest(name, "ate") ? Tag::Leaf : Tag::Unknown;
    case 'f':
        return rest(name, "alse") ? Tag::False : Tag::Unknown;
    case 'i':
        return rest(name, "nteger") ? Tag::Leaf : Tag::Unknown;
    case 'k':
        return rest(name, "ey") ? Tag::Key : Tag::Unknown;
    case 'p':
        return rest(name, "list") ? Tag::Plist : Tag::Unknown;
    case 'r':
        return rest(name, "eal") ? Tag::Leaf : Tag::Unknown;
    case 's':
        return rest(name, "tring") ? Tag::Leaf : Tag::Unknown;
    case 't':
        return rest(name, "rue") ? Tag::True : Tag::Unknown;
    default:
        return Tag::Unknown;
    }
}

bool isText(pugi::xml_node_type type)
{
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

bool isText(const pugi::xml_node& node)
{
    return isText(node.type());
}

bool isBlank(const char* text)
{
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') return false;
    return true;
}

// Turns the element tree into containers; remembers the first problem met. Children are
// collected on scratch stacks shared by all levels, so that each container is built once at
// its final size.
class Builder {
public:
    PlistObject* value(const pugi::xml_node& node, int depth)
    {
        switch (classify(node.name())) {
        case Tag::Dict:
            return dict(node, depth + 1);
        case Tag::Array:
            return array(node, depth + 1);
        case Tag::True:
            return blankInside(node) ? PlistText::make("true") : nullptr;
        case Tag::False:
            return blankInside(node) ? PlistText::make("false") : nullptr;
        case Tag::Leaf: {
            if (!node.first_child()) return PlistText::make(node.value()); // the usual leaf
            std::string content;
            return text(node, content) ? PlistText::make(content) : nullptr;
        }
        default:
            return fail(node, std::string("unknown element <") + node.name() + ">");
        }
    }

    // The single value of the document (inside <plist> or bare).
    PlistObject* document(const pugi::xml_node& doc)
    {
        pugi::xml_node root = onlyElement(doc);
        if (root && classify(root.name()) == Tag::Plist) root = onlyElement(root);
        return root ? value(root, 0) : nullptr;
    }

    const std::string& problem() const { return problem_; }

private:
    PlistObject* dict(const pugi::xml_node& node, int depth)
    {
        if (depth > PlistReader::kMaxDepth) return fail(node, "nested deeper than 64 containers");
        if (!isBlank(node.value())) return fail(node, "stray text inside <dict>");
        const std::size_t base = items_.size();
        const std::size_t keyBase = keys_.size();
        bool keyPending = false;
        for (pugi::xml_node child = node.first_child();; child = child.next_sibling()) {
            // One call tells the end of the list, an element and a text piece apart.
            const pugi::xml_node_type type = child.type();
            if (type == pugi::node_null) break;
            if (type != pugi::node_element) {
                if (isText(type) && !isBlank(child.value())) {
                    fail(child, "stray text inside <dict>");
                    break;
                }
                continue;
            }
            if (keyPending) {
                PlistObject* item = value(child, depth);
                if (!item) break;
                items_.push_back(item);
                keyPending = false;
                continue;
            }
            if (classify(child.name()) != Tag::Key) {
                fail(child, std::string("<") + child.name() + "> where a <key> was expected");
                break;
            }
            if (child.first_child()) {
                // Keys made of several pieces are rare; they live until the build ends.
                joinedKeys_.emplace_back();
                if (!text(child, joinedKeys_.back())) break;
                keys_.push_back(joinedKeys_.back());
            } else {
                keys_.push_back(child.value());
            }
            keyPending = true;
        }
        if (problem_.empty() && keyPending)
            fail(node, "<key>" + std::string(keys_.back()) + "</key> has no value");
        PlistDict* out = nullptr;
        if (problem_.empty()) {
            out = PlistDict::make();
            std::size_t keyBytes = 0;
            for (std::size_t k = keyBase; k < keys_.size(); ++k)
                keyBytes += keys_[k].size();
            out->reserve(items_.size() - base, keyBytes);
            for (std::size_t i = base; i < items_.size(); ++i)
                out->adopt(keys_[keyBase + i - base], items_[i]);
        } else {
            releaseFrom(base);
        }
        items_.resize(base);
        keys_.resize(keyBase);
        return out;
    }

    PlistObject* array(const pugi::xml_node& node, int depth)
    {
        if (depth > PlistReader::kMaxDepth) return fail(node, "nested deeper than 64 containers");
        if (!isBlank(node.value())) return fail(node, "stray text inside <array>");
        const std::size_t base = items_.size();
        for (pugi::xml_node child = node.first_child();; child = child.next_sibling()) {
            // One call tells the end of the list, an element and a text piece apart.
            const pugi::xml_node_type type = child.type();
            if (type == pugi::node_null) break;
            if (type != pugi::node_element) {
                if (isText(type) && !isBlank(child.value())) {
                    fail(child, "stray text inside <array>");
                    break;
                }
                continue;
            }
            PlistObject* item = value(child, depth);
            if (!item) break;
            items_.push_back(item);
        }
        PlistArray* out = nullptr;
        if (problem_.empty()) {
            out = PlistArray::make();
            out->reserve(items_.size() - base);
            for (std::size_t i = base; i < items_.size(); ++i)
                out->adopt(items_[i]);
        } else {
            releaseFrom(base);
        }
        items_.resize(base);
        return out;
    }

    // The text of a leaf or key: its embedded text, then any further text and CDATA pieces;
    // an element inside is an error.
    bool text(const pugi::xml_node& node, std::string& out)
    {
        out.assign(node.value());
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (!isText(child)) {
                fail(child, std::string("<") + child.name() + "> inside <" + node.name() + ">");
                return false;
            }
            out += child.value();
        }
        return true;
    }

    bool blankInside(const pugi::xml_node& node)
    {
        bool blank = isBlank(node.value());
        for (pugi::xml_node child = node.first_child(); child && blank; child = child.next_sibling())
            blank = isText(child) && isBlank(child.value());
        if (!blank) fail(node, std::string("<") + node.name() + "/> must be empty");
        return blank;
    }

    // The one element inside `parent`; null (with a problem) for none, several or stray text.
    pugi::xml_node onlyElement(const pugi::xml_node& parent)
    {
        pugi::xml_node found;
        for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element) {
                if (found) {
                    fail(child, "expected exactly one top-level value");
                    return {};
                }
                found = child;
            } else if (isText(child) && !isBlank(child.value())) {
                fail(child, "stray text outside the top-level value");
                return {};
            }
        }
        if (!found) fail(parent, "expected exactly one top-level value");
        return found;
    }

    void releaseFrom(std::size_t base)
    {
        for (std::size_t i = base; i < items_.size(); ++i)
            items_[i]->release();
    }

    PlistObject* fail(const pugi::xml_node& node, std::string what)
    {
        if (problem_.empty()) {
            const std::ptrdiff_t offset = node.offset_debug();
            problem_ = offset >= 0 ? what + " at offset " + std::to_string(offset) : what;
        }
        return nullptr;
    }

    std::string problem_;
    std::vector<PlistObject*> items_;
    // Keys point into the parsed document or into joinedKeys_, both alive while building.
    std::vector<std::string_view> keys_;
    std::deque<std::string> joinedKeys_;
};

PlistObject* build(pugi::xml_document& doc, const pugi::xml_parse_result& parsed, const std::string& source)
{
    if (!parsed) {
        log(kInvalidFormat, source.c_str(),
            (std::string(parsed.description()) + " at offset " + std::to_string(parsed.offset)).c_str());
        return nullptr;
    }
    Builder builder;
    PlistObject* result = builder.document(doc);
    if (!result) {
        log(kInvalidFormat, source.c_str(), builder.problem().c_str());
        return nullptr;
    }
    return autoreleased(result);
}

PlistDict* onlyDict(PlistObject* object, const std::string& source)
{
    if (!object) return nullptr;
    if (object->kind() != PlistObject::Kind::Dictionary) {
        log(kInvalidFormat, source.c_str(), "the top-level value is not a dictionary");
        return nullptr;
    }
    return static_cast<PlistDict*>(object);
}

} // namespace

PlistObject* PlistReader::readAnyText(std::string_view xml, const std::string& sourceName)
{
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), kParseOptions);
    return build(doc, parsed, sourceName);
}

PlistDict* PlistReader::readText(std::string_view xml, const std::string& sourceName)
{
    return onlyDict(readAnyText(xml, sourceName), sourceName);
}

PlistDict* PlistReader::readFile(const std::string& fullPath)
{
    std::FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (!file) {
        log(kUnreadableFormat, fullPath.c_str(), std::strerror(errno));
        return nullptr;
    }
    std::string bytes;
    char chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.append(chunk, n);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        log(kUnreadableFormat, fullPath.c_str(), "read error");
        return nullptr;
    }
    // The file's bytes are ours, so the parser may work in place instead of copying them.
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer_inplace(bytes.data(), bytes.size(), kParseOptions);
    return onlyDict(build(doc, parsed, fullPath), fullPath);
}

} // namespace eng
