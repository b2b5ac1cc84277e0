/*
 * Plays the confession as a sequence that Update steps through by Phase: darken and set the stage,
 * page through the narration, darken again, then hand the game back. Suitor and Rival are looked
 * up at the end of FadeIn, so the later steps rely on it having run to its end. Poses, scale and
 * background at either end change while Darkness covers the screen. The kiss runs beside the
 * phases under its own flag, Kissing.
 */
#include "social/love/confession_scene_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image_effects.h"
#include "engine/render/particle_system.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/camera/orbit_camera.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_identity.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "school/time/clock_script.h"
#include "state/globals/dating_globals.h"

namespace zv {
namespace {

// Starts at 1 to match the initial value of Phase. Update treats whatever is not one of the first
// three as kReturning.
enum ScenePhase { kFadingIn = 1, kPaging, kFadingOut, kReturning };

constexpr int kCouple = 2;
constexpr float kBlossomsDuringScene = 100, kBlossomsAfter = 20;
constexpr float kHeartsPerSecond = 10;
constexpr float kCoupleScale = 0.94f;

Animation& Clips(StudentScript& student) {
    return *Facet<StudentBody>(student).CharacterAnimation;
}

void PlaceAt(StudentScript& student, const Node& spot) {
    Facet<Behaviour>(student).GetNode().SetPose(spot.Position(), spot.Rotation());
}

void ShowHearts(StudentScript& student) {
    ParticleSystem& hearts = *Facet<StudentBody>(student).Hearts;
    hearts.EmissionEnabled = true;
    hearts.EmissionRate = kHeartsPerSecond;
    hearts.Play();
}

}  // namespace

void ConfessionSceneScript::Update() {
    if (Phase == kFadingIn) {
        FadeIn();
    } else if (Phase == kPaging) {
        Pages();
    } else if (Phase == kFadingOut) {
        FadeOut();
    } else {
        Return();
    }
    // Checked outside the phases because the clip may end on the last page or after the fade-out
    // has begun. Testing Kissing first also keeps Suitor from being used before FadeIn has set it.
    if (Kissing && Clips(*Suitor)["kiss_00"].Finished()) {
        Clips(*Suitor).CrossFade(Facet<StudentClips>(Suitor).IdleAnim);
        Clips(*Rival).CrossFade(Facet<StudentClips>(Rival).IdleAnim);
        Kissing = false;
    }
}

void ConfessionSceneScript::FadeIn() {
    Panel->FadeTo(0);
    Approach(Jukebox->Volume, 0.0f);
    // The short circuit holds the one-second wait back until the screen is fully dark. What
    // follows runs once, since it ends by changing Phase.
    if (!Darkness->FadeTo(1) || !TimerPassed(Timer, 1)) return;
    BloomEffect->BlurIterations = 1;
    BloomEffect->Intensity = 1;
    BloomEffect->Threshold = 0;
    Suitor = StudentManager->Students[kSuitorID];
    Rival = StudentManager->Students[kVivedaID];
    PlaceAt(*Rival, *RivalSpot);
    Facet<StudentMethods>(Suitor).SetBlush(1);
    PlaceAt(*Suitor, *StudentManager->SuitorConfessionSpot);
    Clips(*Suitor).Play(Facet<StudentClips>(Suitor).IdleAnim);
    MythBlossoms->EmissionRate = kBlossomsDuringScene;
    HeartBeatCamera->SetActive(false);
    ConfessionBG->SetActive(true);
    MyAudio->Play();
    GoTo(*CameraDestinations[1]);
    // FadeOut measures its own second with the same Timer.
    Timer = 0;
    Phase = kPaging;
}

// ShowLabel tells whether the text is coming in or going out. A press of A raises TextPhase and
// lets the old text fade, and NextPage changes the words only once they are invisible. Presses
// count only when the label is fully shown.
void ConfessionSceneScript::Pages() {
    if (!Darkness->FadeTo(0)) return;
    if (ShowLabel) {
        if (!Label->FadeTo(1)) return;
        if (!PromptBar->Show) {
            PromptBar->Write({.A = "Continue"});
            PromptBar->Show = true;
        }
        if (!Input::Pressed(Button::A)) return;
        ShowLabel = false;
        ++TextPhase;
    } else if (Label->FadeTo(0)) {
        NextPage();
    }
}

// TextPhase already holds the page to show: pressing A on page 4 makes it 5, which exceeds kPages,
// so the scene ends before either array is read at 5.
void ConfessionSceneScript::NextPage() {
    if (TextPhase > kPages) {
        Phase = kFadingOut;
        return;
    }
    GoTo(*CameraDestinations[TextPhase]);
    if (TextPhase == kPages && !std::exchange(kissed_, true)) StartKiss();
    Label->Text = Text[TextPhase];
    ShowLabel = true;
}

void ConfessionSceneScript::StartKiss() {
    ShowHearts(*Suitor);
    ShowHearts(*Rival);
    Facet<StudentBody>(Suitor).Character->SetLocalScale(1);
    PlaceAt(*Suitor, *KissSpot);
    Clips(*Suitor).Play("kiss_00");
    // Takes the shy pose out of the blend, so that it does not mix into the kiss.
    Clips(*Rival)[Facet<StudentClips>(Rival).ShyAnim].Weight = 0;
    Clips(*Rival).Play("f02_kiss_00");
    Kissing = true;
}

// Undoes the staging in the dark; movement stays locked until Return has cleared the screen.
void ConfessionSceneScript::FadeOut() {
    if (!Darkness->FadeTo(1) || !TimerPassed(Timer, 1)) return;
    DatingGlobals::SuitorProgress = kCouple;
    Facet<StudentBody>(Suitor).Character->SetLocalScale(kCoupleScale);
    PromptBar->Close();
    ConfessionBG->SetActive(false);
    Facet<ZelvireMethods>(Zelvire).FixCamera();
    Phase = kReturning;
}

void ConfessionSceneScript::Return() {
    Panel->FadeTo(1);
    if (!Darkness->FadeTo(0)) return;
    Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(true);
    Facet<ZelvireActions>(Zelvire).CanMove = true;
    HeartBeatCamera->SetActive(true);
    MythBlossoms->EmissionRate = kBlossomsAfter;
    Clock->StopTime = false;
    SetEnabled(false);
    // Each is given the other's ID, so the two entries must be kept as a pair.
    Facet<StudentIdentity>(Suitor).CoupleID = kVivedaID;
    Facet<StudentIdentity>(Rival).CoupleID = kSuitorID;
}

void ConfessionSceneScript::GoTo(const Node& destination) {
    MainCamera->SetPose(destination.Position(), destination.Rotation());
}

}  // namespace zv
