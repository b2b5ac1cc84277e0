#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zv {

/// Files in the player's data folder. Failures, and paths that would leave the folder, throw.
class UserFiles {
public:
    static std::filesystem::path PathOf(std::string_view path);
    static bool Exists(std::string_view path);
    static std::string Read(std::string_view path);
    /// Makes the folders it needs; a failure leaves the old file.
    static void Write(std::string_view path, std::string_view bytes);
    /// An absent file is no failure.
    static void Delete(std::string_view path);
};

}  // namespace zv
