/*
 * Asks the system for the host name and, through Linux's /proc, for the running program's path.
 */
#include "engine/platform/machine.h"

#include <unistd.h>

#include <array>

namespace zv {

std::string MachineName() {
    std::array<char, 256> name{};
    if (gethostname(name.data(), name.size() - 1) != 0) return {};
    return name.data();
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace zv
