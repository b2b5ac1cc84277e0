#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/array.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// The room in which she can kidnap, and the checklist of what that takes.
class TranqDetectorScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(DoorScript, Door);
    WIRED(Panel, Checklist);
    WIRED(Collider, MyCollider);
    WIRED(Label, KidnappingLabel);
    Ref<Sprite> TranquilizerIcon, FollowerIcon, BiologyIcon, SyringeIcon, DoorIcon;
    bool StopChecking = false;
    Array<AudioClip> TranqClips;

    void Start() override;
    void Update() override;
    /// Turns the attack that is beginning into a tranquillising jab, if all is ready.
    void TranqCheck();

    static constexpr std::string_view kTitle = "Kidnapping Checklist";

private:
    bool IsSheInside() const;
    void TickOff();
};

/// The vial that she must steal first.
class TranquilizerScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);

    void Update() override;
};

}  // namespace zv
