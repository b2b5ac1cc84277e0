// The after-school activity that the day fades into, and out of again into its results.

#include "crime/police/police_script.h"
#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/camera/orbit_camera.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clothes.h"
#include "school/student/student_day.h"
#include "school/student/student_fate.h"
#include "school/student/student_methods.h"
#include "social/clubs/club_manager_script.h"
#include "social/clubs/club_window_script.h"

namespace zv {
namespace {

constexpr float kSparringVoice = 0.1f;
constexpr float kOpenPanel = 0.9f, kShutPanel = 0.1f;

/// One of the activity's students who is at school and awake.
StudentScript* Awake(const ClubManagerScript& clubs, int id) {
    const Ref<StudentScript>& student = clubs.StudentManager->Students[id];
    // Null stands for an empty slot as well as a tranquil student, so callers test the pointer
    // before they touch a facet.
    return student && !Facet<StudentFate>(student).Tranquil ? &*student : nullptr;
}

}  // namespace

// `Club` must be set before this runs, because it picks both the camera's vantage and the setup.
// From then on `Update` drives the rest through `UpdateActivity`.
void ClubManagerScript::ClubActivity() {
    StudentManager->StopMoving();
    // Both camera scripts go off before the camera is placed, so that neither can move it away
    // from the vantage.
    ShoulderCamera->SetEnabled(false);
    MainCamera->SetEnabled(false);
    MainCamera->GetNode().PlaceAt(*ClubVantages[Club]);
    if (Club == ClubType::MartialArts) SetUpSparring();
    if (Club == ClubType::Occult) SetUpRitual();
    const Ref<Node> huds[] = {Clock, Reputation, Heartrate, Watermark};
    for (const Ref<Node>& hud : huds) {
        // `Watermark` is a plain reference that may be empty, hence the test.
        if (hud) hud->SetActive(false);
    }
}

// Students and spots are matched by index, so a student who is skipped leaves a spot empty instead
// of moving the others up. Spot 5 is hers, which leaves indexes 0 to 4 for students.
void ClubManagerScript::SetUpSparring() {
    for (ID = 0; ID < Club6Students.Size(); ++ID) {
        StudentScript* student = Awake(*this, Club6Students[ID]);
        if (!student || !Facet<StudentMethods>(student).Alive()) continue;
        Facet<Behaviour>(student).GetNode().PlaceAt(*Club6ActivitySpots[ID]);
        Facet<StudentDay>(student).ClubActivity = true;
        // The voices stay at a tenth of full volume while the quote plays; `Spar` raises them to 1
        // afterwards.
        Facet<StudentBody>(student).MyAudio->Volume = kSparringVoice;
        if (!Facet<StudentClothes>(student).ClubAttire) Facet<StudentMethods>(student).ChangeClubwear();
    }
    Facet<ZelvireActions>(Zelvire).CanMove = false;
    Facet<ZelvireActions>(Zelvire).ClubActivity = true;
    Facet<Behaviour>(Zelvire).GetNode().PlaceAt(*Club6ActivitySpots[kHerSpot]);
    if (!Facet<ZelvireState>(Zelvire).ClubAttire) Facet<ZelvireMethods>(Zelvire).ChangeClubwear();
}

// The real students and her own character are hidden, and the `Ritual` node is shown in their
// place.
void ClubManagerScript::SetUpRitual() {
    for (const int id : Club3Students) {
        if (StudentScript* student = Awake(*this, id)) Facet<Behaviour>(student).GetNode().SetActive(false);
    }
    MainCamera->GetNode().Get<AudioListener>()->SetEnabled(true);
    MyAudio->Clip = OccultAmbience;
    MyAudio->Loop = true;
    // The loop starts silent, and `UpdateActivity` raises it as the darkness lifts.
    MyAudio->Volume = 0;
    MyAudio->Play();
    Facet<ZelvireRig>(Zelvire).Character->SetActive(false);
    Ritual->SetActive(true);
}

// Steps through `Phase` once per frame. Nothing moves on until the darkness has lifted fully; then
// the panel opens, `Perform` waits for her button, and the closing step waits for the panel to
// shrink before the police script takes over the fade out.
void ClubManagerScript::UpdateActivity() {
    if (Phase == kFadingIn) Darkness->FadeTo(0);
    if (Darkness->Alpha() == 0) {
        if (Phase == kFadingIn) {
            PromptBar->Open({.A = "Continue"});
            ClubWindow->PerformingActivity = true;
            ClubWindow->ActivityWindow->SetActive(true);
            ClubWindow->ActivityLabel->Text = ClubWindow->ActivityDescs[Club];
            Phase = kPerforming;
        } else if (Phase == kPerforming) {
            Perform();
        } else if (ClubWindow->ActivityWindow->LocalScale().x < kShutPanel) {
            // This branch repeats on each frame that finds the darkness at 0 and the panel shut,
            // which does no harm as it sets the same values again.
            Police->Darkness->SetEnabled(true);
            Police->ClubActivity = false;
            Police->FadeOut = true;
        }
    }
    // The ambience mirrors the darkness: at an alpha of 0.25 it plays at 0.75.
    if (Club == ClubType::Occult) MyAudio->Volume = 1 - Darkness->Alpha();
}

void ClubManagerScript::Perform() {
    // The button counts only once the panel has grown past 0.9, so a press during the opening
    // can't close it unread. `ClubWindowScript` does the growing while `PerformingActivity` is
    // set.
    if (ClubWindow->ActivityWindow->LocalScale().x <= kOpenPanel) return;
    if (Club == ClubType::MartialArts) Spar();
    if (!Input::Pressed(Button::A)) return;
    ClubWindow->PerformingActivity = false;
    PromptBar->Show = false;
    Phase = kClosing;
}

// Plays one quote, waits out its length, then lets the students shout. `kShouting` has no branch,
// so the sequence runs once. `MotivationalQuotes` must hold at least one clip.
void ClubManagerScript::Spar() {
    if (ClubPhase == kQuote) {
        MyAudio->Play(MotivationalQuotes[Random::Range(0, MotivationalQuotes.Size())]);
        // The length is read from the source's own clip, so this has to follow `Play`.
        TimeLimit = MyAudio->Clip.Length();
        ClubPhase = kListening;
    } else if (ClubPhase == kListening && TimerPassed(Timer, TimeLimit)) {
        for (const int id : Club6Students) {
            if (StudentScript* student = Awake(*this, id)) Facet<StudentBody>(student).MyAudio->Volume = 1;
        }
        ClubPhase = kShouting;
    }
}

}  // namespace zv
