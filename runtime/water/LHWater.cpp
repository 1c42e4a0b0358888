/*
 * Loads a water's numbers from its record, then turns its waves into a drawn surface on each pass.
 * `visit` sets the order: waves step and finished ones are dropped, the surface is sampled at
 * evenly spaced lines, the samples become triangles for the draw node, and last, unless the
 * director is paused, LHWaterBodies is applied to the physics world. Turbulence and splashes share
 * the list `waves_`, and `valueAt` adds them up. `hasSurface` guards both the sampling and the
 * forces, so an empty or non-finite size reaches neither.
 */
#include "runtime/water/LHWater.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/director/Director.h"
#include "runtime/box2d/LHBox2dBounds.h"
#include "runtime/data/LHTextForms.h"
#include "runtime/nodes/LHDrawNode.h"
#include "runtime/nodes/LHNodeRecordKeys.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/physics/LHWaterBodies.h"
#include "runtime/scene/LHScene.h"
#include "runtime/util/LHLimits.h"
#include "runtime/water/LHWaterMessages.h"
#include "runtime/water/LHWaterRecordKeys.h"

#include <cmath>
#include <limits>

namespace {

// 3 pi: a splash's cosine runs one and a half periods from its left edge to its centre.
constexpr double kSplashPeriods = 9.42477796076938;

float sine(float x)
{
    return std::sin(x);
}

float cosine(float x)
{
    return std::cos(x);
}

// Whole steps of a duration; saturates instead of overflowing.
std::int32_t wholeSteps(float time)
{
    // Written as a negation so that NaN gives 0 too, like negative times and those shorter than a
    // step. The largest int32 rounds up to 2^31 as a float, so the next test catches every value
    // that the cast could not hold.
    if (!(time >= 1.0f)) return 0;
    if (time >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(time);
}

// Negative extents pass, as a mirroring scale gives them: they can still be divided by.
bool isUsable(float extent)
{
    return std::isfinite(extent) && extent != 0.0f;
}

} // namespace

LHWater* LHWater::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHWater>([&](LHWater* water) { return water->initWithDictionary(record, parent); });
}

LHWater::LHWater() = default;

// Defined here and not in the header, where LHWaterBodies is only declared: the `unique_ptr` needs
// the whole type to delete it.
LHWater::~LHWater() = default;

bool LHWater::initWithDictionary(LHDictionary record, eng::Node* parent)
{
    if (!eng::Node::init()) return false;
    drawNode_ = LHDrawNode::create();
    if (!drawNode_) return false;
    addChild(drawNode_);
    // Joined before the scene is looked up further down: until then the water has no parent to
    // reach one through.
    if (parent) parent->addChild(this);
    loadGenericInfoFromDictionary(record);
    loadTransformationInfoFromDictionary(record);
    setContentSize(eng::Size());
    width_ = record.floatForKey(LHWaterKey::kWidth);
    height_ = record.floatForKey(LHWaterKey::kHeight);
    // A NaN count slips past the limit test but fails each `> 0` test after it, and so reads as no
    // lines.
    numLines_ = record.floatForKey(LHWaterKey::kNumLines);
    // Each line is sampled and drawn every frame: a malformed count must not stall the program.
    if (numLines_ > static_cast<float>(LHLimits::kMaximumWaterLines)) {
        eng::log(LHWaterMessages::kTooManyLines, getName().c_str(), numLines_, LHLimits::kMaximumWaterLines);
        numLines_ = static_cast<float>(LHLimits::kMaximumWaterLines);
    }
    // Held at load: the buoyancy makes a force of them at every step.
    LHScene* scene = LHScene::sceneOf(this);
    b2World* world = scene ? scene->getBox2dWorld() : nullptr;
    waterDensity_ = LHBox2dBounds::held(world, getName(), LHLimits::kWaterDensity,
                                        record.floatForKey(LHWaterKey::kWaterDensity));
    // No lines: no surface to sample (the step would divide by zero).
    lineStep_ = numLines_ > 0.0f ? width_ / numLines_ : 0.0f;
    turbulence_ = record.boolForKey(LHWaterKey::kTurbulence);
    turbulenceL_ = record.floatForKey(LHWaterKey::kTurbulenceL);
    turbulenceH_ = record.floatForKey(LHWaterKey::kTurbulenceH);
    turbulenceV_ = record.floatForKey(LHWaterKey::kTurbulenceV);
    turbulenceVelocity_ = LHBox2dBounds::held(world, getName(), LHLimits::kWaterCurrent,
                                              record.floatForKey(LHWaterKey::kTurbulenceVelocity));
    splash_ = record.boolForKey(LHWaterKey::kSplash);
    splashH_ = record.floatForKey(LHWaterKey::kSplashH);
    splashW_ = record.floatForKey(LHWaterKey::kSplashW);
    splashT_ = record.floatForKey(LHWaterKey::kSplashT);
    const float alpha = record.floatForKey(LHKey::kAlpha);
    drawNode_->clear();
    const eng::Color3B c = record.colorForKey(LHKey::kColorOverlay);
    colour_ = eng::Color4F{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha / 255.0f};
    drawNode_->setOpacity(LHTextForms::lowByte(alpha));
    // Comes last because it reads the width and the turbulence numbers loaded before it.
    createTurbulence();
    return true;
}

