/*
 * Plays the living room scene as a chain of phases, from a prologue through an establishing shot
 * to the conversation. There the voice track's time is the clock for the subtitles and the
 * darkening, while Timer decides when the scene ends. Pressing X late in the darkening breaks off
 * into the protest and the kidnap ending; otherwise the effects recede and the peaceful ending
 * follows. Update changes phases and effect strengths, and LateUpdate turns those strengths into
 * camera shake and eye shapes. Both endings write the globals before loading the calendar.
 */
#include "home/road/living_room_cutscene_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image_effects.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/road/road.h"
#include "school/looks/cosmetic_script.h"
#include "school/looks/pieces.h"
#include "school/student/student_ids.h"
#include "state/globals/event_globals.h"
#include "state/globals/home_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

/// The girl on the basement tape, whom both endings let go with her mind broken, as school then shows.
constexpr int kTapedStudentID = 32;
constexpr float kFullSanity = 100;
constexpr Color kDullEyes{0.33f, 0.33f, 0.33f, 1};
/// The camera sits this far to its pivot's left, looking away from it.
constexpr Vec3 kCameraOffset{-0.65f, 0, 0};
constexpr Vec3 kCameraAngles{0, -90, 0};
constexpr float kSkip = 10;
constexpr float kEstablishingSeconds = 10;
constexpr float kReverseSpeed = -0.2f;
constexpr float kEyeDepth = 0.01f;
// A full fade at this rate takes 5 seconds.
constexpr float kSubDarknessRate = 0.2f;

// The darkening, and the return, as targets and rates a second.
constexpr float kDarkVignette = 5, kDarkGrain = 3, kDarkShake = 0.01f, kDarkEyeShrink = 0.9f, kDarkVoice = 0.1f;
constexpr float kReturnVoice = 0.2f;

}  // namespace

AudioSource& LivingRoomCutsceneScript::Voice() {
    return *GetNode().Get<AudioSource>();
}

void LivingRoomCutsceneScript::Start() {
    // The visit uses up its call, as each call uses up the one before; left set, the next kidnapping's calls would
    // come straight here and skip the befriending.
    EventGlobals::LivingRoom = false;
    CosmeticScript& looks = *ZelvireCosmetic;
    looks.SetFemaleUniform();
    for (const auto* pieces :
         {&looks.FemaleHair, &looks.TeacherHair, &looks.FemaleAccessories, &looks.TeacherAccessories}) {
        // All the pieces are hidden first, so the one hair shown below is the only one left.
        ShowAll(*pieces, false);
    }
    Show(Numbered(looks.FemaleHair, 1));

    Subtitle->Text.clear();
    RightEyeRenderer->GetMaterial().Tint = kDullEyes;
    LeftEyeRenderer->GetMaterial().Tint = kDullEyes;
    // LateUpdate measures the depth of the eyes from these resting places, so they must be stored
    // before anything moves the eyes.
    RightEyeOrigin = RightEye->LocalPosition();
    LeftEyeOrigin = LeftEye->LocalPosition();

    EliminationPanel->SetAlpha(0);
    Panel->SetAlpha(1);
    // These strengths are the resting values to which Brighten later returns.
    ColorCorrection->Saturation = 1;
    Noise->IntensityMultiplier = 0;
    Obscurance->Intensity = 0;
    Vignette->SetEnabled(false);
    Vignette->Intensity = 1;
    Vignette->ChromaticAberration = 1;
    Vignette->Blur = 1;
}

void LivingRoomCutsceneScript::Update() {
    RunPhase();
    ReadTimeScaleKeys();
    // Set after the keys are read, so a new time scale reaches the voice in the same frame.
    Voice().Pitch = Time::Scale();
}

