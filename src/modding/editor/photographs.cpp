/*
 * Finds a free screenshot name by testing numbers upwards from 0, so with shots 0 and 2 present
 * the next is 1.
 */
#include "modding/editor/photographs.h"

#include <fmt/format.h>

#include "engine/render/screen.h"
#include "engine/storage/assets.h"

namespace zv {
namespace {

constexpr std::string_view kPhotographs = "Photographs";

}  // namespace

std::optional<std::string> NextPoseModeShot(int& number) {
    if (!Assets::MakeFolder(kPhotographs)) return std::nullopt;
    // The caller's variable does the counting, so it holds the chosen number on return.
    for (number = 0;; ++number) {
        std::string path = fmt::format("{}/PoseMode_{}.png", kPhotographs, number);
        if (!Assets::Exists(path) && !Screen::IsCapturing(path)) return path;
    }
}

}  // namespace zv
