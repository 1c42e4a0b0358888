#pragma once

#include "tests/engine/TempFolder.h"
#include "tests/support/GameStageFixture.h"

#include <string>

// A clean engine for each shell test, with an asset folder of its own (see GameStageFixture).
class ShellFixture : public GameStageFixture {
protected:
    ShellFixture();

    // A plain image in the asset folder, `width` x `height` pixels.
    void image(const std::string& name, int width, int height);
    // Every image the loading and main screens show.
    void screenImages();

    TempFolder assets;
};