void LivingRoomCutsceneScript::RunPhase() {
    switch (Phase) {
        case kDawn:
            if (TimerPassed(Timer, 1)) Darkness->FadeTo(0);
            if (Darkness->Alpha() == 0 && Input::Pressed(Button::A)) {
                // The phases share one timer, so each hands it on at 0 to the next that counts.
                Timer = 0;
                Phase = kPrologueOut;
            }
            break;
        case kPrologueOut:
            if (Darkness->FadeTo(1)) {
                // The camera moves and the prologue goes while Darkness covers the screen, which
                // hides the jump.
                PlaceCameraUnder(*LivingRoomCamera);
                Vignette->SetEnabled(true);
                Prologue->SetActive(false);
                Phase = kRoomIn;
            }
            break;
        case kRoomIn:
            if (TimerPassed(Timer, 1) && Panel->FadeTo(0)) {
                // Both clips have been free to run behind the panel, so they are wound back as the
                // room appears.
                Zelvire->GetInChildren<Animation>()->State(kZelvireClip).Time = 0;
                Rival->GetInChildren<Animation>()->State(kRivalClip).Time = 0;
                LivingRoomCamera->Get<Animation>()->Play(kRoomCameraClip);
                Timer = 0;
                Phase = kEstablishing;
            }
            break;
        case kEstablishing:
            if (TimerPassed(Timer, kEstablishingSeconds)) {
                PlaceCameraUnder(*FriendshipCamera);
                FriendshipCamera->Get<Animation>()->Play(kFriendshipCameraClip);
                Voice().Play(VoiceTrack);
                Subtitle->Text = Lines[0];
                Timer = 0;
                Phase = kFriendship;
            }
            break;
        case kFriendship:
            Befriend();
            break;
        case kProtesting:
            // Seize has put the protest on this source in place of the voice track, so silence
            // means the protest is over.
            if (!Voice().IsPlaying()) {
                Voice().Play(DramaticBoom);
                Subtitle->Text.clear();
                Phase = kBoom;
            }
            break;
        case kBoom:
            if (!Voice().IsPlaying()) KidnapEnding();
            break;
        case kFadeOut:
            if (SubDarkness->FadeTo(1, kSubDarknessRate)) PeacefulEnding();
            break;
        default:
            break;
    }
}

void LivingRoomCutsceneScript::Befriend() {
    if (Input::Pressed(Key::Space)) {
        // The timer, the voice and the camera clip must jump by the same amount, or the picture
        // and the subtitles would drift from the sound.
        Timer += kSkip;
        Voice().SetTime(Voice().Time() + kSkip);
        FriendshipCamera->Get<Animation>()->State(kFriendshipCameraClip).Time += kSkip;
    }
    const float time = Voice().Time();
    Timer += Time::Delta();
    // Until this point the figures' clips are pinned to the voice, so a skip or a change of speed
    // moves them with it.
    if (Timer < kHoldClipsUntil) {
        Zelvire->GetInChildren<Animation>()->State(kZelvireClip).Time = time + AnimOffset;
        Rival->GetInChildren<Animation>()->State(kRivalClip).Time = time + AnimOffset;
    }
    // After a skip over several lines, they catch up at one per frame.
    if (ID < Times.Size() && time > Times[ID]) Subtitle->Text = Lines[ID++];

    if (time > kDarkeningFrom && time <= kDarkeningUntil) Darken(time);
    // Darken may have called Seize. Going on could let the end of the scene overwrite the
    // protest's phase and clear its line.
    if (Phase != kFriendship) return;
    if (time > kDarkeningUntil) Brighten();

    if (Timer > kSceneEnds) {
        // The clip runs backwards from its last frame during the fade. Befriend no longer runs
        // then, so nothing sets its time again.
        ClipState& clip = Zelvire->GetInChildren<Animation>()->State(kZelvireClip);
        clip.Time = clip.Length();
        clip.Speed = kReverseSpeed;
        Subtitle->Text.clear();
        Phase = kFadeOut;
    }
}

void LivingRoomCutsceneScript::Darken(float time) {
    if (!Jukebox->IsPlaying()) Jukebox->Play();
    // The rates let the main effects arrive together: the vignette needs (5 - 1) / 0.4 = 10
    // seconds, and the saturation 1 / 0.1 = 10.
    Approach(Jukebox->Volume, 1, 0.1f);
    Approach(Voice().Volume, kDarkVoice, 0.01f);
    Approach(Vignette->Intensity, kDarkVignette, 0.4f);
    Vignette->Blur = Vignette->ChromaticAberration = Vignette->Intensity;
    Approach(ColorCorrection->Saturation, 0, 0.1f);
    Approach(Noise->IntensityMultiplier, kDarkGrain, 0.3f);
    Approach(Obscurance->Intensity, kDarkGrain, 0.3f);
    Approach(ShakeStrength, kDarkShake, 0.001f);
    Approach(EyeShrink, kDarkEyeShrink, 1);
    // X counts from this moment until the darkening ends, even while its panel is still fading in.
    if (time > kSeizeFrom) {
        EliminationPanel->FadeTo(1);
        if (Input::Pressed(Button::X)) Seize();
    }
}

