/*
 * Gives the names under which a wave record stores its values as compile-time constants, so code
 * that reads a record can share one spelling. They are inline, so several sources can include the
 * header without defining them twice.
 */
#pragma once

// Keys of "LHWaves" records.
namespace LHWaterKey {

inline constexpr const char* kWidth = "width";
inline constexpr const char* kHeight = "height";
inline constexpr const char* kNumLines = "numLines";
inline constexpr const char* kWaterDensity = "waterDensity";
inline constexpr const char* kTurbulence = "turbulence";
inline constexpr const char* kTurbulenceL = "turbulenceL";
inline constexpr const char* kTurbulenceH = "turbulenceH";
inline constexpr const char* kTurbulenceV = "turbulenceV";
inline constexpr const char* kTurbulenceVelocity = "turbulenceVelocity";
inline constexpr const char* kSplash = "splash";
inline constexpr const char* kSplashH = "splashH";
inline constexpr const char* kSplashW = "splashW";
inline constexpr const char* kSplashT = "splashT";

} // namespace LHWaterKey
