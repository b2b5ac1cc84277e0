#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// Her own shoe locker, which she can use only in uniform.
class ZelvireShoeLockerScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);

    void Update() override;
};

}  // namespace zv