// Undoes Darken at twice the speed for most effects, so the vignette takes (5 - 1) / 0.8 = 5
// seconds from its peak. The voice rises only to kReturnVoice.
void LivingRoomCutsceneScript::Brighten() {
    Approach(Jukebox->Volume, 0, 0.2f);
    Approach(Voice().Volume, kReturnVoice, 0.02f);
    Approach(Vignette->Intensity, 1, 0.8f);
    Vignette->Blur = Vignette->ChromaticAberration = Vignette->Intensity;
    Approach(ColorCorrection->Saturation, 1, 0.2f);
    Approach(Noise->IntensityMultiplier, 0, 0.6f);
    Approach(Obscurance->Intensity, 0, 0.6f);
    Approach(ShakeStrength, 0, 0.002f);
    EliminationPanel->FadeTo(0);
    Approach(EyeShrink, 0, 1);
}

void LivingRoomCutsceneScript::Seize() {
    Voice().Play(RivalProtest);
    // Darken has turned the voice down almost to nothing, and the protest has to be heard in full.
    Voice().Volume = 1;
    Jukebox->GetNode().SetActive(false);
    Subtitle->Text = kProtestLine;
    SubDarknessBG->SetAlpha(1);
    Phase = kProtesting;
}

void LivingRoomCutsceneScript::LateUpdate() {
    // This relies on the phases before kRoomIn being declared ahead of it. Until then the camera
    // has not been placed under a pivot.
    if (Phase < kRoomIn) return;
    const float s = ShakeStrength;
    // The position is built from the fixed offset each time, so the shake never adds up. At full
    // strength it reaches 0.01 on each axis.
    GetNode().SetLocalPosition(
        kCameraOffset + s * Vec3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)));
    CutsceneCamera->SetLocalPosition(CutsceneCamera->LocalPosition() + Vec3(xOffset, 0, zOffset));

    // An EyeShrink of 0.9 gives 0.55, so the eyes keep 55 percent of their width and height.
    const float shrink = 1 - 0.5f * EyeShrink;
    Vec3 left = LeftEye->LocalPosition(), right = RightEye->LocalPosition();
    // Depth is counted from the stored origin, not from the last frame, so it returns exactly when
    // EyeShrink does. The two eyes move in opposite directions along z.
    left.z = LeftEyeOrigin.z - kEyeDepth * EyeShrink;
    right.z = RightEyeOrigin.z + kEyeDepth * EyeShrink;
    LeftEye->SetLocalPosition(left);
    RightEye->SetLocalPosition(right);
    for (Node* eye : {&*LeftEye, &*RightEye}) eye->SetLocalScale({shrink, shrink, eye->LocalScale().z});
}

// The clips play on the pivot and this node rides beneath it, which leaves the local position free
// for the shake. The parent is set first because the offset and angles are relative to it.
void LivingRoomCutsceneScript::PlaceCameraUnder(Node& pivot) {
    GetNode().SetParent(pivot, Keep::LocalPose);
    GetNode().SetLocalPosition(kCameraOffset).SetLocalEulerAngles(kCameraAngles);
}

// The student from the tape is let go and marked broken, and kVivedaID takes her place as the
// victim, starting with full sanity. StartInBasement is set in this ending alone.
void LivingRoomCutsceneScript::KidnapEnding() {
    StudentGlobals::SetStudentKidnapped(kTapedStudentID, false);
    StudentGlobals::SetStudentBroken(kTapedStudentID, true);
    StudentGlobals::SetStudentKidnapped(kVivedaID, true);
    StudentGlobals::SetStudentSanity(kVivedaID, kFullSanity);
    SchoolGlobals::KidnapVictim = kVivedaID;
    HomeGlobals::StartInBasement = true;
    Scenes::Load("CalendarScene");
}

void LivingRoomCutsceneScript::PeacefulEnding() {
    StudentGlobals::SetStudentKidnapped(kTapedStudentID, false);
    StudentGlobals::SetStudentBroken(kTapedStudentID, true);
    // The victim's ID is cleared, as nobody is taken in her place.
    SchoolGlobals::KidnapVictim = 0;
    Scenes::Load("CalendarScene");
}

}  // namespace zv
