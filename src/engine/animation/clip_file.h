#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace zv {

/// A clip with every name it goes by.
struct NamedClip {
    std::vector<std::string> Names;
    Clip Motion;
};

/// The baked form of a set of clips: little more than their memory, so that loading is a copy.
std::string EncodeClips(std::span<const NamedClip> clips);
/// Throws if the bytes are not a whole clip file.
std::vector<NamedClip> DecodeClips(std::string_view bytes);

}  // namespace zv
