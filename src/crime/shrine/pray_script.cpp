/*
 * Runs the shrine's window of favours: a prompt opens it, the cursor picks a row, and the row acts
 * on sanity, blood, weapons or one of the two test victims. Update works in a fixed order: the
 * count of dead victims, the refresh of a student summoned the frame before, the two prompts, the
 * menu, and last the window's scale. Show tells whether the menu takes input; the window node
 * stays active a little longer so that it can shrink. StudentID names the victim whom the
 * summoning row will replace.
 */
#include "crime/shrine/pray_script.h"

#include <algorithm>
#include <utility>

#include "crime/police/police_script.h"
#include "engine/render/image_effects.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_menu_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_methods.h"
#include "state/globals/game_globals.h"
#include "state/globals/mission_mode_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

constexpr float kPurifiedSanity = 100, kSanityLoss = 50;
constexpr int kTurtleVisits = 9;
constexpr float kHighlightTop = 200, kRowStep = 50, kClosedScale = 0.1f;

}  // namespace

void PrayScript::Start() {
    DimVictimRow(StudentGlobals::GetStudentDead(kFemaleVictim));
    PrayWindow->SetLocalScale(0);
    // In either of these modes both prompts go and the component turns itself off, so the window
    // stays at scale 0.
    if (MissionModeGlobals::MissionMode || GameGlobals::LoveSick) {
        GenderPrompt->GetNode().SetActive(false);
        SetEnabled(false);
        Prompt->Withdraw();
    }
}

void PrayScript::Update() {
    KeepVictimLedger(kFemaleVictim, FemaleVictimChecked);
    KeepVictimLedger(kMaleVictim, MaleVictimChecked);
    // Summon runs further down in Update, so this refresh comes one frame after the spawn. It
    // stands above SwitchVictim because a switch changes StudentID, and the refresh would then go
    // to the other victim.
    if (JustSummoned) {
        StudentManager->UpdateMe(StudentID);
        JustSummoned = false;
    }
    if (GenderPrompt->Fired()) SwitchVictim();
    if (Prompt->Fired()) Open();
    if (Show) UpdateMenu();
    ScaleWindow();
}

// `checked` remembers that this victim is already in the count, so a body that lies there for many
// frames adds 1 once. It is taken off again when the slot is found empty.
void PrayScript::KeepVictimLedger(int id, bool& checked) {
    const Ref<StudentScript>& victim = StudentManager->Students[id];
    if (checked && !victim) {
        checked = false;
        --Victims;
    } else if (!checked && victim && !Facet<StudentMethods>(victim).Alive()) {
        checked = true;
        ++Victims;
    }
}

void PrayScript::SwitchVictim() {
    SpawnMale = !SpawnMale;
    StudentID = SpawnMale ? kMaleVictim : kFemaleVictim;
    DimVictimRow(StudentGlobals::GetStudentDead(StudentID));
    GenderPrompt->SetLabel(kPromptA, SpawnMale ? "     Male Victim" : "     Female Victim");
}

void PrayScript::Open() {
    ZelvireScript& zelvire = *Zelvire;
    Facet<ZelvireHands>(zelvire).TargetStudent = nullptr;
    Facet<ZelvireScreen>(zelvire).ShoulderCamera->Partner = Student;
    StudentManager->DisablePrompts();
    PrayWindow->SetActive(true);
    Show = true;
    Facet<ZelvireScreen>(zelvire).ShoulderCamera->OverShoulder = true;
    Facet<ZelvireScreen>(zelvire).WeaponMenu->Show = Facet<ZelvireScreen>(zelvire).WeaponMenu->KeyboardShow = false;
    Facet<ZelvireScreen>(zelvire).Obscurance->SetEnabled(false);
    Facet<ZelvireState>(zelvire).ZelvireVision = Facet<ZelvireActions>(zelvire).CanMove = false;
    Facet<ZelvireActions>(zelvire).Talking = true;
    PromptBar->Open({.A = "Accept", .UpDown = "Choose"});
    // One victim who is present but inactive is enough to dim the row, whichever of the two is
    // selected. An empty slot does not dim it.
    for (const int id : {kMaleVictim, kFemaleVictim}) {
        const Ref<StudentScript>& victim = StudentManager->Students[id];
        if (victim && !Facet<Behaviour>(victim).GetNode().IsActiveSelf()) DimVictimRow(true);
    }
}

void PrayScript::UpdateMenu() {
    // The players' editor keeps the cursor at 0 while it borrows the window, wherever she is: she is not praying then.
    if (Selected == 0) return;
    Facet<Behaviour>(Zelvire).GetNode().EaseToFace(GetNode().Position());
    // Up from row 1 gives 0 and down from row 7 gives 8. UpdateHighlight hands both to WrapCursor
    // at once, since a 0 left in Selected would stop the menu at the check above.
    if (InputManager->TappedUp) Selected = Selected == kLeave ? kPurify : Selected - 1;
    if (InputManager->TappedDown) Selected = Selected == kPurify ? kLeave : Selected + 1;
    UpdateHighlight();
    if (Input::Pressed(Button::A)) Choose();
}

