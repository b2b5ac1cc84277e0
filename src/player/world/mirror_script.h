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
    /// The last pose it steps to; the delinquents' rap raises it.
    int Limit = 0;

    void Start() override;
    void Update() override;
};

}  // namespace zv
