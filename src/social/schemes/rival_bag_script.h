#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "social/fwd.h"

namespace zv {

/// The rival's bag at her desk: A plants the cigarettes, B the ring, but not while a lesson is on.
class RivalBagScript : public Behaviour {
public:
    WIRED(SchemesScript, Schemes);
    WIRED(ClockScript, Clock);
    WIRED(PromptScript, Prompt);

    void Update() override;

private:
    void Plant(int button, int scheme, int stage);
};

}  // namespace zv
