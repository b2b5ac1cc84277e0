#include "engine/storage/files.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/diagnostics.h"
#include "engine/core/text.h"

namespace zv {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path draft = path.string() + ".writing";
    std::ofstream file(draft, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    if (file) fs::rename(draft, path, error);
    if (file && !error) return;
    fs::remove(draft, error);
    throw Error("{} could not be written", path.string());
}

std::optional<std::string> ConfinedPath(std::string_view path) {
    constexpr std::string_view kScheme = "file://";
    if (ToLower(path.substr(0, kScheme.size())) == kScheme) path.remove_prefix(kScheme.size());
    std::string slashed(path);
    std::ranges::replace(slashed, '\\', '/');

    std::string clean;
    for (const std::string& name : Split(slashed, '/')) {
        if (name == ".." || name.find('\0') != std::string::npos) return std::nullopt;
        if (name.empty() || name == ".") continue;
        clean += (clean.empty() ? "" : "/") + name;
    }
    return clean;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "zelvire-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw Error("A temporary folder could not be made.");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace zv
