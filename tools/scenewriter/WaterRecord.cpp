/*
 * Builds a water record on top of a node record. The constructor stores the size and line count
 * that every water has, while density, turbulence and splash add their keys only when called, each
 * returning the object for chaining.
 */
#include "tools/scenewriter/WaterRecord.h"

#include "tools/scenewriter/WaterKeys.h"

namespace sw {

WaterRecord::WaterRecord(const std::string& name, Size size, double lines)
    : record_(NodeRecord::ofType(nodetype::kWaves).name(name))
{
    // The line count is stored as a real, like the width and height, not as an integer.
    record_.set(waterkey::kWidth, PlistValue::real(size.width))
        .set(waterkey::kHeight, PlistValue::real(size.height))
        .set(waterkey::kNumLines, PlistValue::real(lines));
}

WaterRecord& WaterRecord::density(double waterDensity)
{
    record_.set(waterkey::kWaterDensity, PlistValue::real(waterDensity));
    return *this;
}

WaterRecord& WaterRecord::turbulence(double length, double height, double velocity, double current)
{
    // Calling this at all switches turbulence on, even with zero values. The third argument goes
    // to kTurbulenceV and the fourth to kTurbulenceVelocity.
    record_.set(waterkey::kTurbulence, PlistValue::boolean(true))
        .set(waterkey::kTurbulenceL, PlistValue::real(length))
        .set(waterkey::kTurbulenceH, PlistValue::real(height))
        .set(waterkey::kTurbulenceV, PlistValue::real(velocity))
        .set(waterkey::kTurbulenceVelocity, PlistValue::real(current));
    return *this;
}

WaterRecord& WaterRecord::splash(double height, double width, double frames)
{
    record_.set(waterkey::kSplash, PlistValue::boolean(true))
        .set(waterkey::kSplashH, PlistValue::real(height))
        .set(waterkey::kSplashW, PlistValue::real(width))
        .set(waterkey::kSplashT, PlistValue::real(frames));
    return *this;
}

} // namespace sw
