/*
 * Judges a name by its text alone, without asking the file system: "a/../b" and "c:x" count as
 * climbing out, "a..b" does not.
 */
#include "modding/editor/folder_names.h"

#include <algorithm>

namespace zv::editor {

bool ClimbsOut(std::string_view name) {
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..") return true;
        // After the last part this passes the end of the name, which stops the loop.
        start = end + 1;
    }
    return name.find(':') != std::string_view::npos;
}

bool StaysBelow(std::string_view name) {
    return !name.empty() && name.front() != '/' && name.front() != '\\' && !ClimbsOut(name);
}

}  // namespace zv::editor
