/*
 * Keeps the list of files to write and carries it out in the order they were added. A failed file
 * doesn't stop the others, so one run reports every failure, but it does keep the manifest from
 * being written.
 */
#include "tools/content/PackPlan.h"

#include "tools/scenewriter/PlistXml.h"

#include <algorithm>
#include <cstdio>

namespace content {

// Appends without looking for the path first; a path added twice would be written twice and listed
// twice, and contains() lets a caller check.
void PackPlan::add(std::string path, Writer write)
{
    files_.push_back({std::move(path), std::move(write)});
}

std::vector<std::string> PackPlan::paths() const
{
    std::vector<std::string> list;
    list.reserve(files_.size());
    for (const File& f : files_)
        list.push_back(f.path);
    return list;
}

bool PackPlan::contains(const std::string& path) const
{
    return std::any_of(files_.begin(), files_.end(), [&](const File& f) { return f.path == path; });
}

bool writePack(const PackPlan& plan, const std::string& folder)
{
    bool ok = true;
    std::string manifest;
    for (const PackPlan::File& f : plan.files()) {
        const std::string full = folder + "/" + f.path;
        if (!f.write(full)) {
            std::fprintf(stderr, "ballnet-content: could not write %s\n", full.c_str());
            ok = false;
        }
        manifest += f.path + "\n";
    }
    // Written last: its date tells the build that the whole pack is there.
    if (ok && !sw::writeFileBytes(folder + "/" + kManifestFileName, manifest)) {
        std::fprintf(stderr, "ballnet-content: could not write the manifest in %s\n", folder.c_str());
        ok = false;
    }
    return ok;
}

} // namespace content
