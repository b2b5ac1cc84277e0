#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"

namespace zv {

/// The library's study table, where she can tutor the suitor once a day.
class SuitorBoostScript : public Behaviour {
public:
    /// The values of `Phase`.
    enum Phases { kSittingDown = 1, kStudying, kClosing, kGettingUp, kDone };

    WIRED(PromptBarScript, PromptBar);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    WIRED(Sprite, Darkness);
    WIRED(Node, ZelvireSitSpot);
    WIRED(Node, SuitorSitSpot);
    WIRED(Node, ZelvireChair);
    WIRED(Node, SuitorChair);
    WIRED(Node, ZelvireSpot);
    WIRED(Node, SuitorSpot);
    WIRED(Node, LookTarget);
    WIRED(Node, TextBox);

    bool Boosting = false, FadeOut = false;
    float Timer = 0;
    int Phase = kSittingDown;

    void Update() override;
    void LateUpdate() override;

private:
    void Begin();
    void Seat(bool seated);
    void RunPhase();
    void Finish();
};

}  // namespace zv
