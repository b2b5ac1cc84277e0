#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// The kitten behind the school, which keeps an eye on her.
class KittenScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    /// What the head looks at.
    WIRED(Node, Target);
    WIRED(Node, Head);

    void LateUpdate() override;
};

}  // namespace zv
