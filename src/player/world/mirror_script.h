#pragma once

#include <string>

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// A mirror, at which she tries out the ways she can stand.
class MirrorScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);
    Array<std::string> Idles;
    int ID = 0;

    void Update() override;
};

}  // namespace zv
