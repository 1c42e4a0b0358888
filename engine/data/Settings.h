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
// The key is the rest of the line (it may hold spaces; it may not be empty or hold a line
// break). A file that breaks any of these rules, including a missing trailer, is corrupt.
//
// The file is read on first use. flush() writes "<file>.tmp" in the same folder, syncs it and
// renames it over the file, so a crash before the rename leaves the previous values. A corrupt
// or unreadable file gives defaults and one engine-log warning; it stays untouched until a
// flush with new values, which first copies it to "<file>.corrupt".
class Settings {
public:
    static Settings& instance();

    // Folder of the file; default $XDG_DATA_HOME/ballnet, else $HOME/.local/share/ballnet.
    // Pending values are flushed to the old folder first.
    void setDirectory(const std::string& dir);
    std::string filePath() const;

    bool getBool(const std::string& key, bool defaultValue = false);
    int getInt(const std::string& key, int defaultValue = 0);
    // Kept in memory until flush(); a key that is empty or holds a line break is refused
    // with a log line.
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
    bool write(const std::string& path) const;

    std::string directory_;
    std::map<std::string, Entry> entries_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool fileCorrupt_ = false;
};

} // namespace eng