void LHWater::createTurbulence()
{
    // Clearing first keeps a repeated call from stacking a second turbulence on the first. It ends
    // running splashes as well.
    clearWaves();
    if (turbulence_) createTurbulance(turbulenceH_, turbulenceV_, turbulenceL_);
}

LHWave* LHWater::createTurbulance(float height, float velocity, float length)
{
    // The wave function's argument is divided by the length.
    if (length == 0.0f) return nullptr;
    auto wave = std::make_unique<LHWave>();
    wave->setWaveBlock(sine);
    wave->left = 0.0f;
    wave->right = width_;
    wave->waveLength = length;
    wave->phaseVelocity = velocity;
    wave->amplitude = height;
    // Taken before the move, which empties `wave`. The pointer holds only until `clearWaves` or
    // `stepWaves` removes the wave.
    LHWave* added = wave.get();
    addWave(std::move(wave));
    return added;
}

void LHWater::clearWaves()
{
    waves_.clear();
}

void LHWater::addWave(std::unique_ptr<LHWave> wave)
{
    if (!wave) return;
    // Whatever amplitude the wave has now is recorded as its start, so callers set it before
    // adding the wave.
    wave->startAmplitude = wave->amplitude;
    waves_.push_back(std::move(wave));
}

std::vector<LHWave*> LHWater::createSplash(float x, float height, float width, float time)
{
    // A zero width gives a zero wave length and a splash shorter than a step a zero step limit:
    // both would divide by zero.
    const std::int32_t limit = wholeSteps(time);
    if (!isUsable(width) || limit < 1) return {};
    std::vector<LHWave*> added;
    // Both waves start over the same span and add up, so each takes half the height. For x 100,
    // height 8, width 40 and time 10, each has amplitude 4, spans 80 to 120 and moves 2 per step,
    // one to the right and one to the left. The wave length is 20 / (3 pi), about 2.12.
    for (const float direction : {1.0f, -1.0f}) {
        auto wave = std::make_unique<LHWave>();
        wave->setWaveBlock(cosine);
        wave->setDecayBlock(LHWave::sinEaseOut);
        wave->setClampBlock(LHWave::sinEaseInOut);
        wave->amplitude = height / 2.0f;
        wave->left = x - width / 2.0f;
        wave->right = wave->left + width;
        wave->stepLimit = limit;
        wave->waveLength = static_cast<float>((width / 2.0f) / kSplashPeriods);
        wave->moveVelocity = direction * ((width / 2.0f) / time);
        added.push_back(wave.get());
        addWave(std::move(wave));
    }
    return added;
}

float LHWater::valueAt(float x) const
{
    // Without waves the sum is 0, a flat surface along the top edge.
    float sum = 0.0f;
    for (const std::unique_ptr<LHWave>& wave : waves_)
        sum += wave->valueAt(x);
    return sum;
}

float LHWater::globalXToWaveX(float x) const
{
    // For width 100, scale 2 and position 300 the water spans 200 to 400 in its parent, so x 250
    // gives 100 * (50 / 200) = 25.
    const float w = width_ * getScaleX();
    return width_ * ((x - getPositionX() + w * 0.5f) / w);
}

float LHWater::waveYToGlobalY(float v) const
{
    const float h = height_ * getScaleY();
    return getPositionY() - h * ((height_ + v) / height_) + h * 0.5f;
}

eng::Rect LHWater::getGameWorldWaveRect()
{
    LHScene* scene = LHScene::sceneOf(this);
    LHGameWorldNode* gameWorld = scene ? scene->getGameWorldNode() : nullptr;
    eng::Node* parent = getParent();
    if (!gameWorld || !parent) return {};
    // The position is in the parent's space, so it goes out to world space and back into the game
    // world's; the rectangle's corner then lies half the scaled size away from it.
    const eng::Vec2 p = gameWorld->convertToNodeSpace(parent->convertToWorldSpace(getPosition()));
    const float w = width_ * getScaleX();
    const float h = height_ * getScaleY();
    return eng::Rect(p.x - w * 0.5f, p.y - h * 0.5f, w, h);
}

eng::Rect LHWater::getBoundingRectForBody(b2Body* body)
{
    return LHWaterBodies::boundingRectForBody(body);
}

