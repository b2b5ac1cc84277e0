#pragma once

#include <bitset>
#include <optional>
#include <string_view>

#include "content/figures/skeleton.h"

namespace zv::clips {

/// The bones that a word after `only` stands for: a group such as "rarm" or "face", or one bone by name.
std::optional<std::bitset<kBoneCount>> BoneGroup(std::string_view name);

}  // namespace zv::clips
