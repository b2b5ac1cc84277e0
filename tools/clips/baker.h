#pragma once

#include <vector>

#include "clips/script.h"
#include "engine/animation/clip_file.h"

namespace zv::clips {

/// Solves a script frame by frame and keeps as few samples as its motion needs.
NamedClip Bake(const Source& source, const Script& script);

/// Every clip of the source. Throws "FILE:LINE: message" at the first mistake, in an unused pose too.
std::vector<NamedClip> BakeAll(const Source& source);

}  // namespace zv::clips
