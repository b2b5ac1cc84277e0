#pragma once

#include "engine/scene/fwd.h"
#include "player/fwd.h"

namespace zv {

class BlowtorchScript;

// Things to carry that the school has in one place and the broker can drop in another.

/// Bleach, which makes a bucket's water clean blood.
PickUpScript& MakeBleach(Node& node, bool falls = false);
/// Petrol, for a fire.
PickUpScript& MakeJerryCan(Node& node, bool falls = false);
/// A blowtorch, with which she stops a corpse bleeding or heats a blade.
BlowtorchScript& MakeBlowtorch(Node& node, ZelvireScript& zelvire);

}  // namespace zv
