/*
 * Tries the possible places of a scene file in order, recording each, and splits the one found
 * into an asset root and a name to load by.
 */
#include "tools/scene-dump/ScenePath.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// `path` relative to `folder` when it lies inside it; empty otherwise.
fs::path inside(const fs::path& path, const fs::path& folder)
{
    std::error_code ec;
    const fs::path relative = fs::relative(path, folder, ec);
    // A relative path that starts with ".." leaves the folder.
    if (ec || relative.empty() || *relative.begin() == "..") return {};
    return relative;
}

} // namespace

bool ScenePath::found(const std::string& path)
{
    std::error_code ec;
    tried_.push_back(fs::absolute(path, ec).lexically_normal().string());
    return fs::is_regular_file(path, ec);
}

bool ScenePath::resolve(const std::string& scene, const std::string& assets)
{
    tried_.clear();
    sceneName_ = scene;
    assetRoot_ = assets;
    std::error_code ec;
    if (!assets.empty()) {
        // If the scene is an absolute path, joining it discards the asset folder, so it is tried
        // as given.
        if (found((fs::path(assets) / scene).string())) return true;
        if (!found(scene)) return false;
        const fs::path full = fs::weakly_canonical(fs::absolute(scene, ec), ec);
        const fs::path relative = inside(full, fs::weakly_canonical(fs::absolute(assets, ec), ec));
        sceneName_ = relative.empty() ? full.string() : relative.string();
        return true;
    }
    if (!found(scene)) return false;
    const fs::path full = fs::weakly_canonical(fs::absolute(scene, ec), ec);
    if (full.parent_path().filename() == PublishedFolder) {
        // For example, /game/LH2-Published/a.plist gives the root /game and the name
        // LH2-Published/a.plist.
        assetRoot_ = full.parent_path().parent_path().string();
        sceneName_ = (fs::path(PublishedFolder) / full.filename()).string();
    }
    return true;
}
