#pragma once

// Diagnostic texts of the scene runtime, written once each. Printf formats.
namespace LHMessages {

// Standard output.
inline constexpr const char* kUnknownNodeType = "UNKNOWN NODE TYPE %s\n";
inline constexpr const char* kMissingSubclassCreator =
    "\n\nWARNING: Expected a class of type %s subclassed from %s but nothing was returned. Check your "
    "\"createNodeObjectForSubclassWithName\" method and make sure you return a valid creation function.\n\n";
inline constexpr const char* kLevelFileMissing =
    "\nERROR: Could not load level file %s. The file located at %s doesn't exist.\n";
inline constexpr const char* kLevelFileInvalid =
    "\nERROR: Could not load level file %s. The file located at %s does not appear to be valid.\n";
inline constexpr const char* kNoValidDevices = "\nERROR: Level doesn't contain valid devices.";
inline constexpr const char* kLineEnd = "\n";

// Engine log: our own guards against records that would otherwise divide by zero or crash.
inline constexpr const char* kDeviceRatioInvalid = "WARNING: device %gx%g has no positive \"ratio\"; using 1";
inline constexpr const char* kDeviceRecordNotDictionary =
    "WARNING: device entry %zu is not a dictionary; skipped";
inline constexpr const char* kAssetNodeLimit =
    "WARNING: the assets of scene %s have built %d nodes, the most allowed; further asset nodes skipped";
inline constexpr const char* kBoundariesWithoutGameWorld =
    "WARNING: scene %s has physics boundaries but no game-world node; boundaries skipped";

} // namespace LHMessages
