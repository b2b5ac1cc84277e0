/*
 * Asks her to confirm joining a club, quitting it or taking part in its activity, and hands the
 * answer to the student she is talking to. `UpdateWindow` fills the texts from `Club` and the two
 * mode flags, which must be set beforehand, and opens the window. `Update` then waits for a button
 * and calls `Accept` or `Decline`, and both end in `Answer`. Separately from the window, `Update`
 * also grows or shrinks the activity panel, as `PerformingActivity` tells it.
 */
#include "social/clubs/club_window_script.h"

#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "school/student/student_basics.h"
#include "school/student/student_enums.h"
#include "school/student/student_talk.h"
#include "school/time/school_atmosphere.h"
#include "social/clubs/club_manager_script.h"
#include "social/talk/club_phases.h"
#include "state/globals/club_globals.h"

namespace zv {
namespace {

// Buttons are ignored for this long after opening, so that a press meant for the talk before
// doesn't answer the window.
constexpr float kInputAfter = 0.5f;
constexpr float kLongTalk = 100;
constexpr float kShutScale = 0.1f;
constexpr int kAccepted = 2, kDeclined = 3;

constexpr std::string_view kActivityDesc =
    "Club activities last until 6:00 PM. If you choose to participate in club activities now, the day will end.\n\n"
    "If you don't join by 5:30 PM, you won't be able to participate in club activities today.\n\n"
    "If you don't participate in club activities at least once a week, you will be removed from the club.";
constexpr std::string_view kQuitDesc =
    "Are you sure you want to quit this club? If you quit, you will never be allowed to return.";

}  // namespace

void ClubWindowScript::Start() {
    Window->SetActive(false);
    const SchoolAtmosphereType atmosphere = SchoolAtmosphere::Type();
    // A high atmosphere keeps the description already in the array. The others replace it in
    // place, where `ClubManagerScript` reads it when the activity opens.
    if (atmosphere == SchoolAtmosphereType::Low) ActivityDescs[ClubType::Photography] = LowAtmosphereDesc;
    if (atmosphere == SchoolAtmosphereType::Medium) ActivityDescs[ClubType::Photography] = MedAtmosphereDesc;
}

void ClubWindowScript::UpdateWindow() {
    const std::string& name = ClubNames[Club];
    ClubName->Text = name;
    PromptBar->ClearButtons();
    // Only one of the two flags may be set at a time: `Activity` wins here, but `Accept` and
    // `Decline` test `Quitting` first.
    if (Activity) {
        ClubDesc->Text = kActivityDesc;
        PromptBar->Write({.A = "Yes", .B = "No"});
        BottomLabel->Text = "Will you participate in club activities?";
    } else if (Quitting) {
        ClubDesc->Text = kQuitDesc;
        PromptBar->Write({.A = "Confirm", .B = "Deny"});
        BottomLabel->Text = "Will you quit the " + name + "?";
    } else {
        ClubDesc->Text = ClubDescs[Club];
        PromptBar->Write({.A = "Accept", .B = "Refuse", .X = "More Daro"});
        BottomLabel->Text = "Will you join the " + name + "?";
    }
    PromptBar->Show = true;
    ClubDaro->SetActive(true);
    Warning->SetActive(false);
    Window->SetActive(true);
    // Restarts the delay before buttons count, each time the window opens.
    Timer = 0;
}

void ClubWindowScript::Update() {
    if (Window->IsActive()) {
        Timer += Time::Delta();
        if (Timer > kInputAfter) {
            if (Input::Pressed(Button::A)) {
                Accept();
            } else if (Input::Pressed(Button::B)) {
                Decline();
            } else if (Input::Pressed(Button::X) && !Quitting && !Activity) {
                // Swaps the two texts, so just one of them shows. `UpdateWindow` always begins
                // with the warning hidden, and only the joining mode offers this button.
                const bool warned = Warning->IsActive();
                ClubDaro->SetActive(warned);
                Warning->SetActive(!warned);
            }
        }
    }
    // Stands outside the test above because the panel is shown while the window itself is closed.
    ScaleActivityPanel();
}

void ClubWindowScript::Accept() {
    // `TargetStudent` must still be set when she answers, as it is used without a test.
    StudentScript& leader = *Facet<ZelvireHands>(Zelvire).TargetStudent;
    StudentInteractionType& interaction = Facet<StudentTalk>(leader).Interaction;
    if (Quitting) {
        // This must come before the club is cleared, because the benefit to switch off is found
        // through `ClubGlobals::Club`.
        ClubManager->DeactivateClubBenefit();
        ClubGlobals::SetQuitClub(Club, true);
        ClubGlobals::Club = ClubType::None;
        Facet<ZelvireMethods>(Zelvire).ClubAccessory();
        interaction = StudentInteractionType::ClubQuit;
        Quitting = false;
    } else if (Activity) {
        interaction = StudentInteractionType::ClubActivity;
    } else {
        // Set first, since `ActivateClubBenefit` below reads the club from here.
        ClubGlobals::Club = Club;
        Facet<ZelvireMethods>(Zelvire).ClubAccessory();
        interaction = StudentInteractionType::ClubJoin;
        ClubManager->ActivateClubBenefit();
    }
    Answer(kAccepted);
}

void ClubWindowScript::Decline() {
    // A refusal sets the same interaction as a consent would; only the phase given to `Answer`, 3
    // instead of 2, tells the leader which it was.
    StudentInteractionType& interaction = Facet<StudentTalk>(Facet<ZelvireHands>(Zelvire).TargetStudent).Interaction;
    if (Quitting) {
        interaction = StudentInteractionType::ClubQuit;
        Quitting = false;
    } else if (Activity) {
        interaction = StudentInteractionType::ClubActivity;
        Activity = false;
    } else {
        interaction = StudentInteractionType::ClubJoin;
    }
    Answer(kDeclined);
}

void ClubWindowScript::Answer(int phase) {
    StudentTalk& leader = Facet<StudentTalk>(Facet<ZelvireHands>(Zelvire).TargetStudent);
    leader.TalkTimer = kLongTalk;
    leader.ClubPhase = phase;
    PromptBar->Close();
    // Hiding the window also stops `Update` from reading buttons, so one question gets one answer.
    Window->SetActive(false);
}

void ClubWindowScript::ScaleActivityPanel() {
    Node& panel = *ActivityWindow;
    if (PerformingActivity) {
        panel.EaseLocalScale(Vec3(1));
    } else if (panel.LocalScale().x > kShutScale) {
        // Easing slows down as it nears its target, so below 0.1 the scale is set to 0 outright.
        // `ClubManagerScript` waits for the scale to fall under the same limit before it ends the
        // activity.
        panel.EaseLocalScale(kZero);
    } else {
        panel.SetLocalScale(0);
    }
}

}  // namespace zv
