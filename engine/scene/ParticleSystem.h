#pragma once

#include "engine/core/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <random>
#include <string>
#include <vector>

namespace eng {

class PlistDict;

// A gravity-mode emitter read from a particle property list. Keys read (all optional but
// "maxParticles"; missing ones are 0):
//   "maxParticles"                      most particles alive at once (>= 1)
//   "duration"                          seconds of emission; negative emits until stopSystem()
//   "particleLifespan", "particleLifespanVariance"             seconds
//   "angle", "angleVariance"            degrees, counter-clockwise from +x
//   "speed", "speedVariance"            points per second
//   "startParticleSize", "startParticleSizeVariance",
//   "finishParticleSize", "finishParticleSizeVariance"         points; a finish size of -1 keeps the start
//   size "startColorRed/Green/Blue/Alpha", "startColorVarianceRed/Green/Blue/Alpha",
//   "finishColorRed/Green/Blue/Alpha", "finishColorVarianceRed/Green/Blue/Alpha"   0..1
//   "gravityx", "gravityy"              points per second squared
//   "sourcePositionVariancex", "sourcePositionVariancey"       points around the node's origin
//   "blendFuncSource", "blendFuncDestination"                   GL blend factors
//   "textureFileName"                   image beside the property list (or on the search paths)
// Only the gravity emitter is built: "emitterType" 1 (radial) and images embedded as
// "textureImageData" are not read. Particles live in the node's own space. Emission runs in update(),
// scheduled on enter; the random sequence is seeded the same way for every system so headless runs repeat
// exactly.
class ParticleSystem : public Node {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color4F color;
        Color4F deltaColor; // per second
        float size = 0.0f;
        float deltaSize = 0.0f; // per second
        float timeToLive = 0.0f;
    };

    // Null with one log line when the file is missing or malformed.
    static ParticleSystem* create(const std::string& plistFile);
    bool initWithFile(const std::string& plistFile);
    // `sourcePath` names the file in log lines; its folder is searched first for the texture.
    bool initWithDictionary(const PlistDict* dict, const std::string& sourcePath);

    // When set, the system removes itself from its parent once emission stopped and the last
    // particle died.
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemove_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    // True while emitting.
    bool isActive() const { return active_; }
    // Stops emitting; living particles run out.
    void stopSystem();
    // Kills every particle and starts emitting again from time 0.
    void resetSystem();
    std::size_t getParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    int getTotalParticles() const { return maxParticles_; }
    float getDuration() const { return duration_; }
    Texture2D* getTexture() const { return texture_; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer* renderer, const Mat4& transform) override;

private:
    struct Range {
        float base = 0.0f;
        float variance = 0.0f;
    };
    struct ColorRange {
        Color4F base;
        Color4F variance;
    };

    void emitParticle();
    float pick(const Range& range);
    Color4F pick(const ColorRange& range);

    int maxParticles_ = 0;
    float duration_ = 0.0f;
    Range life_, angle_, speed_, startSize_, finishSize_;
    ColorRange startColor_, finishColor_;
    Vec2 gravity_;
    Vec2 sourceVariance_;
    BlendFunc blend_ = BlendFunc::kAlphaNonPremultiplied;
    RefPtr<Texture2D> texture_; // null draws untextured quads

    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemove_ = false;
    float elapsed_ = 0.0f;
    float emitCounter_ = 0.0f;
    std::minstd_rand random_;
};

} // namespace eng
