#pragma once

#include "crime/fwd.h"
#include "engine/core/array.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// The gaming club's computers: a member plays one game a day, which grants her a bonus until the day ends.
class ComputerGamesScript : public Behaviour {
public:
    static constexpr int kComputers = 8;
    /// Computer 1 asks which subject to train.
    static constexpr int kSubjectComputer = 1, kSubjects = 4;

    /// By game id, from 1.
    Array<Ref<PromptScript>> ComputerGames;
    Array<Ref<Collider>> Chairs;
    WIRED(StudentManagerScript, StudentManager);
    WIRED(InputManagerScript, InputManager);
    WIRED(PromptBarScript, PromptBar);
    WIRED(ZelvireScript, Zelvire);
    Ref<PoisonScript> Poison;
    Quat targetRotation = kNoRotation;
    WIRED(Node, GameWindow);
    WIRED(Node, MainCamera);
    WIRED(Node, Highlight);
    /// Floats over her head once she has played; its parent is shown and hidden.
    WIRED(Label, PowerUp);
    bool ShowWindow = false, Gaming = false;
    float Timer = 0;
    int Subject = 1, GameID = 0, ID = 1;
    Color OriginalColor{};

    void Start() override;
    void Update() override;

    void EnableGames();
    void DisableGames();
    void DeactivateAllBenefits();
    void ActivateBenefit();
    void DeactivateBenefit();
    void PlayGames();
    void EnableChairs();
    void DisableChairs();
    void UpdateHighlight();

private:
    void UpdateWindow();
    void UpdatePlay();
    void UpdateStarting();
    void UpdatePowerUp();
    /// Stores the bonus of `GameID` and `Subject`, and lets those who read it know.
    void SetBenefit(int value);
};

}  // namespace zv
