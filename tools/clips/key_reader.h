#pragma once

#include "clips/key.h"
#include "clips/source.h"

namespace zv::clips {

/// Applies the rest of a line (dials, hand turns, named poses, node moves, an ease) to a key.
void ReadSettings(const Source& source, Cursor& words, bool mirrored, Key& key);

/// The one to three numbers after a dial's word; those left out are 0.
Vec3 ReadNumbers(Cursor& words, std::string_view owner, int least, int most);

}  // namespace zv::clips
