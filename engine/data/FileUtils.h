#pragma once

#include "engine/data/Value.h"

#include <string>
#include <vector>

namespace eng {

class PlistDict;

// Finds asset files. A relative name is tried under the asset root, then under each search
// path in the order added (a relative search path lies under the asset root); an absolute name
// is checked as it is. Names are only joined to these folders, never expanded or globbed.
class FileUtils {
public:
    static FileUtils& instance();

    // The folder relative names start from ("" = the working directory).
    void setAssetRoot(const std::string& dir);
    // Whether `dir`, as given on a command line, is a folder to take as the asset root; false
    // with `error` saying why. The game and the tools refuse an asset folder by this one rule.
    static bool checkAssetRoot(const std::string& dir, std::string& error);
    const std::string& assetRoot() const { return assetRoot_; }
    void addSearchPath(const std::string& dir);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Path of the first regular file found, or "" when there is none.
    std::string fullPathForFilename(const std::string& name) const;
    // Where `name` is looked for first (the name itself when absolute, else under the asset
    // root), whether or not a file is there: what a "not found" message names.
    std::string firstPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    // The whole file; "" / empty when it is missing or unreadable.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;
    // Resolves then reads a property-list dictionary (autoreleased); null with one engine-log
    // line when missing or invalid.
    PlistDict* readPlist(const std::string& name) const;
    // readPlist converted to values; an empty map on failure.
    ValueMap getValueMapFromFile(const std::string& name) const;

    // Tests: no asset root, no search paths.
    void reset();

private:
    FileUtils() = default;

    std::string assetRoot_;
    std::vector<std::string> searchPaths_;
};

} // namespace eng
