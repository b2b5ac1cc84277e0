#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "school/fwd.h"

namespace zv {

/// At this reputation or below, the day is over.
inline constexpr float kRuinedReputation = -100;

/// Her standing at school, the changes not yet folded into it, and the meter that shows both.
class ReputationScript : public Behaviour {
public:
    WIRED(StudentManagerScript, StudentManager);
    WIRED(PortalScript, Portal);
    WIRED(ClockScript, Clock);
    WIRED(Node, CurrentRepMarker);
    WIRED(Node, PendingRepMarker);
    WIRED(Label, PendingRepLabel);
    WIRED(Node, FlowerVase);
    WIRED(Node, Grafitti);

    float Reputation = 0;
    float PendingRep = 0;
    /// The folds done, plus 1.
    int CheckedRep = 1;
    /// The folds that have come due, plus 1.
    int Phase = 1;
    bool MissionMode = false;

    void Start() override;
    void Update() override;

    /// Folds the pending change in.
    void UpdateRep();
    /// Shows the signs of bullying on the rival's desk.
    void Bully();

private:
    void ShowMeter();

    float shown_pending_ = 0;
};

}  // namespace zv
