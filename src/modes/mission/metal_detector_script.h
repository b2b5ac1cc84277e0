#pragma once

#include "engine/audio/fwd.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "modes/mission/fwd.h"
#include "player/fwd.h"
#include "player/weapons/weapon_ids.h"

namespace zv {

/// A gate that ends the mission when she carries metal through it, until the one tool that opens its panel has
/// switched it off.
class MetalDetectorScript : public Behaviour {
public:
    /// The weapon that can switch a gate off.
    static constexpr int kSwitchOffWeapon = kScrewdriverID;

    WIRED(MissionModeScript, MissionMode);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    WIRED(Collider, MyCollider);
    WIRED(AudioSource, MyAudio);

    void Update() override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace zv
