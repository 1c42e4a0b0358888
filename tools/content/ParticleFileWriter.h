#pragma once

#include "tools/content/Canvas.h"
#include "tools/scenewriter/PlistValue.h"

#include <string>

namespace content {

// One burst effect in the common particle-designer property-list format.
struct ParticleStyle {
    int maxParticles = 40;
    double duration = 0.3; // seconds of emission
    double lifespan = 0.6; // seconds
    double lifespanVariance = 0.2;
    double angle = 90.0; // degrees, counter-clockwise from +x
    double angleVariance = 180.0;
    double speed = 150.0; // points per second
    double speedVariance = 50.0;
    double startSize = 20.0; // points
    double finishSize = 4.0;
    Rgba startColor{255, 255, 255, 255};
    Rgba finishColor{255, 255, 255, 0};
    double gravityY = -200.0; // points per second squared
    double sourceVarianceX = 10.0;
    double sourceVarianceY = 10.0;
};

// The record of `style` drawn with the image `textureFileName`.
sw::PlistValue particleRecord(const ParticleStyle& style, const std::string& textureFileName);
bool writeParticleFile(const std::string& path, const ParticleStyle& style,
                       const std::string& textureFileName);

} // namespace content
