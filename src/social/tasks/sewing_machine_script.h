#pragma once

#include "engine/audio/fwd.h"
#include "engine/core/math.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// Where she alters a clean uniform for the puppet show.
class SewingMachineScript : public Behaviour {
public:
    WIRED(StudentManagerScript, StudentManager);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    /// The table that the machine stands on, which she turns to.
    WIRED(Node, Table);
    WIRED(Collider, Chair);
    WIRED(AudioSource, Sound);
    Quat targetRotation{1, 0, 0, 0};
    /// The uniform she is sewing.
    Ref<PickUpScript> Uniform;
    /// She gets up from the chair.
    bool MoveAway = false;
    bool Sewing = false;
    float Timer = 0;

    void Start() override;
    void Update() override;

private:
    bool CarriesCleanUniform() const;
    void StartSewing();
    void UpdateSewing();
    void FinishUniform();
    void SwitchOff();
};

}  // namespace zv
