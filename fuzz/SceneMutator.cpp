/*
 * Makes one structural change to a property list in XML, so that the result still parses and
 * reaches the code behind the reader. mutate() parses the bytes, lists the elements in document
 * order, picks one and passes it to one of four edits: a changed number, a dropped entry, another
 * kind or a repeated entry. The edits treat a dictionary's key and value as a pair. All choices
 * draw on the same random generator, so their order is part of what a seed reproduces.
 */
#include "fuzz/SceneMutator.h"

#include <cctype>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

namespace {

// Edge values: 1e39 is beyond the range of a float, and the last two lie one past either end of a
// 32-bit signed integer.
constexpr const char* kHostileNumbers[] = {"0",    "-1",    "nan",  "inf",        "-inf",
                                           "1e30", "-1e30", "1e39", "2147483648", "-2147483649"};
constexpr const char* kKinds[] = {"dict", "array", "string", "real", "integer", "true", "false"};

bool isContainer(pugi::xml_node element)
{
    return std::strcmp(element.name(), "dict") == 0 || std::strcmp(element.name(), "array") == 0;
}

bool isInDictionary(pugi::xml_node element)
{
    return std::strcmp(element.parent().name(), "dict") == 0;
}

// A dictionary entry is a <key> and the value after it; answers the key of `element`'s entry.
pugi::xml_node keyOf(pugi::xml_node element)
{
    if (std::strcmp(element.name(), "key") == 0) return element;
    // Answers an empty node when no key stands directly before the value; callers test for that.
    pugi::xml_node key = element.previous_sibling();
    return std::strcmp(key.name(), "key") == 0 ? key : pugi::xml_node();
}

void collect(pugi::xml_node parent, std::vector<pugi::xml_node>& elements)
{
    for (pugi::xml_node child : parent.children()) {
        if (child.type() != pugi::node_element) continue;
        // A parent is stored before its children, so the root element is at index 0, which
        // mutate() relies on.
        elements.push_back(child);
        collect(child, elements);
    }
}

bool startsNumber(const std::string& text, std::size_t i)
{
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) return true;
    // A sign or point counts only right before a digit: "-3" starts a number, "-x" does not.
    return (c == '-' || c == '.') && i + 1 < text.size() &&
           std::isdigit(static_cast<unsigned char>(text[i + 1]));
}

} // namespace

bool SceneMutator::chance(unsigned int n)
{
    // True about once in n calls; 1 is always true, and 0 is false instead of a division by zero.
    return n > 0 && random_() % n == 0;
}

std::size_t SceneMutator::pick(std::size_t count)
{
    // An index from 0 to count - 1. An empty range also gives 0, so callers must rule that out
    // before indexing.
    return count == 0 ? 0 : static_cast<std::size_t>(random_()) % count;
}

const char* SceneMutator::hostileNumber()
{
    return kHostileNumbers[pick(std::size(kHostileNumbers))];
}

std::string SceneMutator::withHostileNumber(const std::string& text)
{
    // The numbers of the text ("{12.5,-3}" holds two); one of them is replaced.
    std::vector<std::pair<std::size_t, std::size_t>> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (!startsNumber(text, i)) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        // Letters belong to the number and a sign only after an "e", so "1e-5" is one number while
        // "3-4" is two, "3" and "-4".
        while (end < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                ((text[end] == '-' || text[end] == '+') && (text[end - 1] == 'e'))))
            ++end;
        numbers.emplace_back(i, end - i);
        i = end;
    }
    // Text without a number is replaced as a whole.
    if (numbers.empty()) return hostileNumber();
    // "{12.5,-3}" gives the pairs (1,4) and (6,2); picking the second and drawing "nan" leaves
    // "{12.5,nan}".
    const auto [at, length] = numbers[pick(numbers.size())];
    return text.substr(0, at) + hostileNumber() + text.substr(at + length);
}

void SceneMutator::setNumber(pugi::xml_node element)
{
    // Containers and keys have no value text of their own to change, so picking one leaves the
    // tree as it was.
    if (isContainer(element) || std::strcmp(element.name(), "key") == 0) return;
    element.text().set(withHostileNumber(element.text().get()).c_str());
}

void SceneMutator::dropKey(pugi::xml_node element)
{
    pugi::xml_node parent = element.parent();
    if (!isInDictionary(element)) {
        parent.remove_child(element);
        return;
    }
    pugi::xml_node key = keyOf(element);
    if (!key) return;
    // Fetched before the key is removed, since a removed node can no longer lead to its sibling.
    // Both go, so the other entries keep their pairing.
    pugi::xml_node value = key.next_sibling();
    parent.remove_child(key);
    if (value) parent.remove_child(value);
}

void SceneMutator::changeKind(pugi::xml_node element)
{
    // A picked key stands for its value, which is the one that changes.
    if (std::strcmp(element.name(), "key") == 0) element = element.next_sibling();
    if (!element) return;
    const char* kind = kKinds[pick(std::size(kKinds))];
    // The old content goes first, so a new dict, array, true or false is empty, and the other
    // kinds hold just the number set below.
    while (pugi::xml_node child = element.first_child())
        element.remove_child(child);
    element.set_name(kind);
    if (std::strcmp(kind, "string") == 0 || std::strcmp(kind, "real") == 0 ||
        std::strcmp(kind, "integer") == 0)
        element.text().set(hostileNumber());
}

void SceneMutator::repeat(pugi::xml_node element)
{
    pugi::xml_node parent = element.parent();
    if (!isInDictionary(element)) {
        parent.insert_copy_after(element, element);
        return;
    }
    pugi::xml_node key = keyOf(element);
    if (!key || !key.next_sibling()) return;
    pugi::xml_node value = key.next_sibling();
    // The copies go behind the original value, giving key, value, key, value: a dictionary with
    // the same key twice.
    pugi::xml_node keyCopy = parent.insert_copy_after(key, value);
    parent.insert_copy_after(value, keyCopy);
}

std::size_t SceneMutator::mutate(std::uint8_t* data, std::size_t size, std::size_t maxSize)
{
    pugi::xml_document document;
    // Zero means no result, with the input bytes unchanged; the fuzzer's mutator hook then falls
    // back to byte mutation.
    if (!document.load_buffer(data, size, pugi::parse_default, pugi::encoding_utf8)) return 0;
    std::vector<pugi::xml_node> elements;
    collect(document, elements);
    // The <plist> element itself stays.
    if (elements.size() < 2) return 0;
    pugi::xml_node element = elements[1 + pick(elements.size() - 1)];
    // One edit per call: the edit may remove nodes that the list still refers to, so the list is
    // not used afterwards.
    switch (pick(4)) {
    case 0:
        setNumber(element);
        break;
    case 1:
        dropKey(element);
        break;
    case 2:
        changeKind(element);
        break;
    default:
        repeat(element);
        break;
    }
    std::ostringstream out;
    // Raw format adds no indentation, which keeps repeated mutation from growing the input with
    // white space.
    document.save(out, "", pugi::format_raw);
    const std::string text = out.str();
    // Checked before the copy, as the buffer has room for maxSize bytes only.
    if (text.size() > maxSize) return 0;
    std::memcpy(data, text.data(), text.size());
    return text.size();
}
