#pragma once

#include <filesystem>
#include <string>

namespace zv {

/// The network name of this machine, or empty if it has none.
std::string MachineName();
/// The folder that the running program lies in.
std::filesystem::path ProgramFolder();

}  // namespace zv