bool LHWater::hasSurface() const
{
    // Scaled and plain sizes are both tested because `globalXToWaveX` divides by the scaled width
    // and `waveYToGlobalY` by the plain height.
    return isUsable(width_ * getScaleX()) && isUsable(height_ * getScaleY()) && isUsable(width_) &&
           isUsable(height_) && numLines_ > 0.0f && std::isfinite(lineStep_);
}

void LHWater::setShapeTriangles(const std::vector<eng::Vec2>& points, const eng::Color4F& colour)
{
    // The whole surface is sent afresh on each pass, so the previous one is cleared first. Points
    // arrive with y down and leave with y up: -15 becomes 15.
    drawNode_->clear();
    std::vector<eng::Vec2> flipped;
    flipped.reserve(points.size());
    for (const eng::Vec2& p : points)
        flipped.emplace_back(p.x, -p.y);
    drawNode_->setShapeTriangles(flipped, std::vector<eng::Vec2>(flipped.size()), colour);
}

void LHWater::visit(eng::Renderer* renderer, const eng::Mat4& parentTransform, bool parentDirty)
{
    // Stepping comes before sampling, so a wave that has just finished no longer shapes the
    // surface. The waves move on even while the director is paused.
    stepWaves();
    setShapeTriangles(surfaceTriangles(samples()), colour_);
    // Without a renderer only the engine's drawing is left out; the waves have stepped and bodies
    // can still be floated.
    if (renderer) eng::Node::visit(renderer, parentTransform, parentDirty);
    // Box2D clears forces only in a step: forces given under a pause would pile up and land at once.
    if (eng::Director::instance().isPaused() || !hasSurface()) return;
    LHScene* scene = LHScene::sceneOf(this);
    LHGameWorldNode* gameWorld = scene ? scene->getGameWorldNode() : nullptr;
    if (!gameWorld) return;
    if (!bodies_) bodies_ = std::make_unique<LHWaterBodies>(*this);
    bodies_->apply(gameWorld->getBox2dWorld());
}

void LHWater::stepWaves()
{
    for (const std::unique_ptr<LHWave>& wave : waves_)
        wave->step();
    // Pointers returned by `createSplash` and `createTurbulance` dangle once their wave is erased
    // here.
    std::erase_if(waves_, [this](const std::unique_ptr<LHWave>& wave) { return wave->isFinished(width_); });
}

std::vector<float> LHWater::samples() const
{
    std::vector<float> values;
    if (!hasSurface()) return values;
    // Both ends are included: 4 lines over width 100 give 5 samples, at 0, 25, 50, 75 and 100. The
    // limit set at load keeps this loop short.
    for (int i = 0; static_cast<float>(i) <= numLines_; ++i)
        values.push_back(valueAt(static_cast<float>(i) * lineStep_));
    return values;
}

std::vector<eng::Vec2> LHWater::surfaceTriangles(const std::vector<float>& samples) const
{
    std::vector<eng::Vec2> points;
    if (samples.empty()) return points;
    // The origin is the centre of the water, so a sample of 10 in a height of 50 lies at 10 - 25 =
    // -15.
    const double halfWidth = width_ * 0.5;
    const double halfHeight = height_ * 0.5;
    const auto x = [&](std::size_t k) { return static_cast<float>(k * lineStep_ - halfWidth); };
    const auto surface = [&](std::size_t k) {
        return eng::Vec2(x(k), static_cast<float>(samples[k] - halfHeight));
    };
    const auto bottom = [&](std::size_t k) { return eng::Vec2(x(k), static_cast<float>(halfHeight)); };
    const eng::Vec2 bottomLeft(static_cast<float>(-halfWidth), static_cast<float>(halfHeight));
    // The order matters, since each three points in a row form a triangle. These two only open the
    // first one, and the step for k = 1 completes it. Three samples give 2 + 4 + 6 + 3 = 15
    // points, or five triangles.
    points.push_back(bottomLeft);
    points.push_back(eng::Vec2(static_cast<float>(-halfWidth), static_cast<float>(samples[0] - halfHeight)));
    for (std::size_t k = 1; k < samples.size(); ++k) {
        if (k == 1) {
            points.insert(points.end(), {surface(1), surface(1), bottom(1), bottomLeft});
        } else {
            points.insert(points.end(),
                          {bottom(k - 1), surface(k - 1), surface(k), surface(k), bottom(k), bottom(k - 1)});
        }
    }
    // The closing triangle reaches to the right edge when a fractional line count leaves the last
    // sample short of it. With a whole count that sample is at the edge and the triangle has
    // practically no area.
    points.push_back(eng::Vec2(static_cast<float>(halfWidth), static_cast<float>(halfHeight)));
    points.push_back(eng::Vec2(static_cast<float>(halfWidth), static_cast<float>(-halfHeight)));
    points.push_back(samples.size() > 1 ? bottom(samples.size() - 1) : bottomLeft);
    return points;
}
