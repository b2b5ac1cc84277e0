#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"

namespace zv {

/// The sign that shows while anyone who saw her would be alarmed.
class CautionScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(Sprite, Sprite);

    void Start() override;
    void Update() override;
};

}  // namespace zv
