/*
 * Reads and replaces whole files, and keeps paths below a chosen folder. Both writers end in
 * WriteBeside, which fills a draft next to the target and renames it into place; WriteFileBelow
 * first lets MakeFoldersBelow go down from the root one folder at a time. The functions that take
 * a root expect a clean relative path, such as ConfinedPath returns. Reading and checking report
 * failure by their result, writing by throwing Error.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/core/diagnostics.h"
#include "engine/core/text.h"

namespace zv {

namespace fs = std::filesystem;

namespace {

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        // A failed open leaves a negative number, and then there is nothing to close.
        if (descriptor_ >= 0) close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

// One write may take fewer bytes than it was given: if 4,096 of 10,000 are taken, the next call
// begins at byte 4,096. A signal only means another try, and a result of zero counts as failure so
// that the loop can't spin for ever.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

/// Writes a new draft and renames it over the target. The folder must already be there.
void WriteBeside(const fs::path& path, std::string_view bytes) {
    // In the same folder, the draft shares the target's file system, which a rename in one step
    // requires.
    const fs::path draft = path.string() + ".writing";
    std::error_code error;
    // A draft left by a killed process, or a link put there, goes; the link's target is untouched.
    fs::remove(draft, error);
    // O_EXCL makes this fail if something has taken the name again since the removal, even a link.
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0) throw Error("{} could not be written", path.string());
    const bool wrote = WriteAll(file, bytes);
    // The close comes first in the condition so that it happens after a failed write too. It can
    // itself report a write error, which then stops the rename.
    const bool written = close(file) == 0 && wrote;
    if (written) fs::rename(draft, path, error);
    if (written && !error) return;
    fs::remove(draft, error);
    throw Error("{} could not be written", path.string());
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, uintmax_t largest) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    // Type and size are asked of the open descriptor, not of the path, so they belong to the very
    // file that is read below.
    if (file.Get() < 0 || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    if (uintmax_t(status.st_size) > largest) return std::nullopt;
    std::string bytes(status.st_size, '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = read(file.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        // An end before the expected size means that the file has shrunk; nothing is returned
        // rather than a string with zeros at its end.
        if (got <= 0) return std::nullopt;
        done += got;
    }
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    WriteBeside(path, bytes);
}

bool IsLink(const fs::path& path) {
    std::error_code ignored;
    // symlink_status looks at the link itself, where status would follow it. A missing path is no
    // link.
    return fs::is_symlink(fs::symlink_status(path, ignored));
}

bool PassesALink(const fs::path& root, std::string_view inside) {
    fs::path at = root;
    for (const std::string& name : Split(std::string(inside), '/')) {
        if (name.empty()) continue;
        at /= name;
        if (IsLink(at)) return true;
    }
    return false;
}

bool MakeFoldersBelow(const fs::path& root, std::string_view inside) {
    fs::path at = root;
    for (const std::string& name : Split(std::string(inside), '/')) {
        if (name.empty()) continue;
        at /= name;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(at, error);
        if (fs::is_directory(status)) continue;
        // A link counts as existing but not as a directory, even if it points to one, so it ends
        // the walk here, as a plain file does.
        if (fs::exists(status) || !fs::create_directory(at, error) || error) return false;
    }
    return true;
}

void WriteFileBelow(const fs::path& root, std::string_view inside, std::string_view bytes) {
    const fs::path target = root / inside;
    const std::string folder = fs::path(inside).parent_path().string();
    // A link at the target itself is only replaced.
    if (!MakeFoldersBelow(root, folder)) {
        throw Error("{} could not be written: the way there passes a link", target.string());
    }
    WriteBeside(target, bytes);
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

TemporaryFolder::TemporaryFolder(std::string_view prefix) {
    std::string pattern = (fs::temp_directory_path() / fmt::format("{}XXXXXX", prefix)).string();
    // mkdtemp writes the name it chose over the six X's, so afterwards the pattern is the real
    // path.
    if (!mkdtemp(pattern.data())) throw Error("A temporary folder could not be made.");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error is ignored because a destructor must not throw.
    fs::remove_all(path_, ignored);
}

}  // namespace zv
