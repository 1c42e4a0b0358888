#pragma once

#include <map>
#include <string>
#include <string_view>

namespace eng {

// The key-value store of the player's progress: bool and integer values under text keys.
//
// File: "<directory>/settings.txt", UTF-8 text, one record per line:
//     ballnet-settings 1          header, format version
//     bool <true|false> <key>     one line per bool entry
//     int <decimal> <key>         one line per integer entry
//     end <count>                 trailer: the number of entries above
// The key is the rest of the line (it may hold spaces; it may not be empty, hold a line break
// or end in a space or tab). What an editor may leave reads as the same store: a byte-order
// mark, CRLF line ends, blank lines, spaces or tabs at line ends, no final newline. A file
// that breaks any other rule, including a missing trailer, is corrupt; so is anything that is
// not a regular file (checked before it is opened, and opened without blocking, so that a
// FIFO there cannot hold the program up).
//
// The file is read on first use. flush() creates "<file>.tmp" afresh in the same folder
// (exclusively, never through a link that stands there), syncs it and renames it over the
// file, so a crash before the rename leaves the previous values. A corrupt or unreadable file
// gives defaults and one engine-log warning; it stays untouched until a flush with new values,
// which first copies it to the first free name of "<file>.corrupt", "<file>.corrupt.2", ...,
// so that every unreadable file met is kept; a flush that cannot keep it writes nothing.
class Settings {
public:
    static Settings& instance();

    // Folder of the file; default $XDG_DATA_HOME/ballnet, else $HOME/.local/share/ballnet.
    // Pending values are flushed to the old folder first.
    void setDirectory(const std::string& dir);
    std::string filePath() const;

    bool getBool(const std::string& key, bool defaultValue = false);
    int getInt(const std::string& key, int defaultValue = 0);
    // Whether `key` holds a value of either kind.
    bool contains(const std::string& key);
    // Kept in memory until flush(); a key that cannot be stored (see above) is refused with a
    // log line.
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    // Writes pending values; true when the file holds them (or nothing was pending).
    bool flush();

    // Tests: forget every value in memory and go back to the default folder.
    void reset();

private:
    struct Entry {
        bool isBool = false;
        int value = 0;
    };

    Settings() = default;
    void ensureLoaded();
    // Each false with `problem` saying what is wrong.
    bool load(std::string& problem);
    bool parse(std::string_view text, std::string& problem);
    static bool parseRecord(std::string_view line, std::string& key, Entry& entry, std::string& problem);
    bool set(const std::string& key, Entry entry);
    // The file's text for the entries in memory.
    std::string text() const;

    std::string directory_;
    std::map<std::string, Entry> entries_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool fileCorrupt_ = false;
};

} // namespace eng
