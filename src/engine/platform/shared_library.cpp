/*
 * Loads code modules and keeps each opened one in a map that lasts until the program exits, so
 * opening the same path again returns the same object. Failures are not kept.
 */
#include "engine/platform/shared_library.h"

#include <dlfcn.h>

#include <map>
#include <memory>

namespace zv {

SharedLibrary* SharedLibrary::Open(const std::filesystem::path& file, std::string& error) {
    static std::map<std::filesystem::path, std::unique_ptr<SharedLibrary>> opened;
    if (const auto found = opened.find(file); found != opened.end()) return found->second.get();
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Reading the message clears it, so it is fetched only once.
        const char* why = dlerror();
        error = why ? why : "it can't be loaded";
        return nullptr;
    }
    return opened.emplace(file, std::unique_ptr<SharedLibrary>(new SharedLibrary(handle))).first->second.get();
}

void* SharedLibrary::Symbol(const char* name) const {
    return dlsym(handle_, name);
}

}  // namespace zv
