#pragma once

#include <filesystem>
#include <string>

namespace zv {

/// A code module loaded from a file. Loaded modules stay loaded for the rest of the run: code they handed out may
/// still be running.
class SharedLibrary {
public:
    /// Nothing if the file is not a shared library that can be loaded; `error` says why.
    static SharedLibrary* Open(const std::filesystem::path& file, std::string& error);
    /// The address of an exported symbol, or null.
    void* Symbol(const char* name) const;

private:
    explicit SharedLibrary(void* handle) : handle_(handle) {}
    void* handle_;
};

}  // namespace zv
