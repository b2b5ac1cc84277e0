#pragma once

#include "engine/core/math.h"
#include "engine/physics/fwd.h"
#include "engine/scene/fwd.h"
#include "engine/scene/ref.h"
#include "player/fwd.h"

namespace zv {

struct PromptSetup {
    /// The buttons' first texts, without their leading blanks. A button with none does not exist.
    const char* A = nullptr;
    const char* B = nullptr;
    const char* X = nullptr;
    const char* Y = nullptr;
    /// Where the first button floats, from the node; the others stack below it.
    Vec3 Offset{0, 0, 0};
    /// How near she must stand to use it, measured from her feet to the node.
    float Reach = 1.5f;
    /// What her line of sight must hit. Without one, the prompt needs only a clear line to its buttons.
    Ref<Collider> Sight;
    bool Suspicious = false;
    bool Noisy = false;
};

/// `AddPrompt(node, {.A = "Open", .Offset = {0, 1, 0}})`. It works on templates too.
PromptScript& AddPrompt(Node& node, const PromptSetup& setup);

}  // namespace zv
