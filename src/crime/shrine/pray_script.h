#pragma once

#include "crime/fwd.h"
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class InputManagerScript;
class Label;

/// The hidden shrine: a small window of favours for the protagonist. After ten visits a turtle sits beside it.
class PrayScript : public Behaviour {
public:
    /// The rows of the window; row 6 is a gap that the cursor steps over.
    enum Row { kSanityAnims = 1, kLoseSanity, kSummon, kWeapons, kPurify, kGap, kLeave };
    /// The two test victims.
    static constexpr int kMaleVictim = 15, kFemaleVictim = 16;

    WIRED(StudentManagerScript, StudentManager);
    WIRED(WeaponManagerScript, WeaponManager);
    WIRED(InputManagerScript, InputManager);
    WIRED(PromptBarScript, PromptBar);
    /// What the camera looks at while the window is open. The shrine is no student, so this is a spot of its own.
    WIRED(Node, Student);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PoliceScript, Police);
    WIRED(Label, SanityLabel);
    WIRED(Label, VictimLabel);
    WIRED(PromptScript, GenderPrompt);
    WIRED(PromptScript, Prompt);
    WIRED(Node, PrayWindow);
    WIRED(Node, SummonSpot);
    WIRED(Node, Highlight);
    /// Index 0 is not used.
    Array<Ref<Node>> WeaponSpot;
    Array<Ref<WeaponScript>> Weapon;
    WIRED(Node, FemaleTurtle);

    int StudentID = kFemaleVictim;
    int Selected = 1;
    int Victims = 0;
    int Uses = 0;
    bool FemaleVictimChecked = false, MaleVictimChecked = false;
    bool JustSummoned = false, SpawnMale = false, Show = false;

    /// Moves the shrine's weapons that she isn't holding to their spots.
    void SpawnWeapons();
    /// Shuts the window and counts the visit.
    void Exit();

    void Start() override;
    void Update() override;

private:
    void KeepVictimLedger(int id, bool& checked);
    void SwitchVictim();
    void Open();
    void UpdateMenu();
    void Choose();
    void Summon();
    void Purify();
    void ScaleWindow();
    void UpdateHighlight();
    void DimVictimRow(bool dimmed);
};

}  // namespace zv
