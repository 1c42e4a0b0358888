#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "runtime/animation/LHNodeAnimationProtocol.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHNodeProtocol.h"
#include "runtime/water/LHWave.h"

#include <memory>
#include <vector>

class LHDrawNode;
class LHWaterBodies;
class b2Body;

// A rectangle of water ("LHWaves") of a given width and height centred on the node's position.
// Its surface is the sum of its waves: an endless turbulence wave when asked for, and pairs of
// splash waves that entering bodies raise. Every drawing pass steps the waves once, redraws the
// surface as triangles and, while the director runs, floats the dynamic bodies that overlap it.
// Wave space: x from 0 at the left edge to width at the right; a wave value is a depth in
// points below the top edge (positive values lower the surface).
class LHWater : public eng::Node, public LHNodeProtocol, public LHNodeAnimationProtocol {
public:
    // The factory's entry for "LHWaves" records; the water adds itself to `parent`.
    static LHWater* nodeWithDictionary(LHDictionary record, eng::Node* parent);

    LHWater();
    ~LHWater() override;

    virtual bool initWithDictionary(LHDictionary record, eng::Node* parent);
    bool isWater() const override { return true; }

    // Drops every wave, then adds the turbulence wave when the record asks for one.
    void createTurbulence();
    // A sine wave over the whole width; null (nothing added) for a wave length of 0.
    LHWave* createTurbulance(float height, float velocity, float length);
    void clearWaves();
    // The water owns the wave from now on; its start amplitude becomes its amplitude.
    void addWave(std::unique_ptr<LHWave> wave);
    // Two waves travelling apart from wave-space x, added to the water; none when `width` is 0
    // or `time` (steps) is below 1.
    std::vector<LHWave*> createSplash(float x, float height, float width, float time);

    // The sum of the waves at wave-space x.
    float valueAt(float x) const;
    // Parent-space x to wave-space x.
    float globalXToWaveX(float x) const;
    // A wave value to a parent-space y: the buoyancy's surface line.
    float waveYToGlobalY(float v) const;
    // The scaled rectangle in the game-world node's space; zero without a game-world node.
    eng::Rect getGameWorldWaveRect();
    // Around a body's fixtures in its own frame, unrotated, placed at the body (points); the zero
    // rectangle for a body without fixtures.
    static eng::Rect getBoundingRectForBody(b2Body* body);
    // False when the scaled rectangle is empty or not finite, or there is no surface line to
    // sample: such a water has no waves, raises no splash and floats nothing.
    bool hasSurface() const;

    // Triangles three points at a time, y pointing down, all in `colour`.
    void setShapeTriangles(const std::vector<eng::Vec2>& points, const eng::Color4F& colour);

    void visit(eng::Renderer* renderer, const eng::Mat4& parentTransform, bool parentDirty) override;

    float getWidth() const { return width_; }
    float getHeight() const { return height_; }
    float getNumLines() const { return numLines_; }
    float getWaterDensity() const { return waterDensity_; }
    bool hasTurbulence() const { return turbulence_; }
    float getTurbulenceV() const { return turbulenceV_; }
    float getTurbulenceVelocity() const { return turbulenceVelocity_; }
    bool hasSplash() const { return splash_; }
    float getSplashH() const { return splashH_; }
    float getSplashW() const { return splashW_; }
    float getSplashT() const { return splashT_; }
    const eng::Color4F& getWaterColor() const { return colour_; }
    const std::vector<std::unique_ptr<LHWave>>& getWaves() const { return waves_; }
    LHDrawNode* getDrawNode() const { return drawNode_; }

private:
    void stepWaves();
    std::vector<float> samples() const;
    // The surface from the samples down to the bottom, y pointing down.
    std::vector<eng::Vec2> surfaceTriangles(const std::vector<float>& samples) const;

    LHDrawNode* drawNode_ = nullptr; // a child
    eng::Color4F colour_;
    float width_ = 0.0f;
    float height_ = 0.0f;
    float numLines_ = 0.0f;
    float waterDensity_ = 0.0f;
    float lineStep_ = 0.0f;
    bool turbulence_ = false;
    float turbulenceL_ = 0.0f;
    float turbulenceH_ = 0.0f;
    float turbulenceV_ = 0.0f;
    float turbulenceVelocity_ = 0.0f;
    bool splash_ = false;
    float splashH_ = 0.0f;
    float splashW_ = 0.0f;
    float splashT_ = 0.0f;
    std::vector<std::unique_ptr<LHWave>> waves_;
    // The buoyancy over the physics world's bodies, made at the first pass that finds a world.
    std::unique_ptr<LHWaterBodies> bodies_;
};
