#pragma once

#include "engine/audio/fwd.h"
#include "engine/core/color.h"
#include "engine/scene/fwd.h"

namespace zv {

class SchoolDay;

inline constexpr Color kNightInk = Color::Hex(0x14151F);

/// Ears too high up to hear the school, which take over while `parent` is shown.
AudioListener& AddDistantEars(Node& parent);
/// The hidden "HeartbrokenCamera" with its screen and menu.
void AddGameOverScreen(SchoolDay& day);

}  // namespace zv
