#pragma once

// Texts of the water (engine log). Printf formats.
namespace LHWaterMessages {

// Our own guard: every line is a sample drawn each frame.
inline constexpr const char* kTooManyLines = "WARNING: water %s asks for %g surface lines; drawn with %d";

} // namespace LHWaterMessages
