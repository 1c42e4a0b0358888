/*
 * Turns a ParticleStyle into a property-list dictionary and saves it. The record is built apart
 * from the writing, so its values can be examined without touching the disk. Settings that a style
 * doesn't offer are written as fixed values.
 */
#include "tools/content/ParticleFileWriter.h"

#include "tools/scenewriter/PlistXml.h"

namespace content {
namespace {

// Spreads one colour over four keys, such as startColorRed, and scales each channel from 0..255 to
// 0..1: a red of 140 becomes about 0.549.
void putColor(sw::PlistValue& v, const std::string& prefix, Rgba c)
{
    v.set(prefix + "Red", sw::PlistValue::real(c.r / 255.0));
    v.set(prefix + "Green", sw::PlistValue::real(c.g / 255.0));
    v.set(prefix + "Blue", sw::PlistValue::real(c.b / 255.0));
    v.set(prefix + "Alpha", sw::PlistValue::real(c.a / 255.0));
}

} // namespace

sw::PlistValue particleRecord(const ParticleStyle& s, const std::string& textureFileName)
{
    using sw::PlistValue;
    PlistValue v = PlistValue::dict();
    v.set("emitterType", PlistValue::integer(0));
    v.set("maxParticles", PlistValue::integer(s.maxParticles));
    v.set("duration", PlistValue::real(s.duration));
    v.set("particleLifespan", PlistValue::real(s.lifespan));
    v.set("particleLifespanVariance", PlistValue::real(s.lifespanVariance));
    v.set("angle", PlistValue::real(s.angle));
    v.set("angleVariance", PlistValue::real(s.angleVariance));
    v.set("speed", PlistValue::real(s.speed));
    v.set("speedVariance", PlistValue::real(s.speedVariance));
    v.set("startParticleSize", PlistValue::real(s.startSize));
    // With zero variance here and in the colours below, particles differ in lifespan, angle, speed
    // and starting place but not in starting size or colour.
    v.set("startParticleSizeVariance", PlistValue::real(0.0));
    v.set("finishParticleSize", PlistValue::real(s.finishSize));
    v.set("finishParticleSizeVariance", PlistValue::real(0.0));
    putColor(v, "startColor", s.startColor);
    putColor(v, "startColorVariance", {0, 0, 0, 0});
    putColor(v, "finishColor", s.finishColor);
    putColor(v, "finishColorVariance", {0, 0, 0, 0});
    v.set("gravityx", PlistValue::real(0.0));
    v.set("gravityy", PlistValue::real(s.gravityY));
    v.set("sourcePositionVariancex", PlistValue::real(s.sourceVarianceX));
    v.set("sourcePositionVariancey", PlistValue::real(s.sourceVarianceY));
    // No pull toward or around the source, so motion comes from the launch speed and angle and
    // from gravity.
    v.set("radialAcceleration", PlistValue::real(0.0));
    v.set("tangentialAcceleration", PlistValue::real(0.0));
    v.set("blendFuncSource", PlistValue::integer(770));    // source alpha
    v.set("blendFuncDestination", PlistValue::integer(1)); // one: additive glow
    // Just the image's name is stored, so that image has to be in the pack as well.
    v.set("textureFileName", textureFileName);
    return v;
}

// Returns the result of the file write unchanged, which lets a PackPlan writer pass it straight
// on.
bool writeParticleFile(const std::string& path, const ParticleStyle& style,
                       const std::string& textureFileName)
{
    return sw::writePlistFile(path, particleRecord(style, textureFileName));
}

} // namespace content
