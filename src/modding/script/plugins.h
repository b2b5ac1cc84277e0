#pragma once

#include <string>
#include <string_view>

namespace zv {

/// The one C function through which the game enters a player's plug-in. It is given the type and operation that the
/// script names and the whole script line, and answers 0 when the operation ran; anything else fails the line.
using PluginEntry = int (*)(const char* type, const char* operation, const char* line);
inline constexpr const char* kPluginEntry = "zelvire_plugin_call";
inline constexpr std::string_view kPluginFolder = "PoseMode/Plugins/";

/// Whether a plug-in name is a shared library directly inside the plug-in folder: a plain file name, no folder.
bool IsPluginName(std::string_view name);
/// Loads the plug-in of that name from the player's plug-in folder and calls it; false if the name is no plug-in's,
/// the file can't be loaded or has no entry, or the operation failed.
bool CallPlugin(std::string_view name, const std::string& type, const std::string& operation, const std::string& line);

}  // namespace zv
