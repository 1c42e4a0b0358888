#pragma once

#include <functional>
#include <string>
#include <vector>

namespace content {

// The files of the demo pack, each with the function that writes it. The paths are relative
// to the pack's folder and are exactly the names the game asks for.
class PackPlan {
public:
    using Writer = std::function<bool(const std::string& fullPath)>;
    struct File {
        std::string path;
        Writer write;
    };

    void add(std::string path, Writer write);
    const std::vector<File>& files() const { return files_; }
    std::vector<std::string> paths() const;
    bool contains(const std::string& path) const;

private:
    std::vector<File> files_;
};

// The name of the list of every other file, written last into the pack's folder.
inline constexpr const char* kManifestFileName = "manifest.txt";

// Writes every file under `folder`, then the manifest. Reports each failure on standard error;
// false when any file could not be written.
bool writePack(const PackPlan& plan, const std::string& folder);

} // namespace content
