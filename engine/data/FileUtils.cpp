/*
 * Turns asset names into paths of regular files and reads those files whole, as text, bytes or
 * property lists. The loading methods all resolve names through fullPathForFilename, which checks
 * the disk on each call, so a changed root or search path takes effect at the next lookup. The
 * root and search paths are state of one process-wide instance and are not guarded by a lock.
 */
#include "engine/data/FileUtils.h"

#include "engine/core/Log.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistReader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNotFoundFormat = "FileUtils: no file named %s in the asset folders";
constexpr const char* kAssetFolder = "the assets folder \"";
constexpr const char* kMissingAssetFolder = "\" does not exist";
constexpr const char* kAssetFolderNotAFolder = "\" is not a folder";

bool isRegularFile(const fs::path& path)
{
    // With an error code the query answers false on failure, such as a folder that may not be
    // entered, instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// `name` under `dir`, or `name` itself when there is no folder.
fs::path under(const std::string& dir, const std::string& name)
{
    return dir.empty() ? fs::path(name) : fs::path(dir) / fs::path(name);
}

template <class Bytes> bool readAll(const std::string& path, Bytes& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Stream-buffer iterators copy raw bytes, so whitespace and zero bytes survive; formatted
    // reading would skip whitespace.
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

FileUtils& FileUtils::instance()
{
    static FileUtils files;
    return files;
}

void FileUtils::setAssetRoot(const std::string& dir)
{
    // Full paths must stay valid when resolved again, so a relative root is made absolute here.
    std::error_code ec;
    const fs::path absolute = dir.empty() ? fs::path() : fs::absolute(dir, ec);
    // An empty root stays empty and so follows the working directory. With the working directory
    // /game, "data/../assets" becomes "/game/assets"; the ".." is folded textually, without asking
    // the disk about links.
    assetRoot_ = ec ? dir : absolute.lexically_normal().string();
}

bool FileUtils::checkAssetRoot(const std::string& dir, std::string& error)
{
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    // `error` is written only on refusal; on success the caller's text is left as it was.
    error = kAssetFolder + dir + (fs::exists(dir, ec) ? kAssetFolderNotAFolder : kMissingAssetFolder);
    return false;
}

void FileUtils::addSearchPath(const std::string& dir)
{
    searchPaths_.push_back(dir);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty()) return {};
    const fs::path asGiven(name);
    // An absolute name is returned unchanged or not at all; the root and search paths play no
    // part.
    if (asGiven.is_absolute()) return isRegularFile(asGiven) ? name : std::string();

    const fs::path first = under(assetRoot_, name);
    if (isRegularFile(first)) return first.string();
    for (const std::string& dir : searchPaths_) {
        const bool relative = !fs::path(dir).is_absolute();
        // With root "/game" and search path "ui", the name "a.png" gives "/game/ui/a.png"; an
        // absolute search path skips the root.
        const fs::path candidate = under(relative ? under(assetRoot_, dir).string() : dir, name);
        if (isRegularFile(candidate)) return candidate.string();
    }
    return {};
}

std::string FileUtils::firstPathForFilename(const std::string& name) const
{
    if (name.empty() || fs::path(name).is_absolute()) return name;
    return under(assetRoot_, name).string();
}

std::string FileUtils::getStringFromFile(const std::string& name) const
{
    std::string text;
    const std::string path = fullPathForFilename(name);
    // A missing file and an empty one both give an empty result here; use isFileExist to tell them
    // apart.
    if (path.empty() || !readAll(path, text)) return {};
    return text;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const
{
    std::vector<unsigned char> data;
    const std::string path = fullPathForFilename(name);
    if (path.empty() || !readAll(path, data)) return {};
    return data;
}

PlistDict* FileUtils::readPlist(const std::string& name) const
{
    const std::string path = fullPathForFilename(name);
    if (path.empty()) {
        // Only the failed lookup is logged here, because readFile logs its own failures; that
        // keeps it to one line per failure.
        log(kNotFoundFormat, name.c_str());
        return nullptr;
    }
    return PlistReader::readFile(path);
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const
{
    const PlistDict* dict = readPlist(name);
    return dict ? fromPlist(dict).asValueMap() : ValueMap();
}

void FileUtils::reset()
{
    assetRoot_.clear();
    searchPaths_.clear();
}

} // namespace eng
