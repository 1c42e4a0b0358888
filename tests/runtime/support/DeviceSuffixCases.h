#pragma once

#include <string>
#include <vector>

// Where an image named "../images/<file>" in the record of a scene on a "-hd" device is looked
// for: in "images-hd", the suffix right after the folder's name, and nowhere else.
struct DeviceSuffixCase {
    const char* name;
    const char* folder; // the one folder the image is in
    bool found;
};

inline const std::vector<DeviceSuffixCase>& deviceSuffixCases()
{
    static const std::vector<DeviceSuffixCase> cases = {
        {"InTheSuffixedFolder", "images-hd", true},
        {"NotInThePlainFolder", "images", false},
        {"NotInAFolderBelowIt", "images/-hd", false},
    };
    return cases;
}
