#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"

namespace zv {

/// Five buttons to press in time, a second apart. Whoever begins it reads and clears `Success` or `Failure`.
class PickpocketMinigameScript : public Behaviour {
public:
    static constexpr int kPressesToWin = 5;

    WIRED(ZelvireScript, Zelvire);
    /// Where she stands meanwhile; without one she stays where she is.
    Ref<Node> PickpocketSpot;
    /// From index 1: A, B, X, Y.
    Array<Ref<Sprite>> ButtonPrompts;
    WIRED(Sprite, Circle);
    WIRED(Sprite, BG);
    WIRED(Sprite, ProgressBar);
    bool Failure = false, Success = false, Show = false;
    /// The button asked for, or 0.
    int ButtonID = 0;
    int Progress = 0;
    /// The key that is being played for, or 0.
    int ID = 0;
    float Timer = 0;

    void Start() override;
    void Update() override;
    void Lose();
    void End();

private:
    void ShowButton(int id);
    void ChooseButton();
    void ReadButtons();
};

}  // namespace zv
