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

enum class Tag { Dict, Array, Leaf, True, False, Plist, Unknown };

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

// Every other element of a dictionary is a key: it is tested on its own, without classify's
// dispatch.
bool isKey(const char* name)
{
    return name[0] == 'k' && rest(name, "ey");
}

bool isText(pugi::xml_node_type type)
{
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

// With the parse options above the tree holds elements, text and CDATA only, and an element
// is the one node with a name: a node's name tells its kind without asking for its type.
bool isElement(const char* name)
{
    return *name != '\0';
}

bool isBlank(const char* text)
{
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') return false;
    return true;
}

// Turns the element tree into containers in one pass of pugixml's own traversal, which walks
// the tree far faster than a loop of node calls. Remembers the first problem met and stops
// there. Containers stay open on a stack until the traversal leaves them; a leaf or key is
// made as soon as its element is met, from the text embedded in it, and only extended when
// further pieces of text follow inside it. Children are collected on scratch stacks shared by
// all levels, so that each container is built once at its final size.
class Builder : private pugi::xml_tree_walker {
public:
    // The single value of the document (inside <plist> or bare).
    PlistObject* document(const pugi::xml_node& doc)
    {
        pugi::xml_node root = onlyElement(doc);
        if (root && classify(root.name()) == Tag::Plist) root = onlyElement(root);
        if (!root || !openValue(root, root.name(), kRootDepth) || !root.traverse(*this)) return abandon();
        while (!frames_.empty())
            if (!close()) return abandon();
        PlistObject* result = items_.back();
        items_.clear();
        return result;
    }

    const std::string& problem() const { return problem_; }

private:
    // The traversal gives the root's children depth 0.
    static constexpr int kRootDepth = -1;

    struct Container {
        bool dict;
        bool keyPending;
        int depth;
        std::size_t itemBase;
        std::size_t keyBase;
        pugi::xml_node node;
    };

    enum class Scalar { None, Leaf, Key, Bool };

    bool for_each(pugi::xml_node& node) override
    {
        const int at = depth();
        if (scalar_ != Scalar::None) {
            if (at > scalarDepth_) return scalarPiece(node);
            scalar_ = Scalar::None;
        }
        while (frames_.back().depth >= at)
            if (!close()) return false;
        Container& parent = frames_.back();
        const char* name = node.name();
        if (!isElement(name)) {
            if (!isBlank(node.value()))
                return fail(node, parent.dict ? "stray text inside <dict>" : "stray text inside <array>");
            return true;
        }
        if (parent.dict && !parent.keyPending) {
            if (!isKey(name)) return fail(node, std::string("<") + name + "> where a <key> was expected");
            keys_.push_back(node.value());
            parent.keyPending = true;
            openScalar(Scalar::Key, node, at);
            return true;
        }
        parent.keyPending = false;
        return openValue(node, name, at);
    }

    // A value element: a container opens, a leaf is made at once.
    bool openValue(const pugi::xml_node& node, const char* name, int at)
    {
        const Tag tag = classify(name);
        switch (tag) {
        case Tag::Dict:
        case Tag::Array:
            if (frames_.size() + 1 > PlistReader::kMaxDepth)
                return fail(node, "nested deeper than 64 containers");
            if (!isBlank(node.value()))
                return fail(node,
                            tag == Tag::Dict ? "stray text inside <dict>" : "stray text inside <array>");
            frames_.push_back({tag == Tag::Dict, false, at, items_.size(), keys_.size(), node});
            return true;
        case Tag::True:
        case Tag::False:
            if (!isBlank(node.value())) return mustBeEmpty(node);
            items_.push_back(PlistText::make(tag == Tag::True ? "true" : "false"));
            openScalar(Scalar::Bool, node, at);
            return true;
        case Tag::Leaf:
            items_.push_back(PlistText::make(node.value()));
            openScalar(Scalar::Leaf, node, at);
            return true;
        default:
            return fail(node, std::string("unknown element <") + name + ">");
        }
    }

    void openScalar(Scalar kind, const pugi::xml_node& node, int at)
    {
        scalar_ = kind;
        scalarNode_ = node;
        scalarDepth_ = at;
        joined_ = false;
    }

    // A node inside the last leaf, key or boolean: a further piece of its text, or a problem.
    bool scalarPiece(const pugi::xml_node& node)
    {
        const char* name = node.name();
        const bool text = !isElement(name);
        if (scalar_ == Scalar::Bool) return text && isBlank(node.value()) ? true : mustBeEmpty(scalarNode_);
        if (!text) return fail(node, std::string("<") + name + "> inside <" + scalarNode_.name() + ">");
        if (scalar_ == Scalar::Key) {
            // Keys made of several pieces are rare; they live until the build ends.
            if (!joined_) joinedKeys_.emplace_back(keys_.back());
            joinedKeys_.back() += node.value();
            keys_.back() = joinedKeys_.back();
        } else {
            if (!joined_) pieces_.assign(static_cast<PlistText*>(items_.back())->text());
            pieces_ += node.value();
            items_.back()->release();
            items_.back() = PlistText::make(pieces_);
        }
        joined_ = true;
        return true;
    }

    // Ends the innermost open container and hands it to its parent; false on a problem.
    bool close()
    {
        const Container frame = frames_.back();
        if (frame.dict && frame.keyPending)
            return fail(frame.node, "<key>" + std::string(keys_.back()) + "</key> has no value");
        PlistObject* made = frame.dict ? static_cast<PlistObject*>(dict(frame)) : array(frame);
        items_.resize(frame.itemBase);
        keys_.resize(frame.keyBase);
        frames_.pop_back();
        items_.push_back(made);
        return true;
    }

    PlistDict* dict(const Container& frame)
    {
        PlistDict* out = PlistDict::make();
        out->adoptAll(keys_.data() + frame.keyBase, items_.data() + frame.itemBase,
                      items_.size() - frame.itemBase);
        return out;
    }

    PlistArray* array(const Container& frame)
    {
        PlistArray* out = PlistArray::make();
        out->adoptAll(items_.data() + frame.itemBase, items_.size() - frame.itemBase);
        return out;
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
            } else if (isText(child.type()) && !isBlank(child.value())) {
                fail(child, "stray text outside the top-level value");
                return {};
            }
        }
        if (!found) fail(parent, "expected exactly one top-level value");
        return found;
    }

    bool mustBeEmpty(const pugi::xml_node& node)
    {
        return fail(node, std::string("<") + node.name() + "/> must be empty");
    }

    // Every value made so far goes; null.
    PlistObject* abandon()
    {
        for (PlistObject* item : items_)
            item->release();
        items_.clear();
        return nullptr;
    }

    bool fail(const pugi::xml_node& node, std::string what)
    {
        if (problem_.empty()) {
            const std::ptrdiff_t offset = node.offset_debug();
            problem_ = offset >= 0 ? what + " at offset " + std::to_string(offset) : what;
        }
        return false;
    }

    std::string problem_;
    std::vector<Container> frames_;
    Scalar scalar_ = Scalar::None;
    pugi::xml_node scalarNode_;
    int scalarDepth_ = 0;
    bool joined_ = false;
    std::string pieces_;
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
