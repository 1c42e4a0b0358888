/*
 * Turns a PlistValue tree into XML text and writes bytes to disk. plistXml() puts the fixed header
 * around the root, and appendValue() walks the tree depth first, appending to one shared string.
 * writePlistFile() joins the two halves: the document is complete in memory before the file is
 * opened.
 */
#include "tools/scenewriter/PlistXml.h"

#include <filesystem>
#include <fstream>

namespace sw {
namespace {

// Works one character at a time, so the ampersand of an inserted entity is not escaped again.
// Quotes can stay as they are because the text goes between tags, not into attributes. Bytes of
// multi-byte UTF-8 characters pass through the default case unchanged.
void appendEscaped(std::string& out, const std::string& text)
{
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
}

void appendIndent(std::string& out, int depth)
{
    out.append(static_cast<std::size_t>(depth), '\t');
}

void appendLeaf(std::string& out, const char* tag, const std::string& text)
{
    out += '<';
    out += tag;
    out += '>';
    appendEscaped(out, text);
    out += "</";
    out += tag;
    out += ">\n";
}

// Writes one whole value, indent and final newline included, so callers only pass the depth. The
// root starts at depth 0; a key and its value sit one deeper than their dictionary.
void appendValue(std::string& out, const PlistValue& v, int depth)
{
    appendIndent(out, depth);
    switch (v.type()) {
    case PlistValue::Type::String:
        appendLeaf(out, "string", v.text());
        break;
    case PlistValue::Type::Integer:
        appendLeaf(out, "integer", v.text());
        break;
    case PlistValue::Type::Real:
        appendLeaf(out, "real", v.text());
        break;
    case PlistValue::Type::Boolean:
        out += v.boolValue() ? "<true/>\n" : "<false/>\n";
        break;
    case PlistValue::Type::Array:
        if (v.items().empty()) {
            out += "<array/>\n";
            break;
        }
        out += "<array>\n";
        for (const auto& item : v.items())
            appendValue(out, item, depth + 1);
        appendIndent(out, depth);
        out += "</array>\n";
        break;
    case PlistValue::Type::Dictionary:
        if (v.items().empty()) {
            out += "<dict/>\n";
            break;
        }
        out += "<dict>\n";
        for (std::size_t i = 0; i < v.items().size(); ++i) {
            appendIndent(out, depth + 1);
            // Relies on keys() and items() being parallel; the key name is escaped like other
            // text.
            appendLeaf(out, "key", v.keys()[i]);
            appendValue(out, v.items()[i], depth + 1);
        }
        appendIndent(out, depth);
        out += "</dict>\n";
        break;
    }
}

} // namespace

std::string plistXml(const PlistValue& root)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n";
    appendValue(out, root, 0);
    out += "</plist>\n";
    return out;
}

bool writeFileBytes(const std::string& path, const std::string& bytes)
{
    std::error_code error;
    const auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent to create. The error_code overload reports failure instead of
    // throwing a filesystem_error; the code is not examined, because with the folder missing the
    // open below fails and false is returned.
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    // Binary mode keeps the bytes as given, with no newline translation; trunc discards the old
    // content.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

bool writePlistFile(const std::string& path, const PlistValue& root)
{
    return writeFileBytes(path, plistXml(root));
}

} // namespace sw