// Carries out the row under the cursor and then shuts the window, so one opening grants at most
// one favour. A refused summons is the exception: it returns early and leaves the window open.
// kLeave has no case of its own and merely reaches Exit.
void PrayScript::Choose() {
    ZelvireScript& zelvire = *Zelvire;
    switch (static_cast<Row>(Selected)) {
        case kSanityAnims: {
            bool& on = Facet<ZelvireState>(zelvire).SanityBased;
            on = !on;
            // The label names what the next press will do, not the present state.
            SanityLabel->Text = on ? "Disable Sanity Anims" : "Enable Sanity Anims";
            break;
        }
        case kLoseSanity:
            Facet<ZelvireMethods>(zelvire).SetSanity(Facet<ZelvireMethods>(zelvire).Sanity() - kSanityLoss);
            break;
        case kSummon:
            if (VictimLabel->Alpha() != 1 || StudentManager->NPCsSpawned < StudentManager->NPCsTotal) return;
            Summon();
            break;
        case kWeapons:
            SpawnWeapons();
            break;
        case kPurify:
            Purify();
            break;
        default:
            break;
    }
    Exit();
}

// Only the replaced victim's body leaves the police's ledger, and only while it is counted there: the other test
// victim may still lie where she fell, and a body already disposed of was uncounted when it went.
void PrayScript::Summon() {
    bool& checked = StudentID == kMaleVictim ? MaleVictimChecked : FemaleVictimChecked;
    // Uncounted by hand, because KeepVictimLedger takes a victim off only when it finds the slot
    // empty, and by the next Update the replacement fills it. Left checked, the count would stay
    // one too high.
    if (std::exchange(checked, false)) --Victims;
    Ref<StudentScript>& slot = StudentManager->Students[StudentID];
    if (slot) {
        if (const Ref<RagdollScript>& body = Facet<StudentBody>(slot).Ragdoll) Police->RemoveCorpse(body);
        Facet<Behaviour>(slot).GetNode().Destroy();
    }
    // Emptied first, so that the test after the spawn can tell whether a new student arrived.
    slot = nullptr;

    // As with the slave, the new student's day begins from where she appears.
    Ref<Node>& spawn = StudentManager->SpawnPositions[StudentID];
    // The summoning spot stays in the table once the student has appeared; the usual one comes
    // back only if the slot is still empty.
    const Ref<Node> usual = std::exchange(spawn, SummonSpot);
    StudentManager->ForceSpawn = true;
    StudentManager->SpawnStudent(StudentID);
    if (!slot) spawn = usual;
    JustSummoned = true;
}

void PrayScript::SpawnWeapons() {
    const auto& held = Facet<ZelvireHands>(Zelvire).Weapon;
    // Stops at the shorter array: with 5 weapon entries and 4 spots, indices 1 to 3 are handled. A
    // missing weapon is passed over, but the spot paired with a weapon must be set, as it is read
    // without a test.
    for (int i = 1; i < Weapon.Size() && i < WeaponSpot.Size(); ++i) {
        if (!Weapon[i] || std::find(held.begin(), held.end(), Weapon[i]) != held.end()) continue;
        Weapon[i]->GetNode().SetPosition(WeaponSpot[i]->Position()).SetRotation(WeaponSpot[i]->Rotation());
    }
}

void PrayScript::Purify() {
    Police->BloodyClothing = 0;
    Facet<ZelvireMethods>(Zelvire).SetBloodiness(0);
    Facet<ZelvireMethods>(Zelvire).SetSanity(kPurifiedSanity);
    WeaponManager->CleanWeapons();
}

void PrayScript::Exit() {
    Selected = 1;
    UpdateHighlight();
    Facet<ZelvireScreen>(Zelvire).ShoulderCamera->OverShoulder = false;
    StudentManager->EnablePrompts();
    Facet<ZelvireHands>(Zelvire).TargetStudent = nullptr;
    PromptBar->Close();
    Show = false;
    // Tested before Uses goes up: at the tenth exit it still holds 9, and the turtle appears.
    if (Uses >= kTurtleVisits) FemaleTurtle->SetActive(true);
    ++Uses;
}

// Keeps running after Exit, which only clears Show. At a scale of 0.1 or less the window is set to
// exactly 0 and turned off, which ends the easing until Open makes it active again.
void PrayScript::ScaleWindow() {
    if (Show) {
        PrayWindow->EaseLocalScale(kOne);
    } else if (PrayWindow->IsActiveSelf()) {
        PrayWindow->EaseLocalScale(kZero);
        if (PrayWindow->LocalScale().x <= kClosedScale) PrayWindow->SetLocalScale(0).SetActive(false);
    }
}

void PrayScript::UpdateHighlight() {
    Selected = WrapCursor(Selected, kSanityAnims, kLeave);
    // Row 1 lies at 200 - 50 * 1 = 150 and row 7 at -150.
    Highlight->SetLocalY(kHighlightTop - kRowStep * Selected);
}

// The alpha is also the gate: Choose reads it back and lets a summons through only at exactly 1.
void PrayScript::DimVictimRow(bool dimmed) {
    VictimLabel->SetAlpha(dimmed ? kDimmed : 1);
}

}  // namespace zv
