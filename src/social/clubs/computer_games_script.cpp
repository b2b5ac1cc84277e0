/*
 * Takes a club member from a used computer prompt to the bonus her game earns. Computer 1 first
 * opens a window to ask for a subject, while the others start at once. `PlayGames` puts her into
 * play, `UpdatePlay` counts the time and grants the bonus, and `UpdatePowerUp` floats a label
 * before it switches the whole node off. `Gaming`, `Timer` and `GameID` carry the state between
 * these steps, and the loops in several methods share the field `ID`.
 */
#include "social/clubs/computer_games_script.h"

#include "crime/traps/poison_script.h"
#include "engine/animation/animation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/manager/student_manager_script.h"
#include "state/globals/class_globals.h"
#include "state/globals/club_globals.h"
#include "state/globals/player_globals.h"

namespace zv {
namespace {

// Both limits are measured on the one `Timer`, which isn't reset in between: play ends after 5
// seconds and the label goes after 6, so it shows for about one.
constexpr float kPlaySeconds = 5, kPowerUpSeconds = 6;
constexpr float kShutScale = 0.1f;
constexpr float kTurnRate = 10;
/// Where she sits at any of the computers: all the chairs stand in a row along z.
constexpr float kSeatX = -25.155f;
constexpr float kSeatedRadius = 0.1f, kStandingRadius = 0.2f;
constexpr float kHighlightTop = 200, kHighlightStep = 100;
constexpr std::string_view kPlayingClip = "f02_playingGames_01";

/// Computer 1's subjects, then computers 2 to 8.
constexpr const Stored<int>* kSubjectBonuses[] = {&ClassGlobals::BiologyBonus, &ClassGlobals::ChemistryBonus,
                                                  &ClassGlobals::LanguageBonus, &ClassGlobals::PsychologyBonus};
constexpr const Stored<int>* kComputerBonuses[] = {&ClassGlobals::PhysicalBonus,      &PlayerGlobals::CharismaBonus,
                                                   &PlayerGlobals::NumbnessBonus,     &PlayerGlobals::SocialBonus,
                                                   &PlayerGlobals::StealthBonus,      &PlayerGlobals::SpeedBonus,
                                                   &PlayerGlobals::EnlightenmentBonus};

const Stored<int>& BonusOf(int game, int subject) {
    // Subjects 1 to 4 map to entries 0 to 3, and computers 2 to 8 to entries 0 to 6 of the other
    // table. A `GameID` still at 0 would read before the start of that table.
    if (game == ComputerGamesScript::kSubjectComputer) return *kSubjectBonuses[subject - 1];
    return *kComputerBonuses[game - 2];
}

}  // namespace

void ComputerGamesScript::Start() {
    GameWindow->SetActive(false);
    // The bonuses are stored values, so whatever was left from earlier play is cleared before the
    // games are offered.
    DeactivateAllBenefits();
    OriginalColor = PowerUp->Tint;
    ClubGlobals::Club == ClubType::Gaming ? EnableGames() : DisableGames();
}

void ComputerGamesScript::Update() {
    UpdateWindow();
    if (Gaming) UpdatePlay();
    // Once a game has been played `Timer` stays above 5, so the prompts are no longer looked at.
    // That is what limits her to one game.
    if (!Gaming && Timer < kPlaySeconds) UpdateStarting();
    if (PowerUp->GetNode().IsActive()) UpdatePowerUp();
}

void ComputerGamesScript::UpdateWindow() {
    if (!ShowWindow) {
        if (GameWindow->LocalScale().x > kShutScale) {
            GameWindow->EaseLocalScale(kZero);
        } else {
            GameWindow->SetLocalScale(0);
            // The window is hidden only after it has shrunk, so that the closing can be seen.
            GameWindow->SetActive(false);
        }
        return;
    }
    GameWindow->EaseLocalScale(Vec3(1));
    if (InputManager->TappedUp) {
        --Subject;
        UpdateHighlight();
    }
    if (InputManager->TappedDown) {
        ++Subject;
        UpdateHighlight();
    }
    if (Input::Pressed(Button::A)) {
        ShowWindow = false;
        PlayGames();
        PromptBar->Close();
    } else if (Input::Pressed(Button::B)) {
        ShowWindow = false;
        // Backing out costs her nothing: `Timer` hasn't run yet and the prompt has been refilled,
        // so she can choose a computer again.
        Facet<ZelvireActions>(Zelvire).CanMove = true;
        PromptBar->Close();
    }
}

void ComputerGamesScript::UpdatePlay() {
    Node& her = Facet<Behaviour>(Zelvire).GetNode();
    Vec3 facing = ComputerGames[GameID]->GetNode().Position() - her.Position();
    // Levels the direction, so that she turns towards the computer without tilting.
    facing.y = 0;
    targetRotation = LookRotation(facing);
    // Covers a share of the remaining turn on each frame, about a sixth at 60 frames per second,
    // so the turn starts fast and settles gently.
    her.SetRotation(Slerp(her.Rotation(), targetRotation, kTurnRate * Time::Delta()));
    const Vec3 chair = Chairs[GameID]->GetNode().Position();
    Facet<ZelvireMethods>(Zelvire).MoveTowardsTarget({kSeatX, chair.y, chair.z});

    Timer += Time::Delta();
    if (Timer <= kPlaySeconds) return;
    PowerUp->GetNode().Parent()->SetActive(true);
    // Undoes what `PlayGames` set: the radius, her movement and, further down, the chairs.
    Facet<ZelvireRig>(Zelvire).MyController->SetRadius(kStandingRadius);
    Facet<ZelvireActions>(Zelvire).CanMove = true;
    Facet<ZelvireMethods>(Zelvire).EmptyHands();
    Gaming = false;
    ActivateBenefit();
    EnableChairs();
}

void ComputerGamesScript::UpdateStarting() {
    for (ID = 1; ID < ComputerGames.Size(); ++ID) {
        PromptScript& computer = *ComputerGames[ID];
        if (!computer.IsEmptied()) continue;
        // Refilled at once, or the same use would be seen again on the next frame.
        computer.Refill();
        GameID = ID;
        if (ID != kSubjectComputer) {
            // `GameID` must be stored before this call, because `PlayGames` runs its own loops on
            // the shared `ID`. They leave it at the size of the array, so this loop ends as well.
            PlayGames();
            continue;
        }
        PromptBar->ClearButtons();
        PromptBar->Open({.A = "Confirm", .B = "Back", .UpDown = "Select"});
        Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade(Facet<ZelvireAnims>(Zelvire).IdleAnim);
        Facet<ZelvireActions>(Zelvire).CanMove = false;
        GameWindow->SetActive(true);
        ShowWindow = true;
    }
}

void ComputerGamesScript::UpdatePowerUp() {
    Timer += Time::Delta();
    Node& label = PowerUp->GetNode();
    label.SetLocalY(label.LocalPosition().y + Time::Delta());
    label.LookAt(MainCamera->Position());
    // `LookAt` leaves the text with its back to the camera, and the half turn makes it readable.
    label.SetRotation(label.Rotation() * Euler(0, 180, 0));
    if (PowerUp->Tint != kWhite) PowerUp->Tint = OriginalColor;
    if (Timer <= kPowerUpSeconds) return;
    label.Parent()->SetActive(false);
    // Switching off its own node ends the updates, until something makes the node active again.
    GetNode().SetActive(false);
}

void ComputerGamesScript::EnableGames() {
    for (ID = 1; ID < ComputerGames.Size(); ++ID) ComputerGames[ID]->SetEnabled(true);
    GetNode().SetActive(true);
}

void ComputerGamesScript::DisableGames() {
    for (ID = 1; ID < ComputerGames.Size(); ++ID) ComputerGames[ID]->Withdraw();
    // While a game runs the node must stay active, or `UpdatePlay` would never finish it.
    if (!Gaming) GetNode().SetActive(false);
}

void ComputerGamesScript::DeactivateAllBenefits() {
    // Clears all eleven bonuses without regard to `GameID`, which is 0 after a fresh start and
    // can't tell which one was granted before.
    for (const Stored<int>* bonus : kSubjectBonuses) *bonus = 0;
    for (const Stored<int>* bonus : kComputerBonuses) *bonus = 0;
    // Started again after the bonuses have changed. `Poison` may be empty.
    if (Poison) Poison->Start();
}

void ComputerGamesScript::ActivateBenefit() {
    SetBenefit(1);
}

void ComputerGamesScript::DeactivateBenefit() {
    SetBenefit(0);
}

// `GameID` must be 1 to 8 and `Subject` 1 to 4. The value is stored before the other scripts are
// told to update, so that they work with the new one.
void ComputerGamesScript::SetBenefit(int value) {
    BonusOf(GameID, Subject) = value;
    if (Poison) Poison->Start();
    StudentManager->UpdatePerception();
    Facet<ZelvireMethods>(Zelvire).UpdateNumbness();
}

void ComputerGamesScript::PlayGames() {
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade(std::string(kPlayingClip));
    // A narrower body while she sits; `UpdatePlay` restores the standing radius.
    Facet<ZelvireRig>(Zelvire).MyController->SetRadius(kSeatedRadius);
    Facet<ZelvireActions>(Zelvire).CanMove = false;
    // Must be set before `DisableGames`, which otherwise switches this node off and leaves her
    // stuck in the game.
    Gaming = true;
    // The chairs' colliders go off so that `UpdatePlay` can move her onto the seat.
    DisableChairs();
    DisableGames();
}

void ComputerGamesScript::EnableChairs() {
    for (ID = 1; ID < Chairs.Size(); ++ID) Chairs[ID]->SetEnabled(true);
    GetNode().SetActive(true);
}

void ComputerGamesScript::DisableChairs() {
    for (ID = 1; ID < Chairs.Size(); ++ID) Chairs[ID]->SetEnabled(false);
}

void ComputerGamesScript::UpdateHighlight() {
    // Wraps at both ends: going up from 1 gives 0 and becomes 4, and going down from 4 gives 5 and
    // becomes 1. This keeps `BonusOf` within its table.
    Subject = Subject < 1 ? kSubjects : Subject > kSubjects ? 1 : Subject;
    const Vec3 at = Highlight->LocalPosition();
    // Subject 1 puts the highlight at 100 and subject 4 at -200, one step of 100 for each row.
    Highlight->SetLocalPosition({at.x, kHighlightTop - kHighlightStep * static_cast<float>(Subject), at.z});
}

}  // namespace zv
