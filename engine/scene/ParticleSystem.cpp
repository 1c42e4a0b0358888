/*
 * Reads a particle emitter's settings from a property list, simulates its particles and hands them
 * to the renderer as one batch of quads. Loading fills the base-and-variance ranges, and
 * emitParticle() draws from them through pick() to build each new particle. Entering the stage
 * schedules update(), which emits, moves and removes particles in that order; draw() then only
 * reads what is left in particles_. The flag active_ gates emission alone, so a stopped system
 * keeps animating until its last particle dies.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistText.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr const char* kMaxParticles = "maxParticles";
constexpr const char* kDuration = "duration";
constexpr const char* kLifespan = "particleLifespan";
constexpr const char* kLifespanVariance = "particleLifespanVariance";
constexpr const char* kAngle = "angle";
constexpr const char* kAngleVariance = "angleVariance";
constexpr const char* kSpeed = "speed";
constexpr const char* kSpeedVariance = "speedVariance";
constexpr const char* kStartSize = "startParticleSize";
constexpr const char* kStartSizeVariance = "startParticleSizeVariance";
constexpr const char* kFinishSize = "finishParticleSize";
constexpr const char* kFinishSizeVariance = "finishParticleSizeVariance";
constexpr const char* kGravityX = "gravityx";
constexpr const char* kGravityY = "gravityy";
constexpr const char* kSourceVarianceX = "sourcePositionVariancex";
constexpr const char* kSourceVarianceY = "sourcePositionVariancey";
constexpr const char* kBlendSource = "blendFuncSource";
constexpr const char* kBlendDestination = "blendFuncDestination";
constexpr const char* kTextureFile = "textureFileName";
// The four colour names are prefixes, not whole keys: color() appends a channel name to each.
constexpr const char* kStartColor = "startColor";
constexpr const char* kStartColorVariance = "startColorVariance";
constexpr const char* kFinishColor = "finishColor";
constexpr const char* kFinishColorVariance = "finishColorVariance";
// In the r, g, b, a order in which color() fills its result.
constexpr const char* kChannels[] = {"Red", "Green", "Blue", "Alpha"};
// A finish size of this value means "the same as the start size".
constexpr float kStartSizeForFinish = -1.0f;

constexpr const char* kNoMaxParticles = "ParticleSystem: %s has no positive \"maxParticles\"";

float number(const PlistDict* dict, const char* key, float fallback = 0.0f)
{
    const PlistText* text = dict->textForKey(key);
    return text ? text->floatValue() : fallback;
}

// Builds keys such as "startColor" + "Red". A missing channel reads as 0, so a list without
// "startColorAlpha" starts its particles fully transparent unless the variance raises them.
Color4F color(const PlistDict* dict, const std::string& prefix)
{
    float channels[4];
    for (int i = 0; i < 4; ++i)
        channels[i] = number(dict, (prefix + kChannels[i]).c_str());
    return {channels[0], channels[1], channels[2], channels[3]};
}

float clampUnit(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// Clamps before scaling, so the cast cannot wrap; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t byte(float channel)
{
    return static_cast<std::uint8_t>(std::lround(clampUnit(channel) * 255.0f));
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile)
{
    return eng::create<ParticleSystem>(
        [&](ParticleSystem* system) { return system->initWithFile(plistFile); });
}

bool ParticleSystem::initWithFile(const std::string& plistFile)
{
    const PlistDict* dict = FileUtils::instance().readPlist(plistFile); // logs when missing or malformed
    if (!dict) return false;
    // The resolved path, not the name as given, goes on, because the texture is looked up beside
    // it.
    return initWithDictionary(dict, FileUtils::instance().fullPathForFilename(plistFile));
}

bool ParticleSystem::initWithDictionary(const PlistDict* dict, const std::string& sourcePath)
{
    if (!dict || !init()) return false;
    const float max = number(dict, kMaxParticles);
    // Written as a negation so that NaN is refused along with values below 1. It runs before any
    // setting is stored, so a refused list leaves the emitter fields at their defaults.
    if (!(max >= 1.0f)) {
        log(kNoMaxParticles, sourcePath.c_str());
        return false;
    }
    // The cap bounds the particle storage and keeps the cast within int range; a fraction is cut
    // off, so 2.9 gives 2.
    maxParticles_ = static_cast<int>(std::min(max, 100000.0f));
    duration_ = number(dict, kDuration);
    life_ = {number(dict, kLifespan), number(dict, kLifespanVariance)};
    angle_ = {number(dict, kAngle), number(dict, kAngleVariance)};
    speed_ = {number(dict, kSpeed), number(dict, kSpeedVariance)};
    startSize_ = {number(dict, kStartSize), number(dict, kStartSizeVariance)};
    finishSize_ = {number(dict, kFinishSize), number(dict, kFinishSizeVariance)};
    startColor_ = {color(dict, kStartColor), color(dict, kStartColorVariance)};
    finishColor_ = {color(dict, kFinishColor), color(dict, kFinishColorVariance)};
    gravity_ = {number(dict, kGravityX), number(dict, kGravityY)};
    sourceVariance_ = {number(dict, kSourceVarianceX), number(dict, kSourceVarianceY)};
    const PlistText* source = dict->textForKey(kBlendSource);
    const PlistText* destination = dict->textForKey(kBlendDestination);
    // Both factors are needed: a list naming just one keeps the default blend.
    if (source && destination)
        blend_ = {static_cast<std::uint32_t>(source->intValue()),
                  static_cast<std::uint32_t>(destination->intValue())};
    if (const PlistText* file = dict->textForKey(kTextureFile); file && !file->text().empty()) {
        // A missing image logs its line and leaves the particles untextured.
        texture_ = TextureCache::instance().addImageBeside(sourcePath, std::string(file->text()));
    }
    return true;
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

// Leaves particles_ alone so that update() can play the living ones out, and drops the fraction of
// a particle still owed.
void ParticleSystem::stopSystem()
{
    active_ = false;
    emitCounter_ = 0.0f;
}

// The generator is not reseeded, so a restarted system continues its random sequence instead of
// repeating the first run.
void ParticleSystem::resetSystem()
{
    particles_.clear();
    active_ = true;
    elapsed_ = 0.0f;
    emitCounter_ = 0.0f;
}

// Uniform over base - variance to base + variance: base 10 with variance 4 gives 6 to 14. One
// random number is consumed even when the variance is 0, so editing a variance does not shift the
// later picks.
float ParticleSystem::pick(const Range& range)
{
    // -1..1 from the engine's own generator, so every platform gives the same sequence.
    const float spread = 2.0f * static_cast<float>(random_() - std::minstd_rand::min()) /
                             static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min()) -
                         1.0f;
    return range.base + range.variance * spread;
}

// The braces fix the evaluation order as r, g, b, a, which keeps the sequence the same across
// compilers.
Color4F ParticleSystem::pick(const ColorRange& range)
{
    return {clampUnit(pick(Range{range.base.r, range.variance.r})),
            clampUnit(pick(Range{range.base.g, range.variance.g})),
            clampUnit(pick(Range{range.base.b, range.variance.b})),
            clampUnit(pick(Range{range.base.a, range.variance.a}))};
}

// The order of the picks is part of the repeatable sequence: moving, adding or dropping one
// changes every particle that follows.
void ParticleSystem::emitParticle()
{
    Particle p;
    p.position = {pick(Range{0.0f, sourceVariance_.x}), pick(Range{0.0f, sourceVariance_.y})};
    p.timeToLive = std::max(0.0f, pick(life_));
    const float radians = pick(angle_) * std::numbers::pi_v<float> / 180.0f;
    p.velocity = Vec2(std::cos(radians), std::sin(radians)) * pick(speed_);
    p.color = pick(startColor_);
    const Color4F end = pick(finishColor_);
    p.size = std::max(0.0f, pick(startSize_));
    // Copies the size already picked, not the start range, so the particle keeps its own size and
    // deltaSize comes out as 0.
    const float endSize =
        finishSize_.base == kStartSizeForFinish ? p.size : std::max(0.0f, pick(finishSize_));
    // Turns the end values into rates per second: size 10 to 30 over 2 seconds gives 10. A
    // particle with no lifetime skips the division and is erased in the update that emitted it.
    if (p.timeToLive > 0.0f) {
        const float inverse = 1.0f / p.timeToLive;
        p.deltaColor = {(end.r - p.color.r) * inverse, (end.g - p.color.g) * inverse,
                        (end.b - p.color.b) * inverse, (end.a - p.color.a) * inverse};
        p.deltaSize = (endSize - p.size) * inverse;
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt)
{
    // The negated test also turns away NaN, which would otherwise spread into every position.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    if (active_) {
        elapsed_ += dt;
        // Emits at the rate that keeps the system about full: 100 particles living 2 seconds need
        // 50 a second. With a base lifespan of 0 or less nothing is emitted.
        const float rate = life_.base > 0.0f ? static_cast<float>(maxParticles_) / life_.base : 0.0f;
        emitCounter_ += dt * rate;
        // The counter carries fractions between frames: 2.5 owed emits two and keeps 0.5.
        while (emitCounter_ >= 1.0f && particles_.size() < static_cast<std::size_t>(maxParticles_)) {
            emitParticle();
            emitCounter_ -= 1.0f;
        }
        // A full system does not save up particles for a burst later.
        if (particles_.size() >= static_cast<std::size_t>(maxParticles_)) emitCounter_ = 0.0f;
        // Checked after emitting, so a duration of 0 still gets one update's worth of particles,
        // while a negative one never stops here.
        if (duration_ >= 0.0f && elapsed_ >= duration_) stopSystem();
    }
    // Particles emitted above are advanced by the full step too. Velocity changes before position,
    // so the new speed already counts in this step.
    for (Particle& p : particles_) {
        p.timeToLive -= dt;
        p.velocity += gravity_ * dt;
        p.position += p.velocity * dt;
        p.color = {clampUnit(p.color.r + p.deltaColor.r * dt), clampUnit(p.color.g + p.deltaColor.g * dt),
                   clampUnit(p.color.b + p.deltaColor.b * dt), clampUnit(p.color.a + p.deltaColor.a * dt)};
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    }
    // Runs after the ageing, so draw() never meets an expired particle; the survivors keep their
    // order.
    std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0.0f; });
    // Emission may have stopped a few lines above, so removal can happen in that same update.
    if (!active_ && particles_.empty() && autoRemove_ && getParent()) {
        // Keep this system alive until the frame ends: the scheduler is still inside its update.
        retain();
        removeFromParent();
        autorelease();
    }
}

void ParticleSystem::draw(Renderer* renderer, const Mat4& transform)
{
    if (!renderer || particles_.empty()) return;
    const std::uint8_t opacity = getDisplayedOpacity();
    std::vector<Vertex> vertices;
    vertices.reserve(particles_.size() * 4);
    for (const Particle& p : particles_) {
        const float half = p.size * 0.5f;
        // Node opacity scales alpha alone: alpha 0.5 at opacity 128 gives 64.
        const Color4B c{byte(p.color.r), byte(p.color.g), byte(p.color.b),
                        byte(p.color.a * opacity / 255.0f)};
        // Corners go bottom-left, bottom-right, top-left, top-right, centred on the particle. The
        // texture's v is 1 at the bottom and 0 at the top, which keeps the image upright.
        vertices.push_back({p.position + Vec2(-half, -half), {0.0f, 1.0f}, c});
        vertices.push_back({p.position + Vec2(half, -half), {1.0f, 1.0f}, c});
        vertices.push_back({p.position + Vec2(-half, half), {0.0f, 0.0f}, c});
        vertices.push_back({p.position + Vec2(half, half), {1.0f, 0.0f}, c});
    }
    renderer->addCommand(
        RenderCommand::quads(getGlobalZOrder(), texture_, blend_, transform, std::move(vertices)));
}

} // namespace eng
