#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

class ChallengeScript;
class SelectiveGrayscale;
class Vignette;

/// Stands between two days: it shows the week and the school's mood, and turns the page.
class CalendarScript : public Behaviour {
public:
    WIRED(SelectiveGrayscale, GrayscaleEffect);
    WIRED(ChallengeScript, Challenge);
    WIRED(Vignette, Vignette);
    WIRED(Label, AtmosphereLabel);
    WIRED(Panel, ChallengePanel);
    WIRED(Panel, CalendarPanel);
    WIRED(Sprite, Darkness);
    WIRED(Picture, Cloud);
    WIRED(Picture, Sun);
    WIRED(Node, Highlight);
    WIRED(Node, Continue);

    bool Incremented = false;
    bool LoveSick = false;
    bool FadeOut = false;
    bool Switch = false;
    bool Reset = false;
    float Timer = 0;

    void LoveSickCheck();

    void Start() override;
    void Update() override;

private:
    void ShowAtmosphere();
    void TurnDay();
    void ReadButtons();
    void Leave();
};

}  // namespace zv
