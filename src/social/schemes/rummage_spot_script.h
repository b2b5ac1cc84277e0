#pragma once

#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "social/fwd.h"

namespace zv {

class DoorGapScript;

/// A place that she can search. It is loud: while she searches anywhere, every spot raises a silent alarm around it.
/// Spot 1 holds the answer sheet.
class RummageSpotScript : public Behaviour {
public:
    static constexpr int kAnswerSheetSpot = 1;

    WIRED(Node, AlarmDisc);
    Ref<DoorGapScript> DoorGap;
    WIRED(SchemesScript, Schemes);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    WIRED(ClockScript, Clock);
    /// Where she stands to search.
    WIRED(Node, Target);
    int Phase = 0;
    int ID = 0;

    void Start() override;
    void Update() override;
    /// Her search has ended here.
    void GetReward();

private:
    void BeginSearch();
    void MakeNoise();
};

}  // namespace zv
