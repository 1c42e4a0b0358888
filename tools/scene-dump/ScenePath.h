#pragma once

#include <string>
#include <vector>

// Where scene-dump finds a scene file and the assets it names, as the game would: the game's
// asset folder holds "LH2-Published/<scene>" and the images the scene names.
class ScenePath {
public:
    // The folder of published scenes inside a game's asset folder.
    static constexpr const char* PublishedFolder = "LH2-Published";

    // `scene` as given on the command line; `assets` the --assets folder or "".
    // - With --assets: the scene under that folder, else the scene as given (a path that exists
    //   as given is taken, named from the asset folder when it lies inside it).
    // - Without: the scene as given; one inside a "LH2-Published" folder takes the folder above
    //   as its asset folder.
    // False when no file is found, with every path tried in `tried`.
    bool resolve(const std::string& scene, const std::string& assets);

    // The name to load the scene by, relative to the asset root where it can be.
    const std::string& sceneName() const { return sceneName_; }
    // "" is the working directory.
    const std::string& assetRoot() const { return assetRoot_; }
    const std::vector<std::string>& tried() const { return tried_; }

private:
    bool found(const std::string& path);

    std::string sceneName_;
    std::string assetRoot_;
    std::vector<std::string> tried_;
};
