/*
 * Plays the confession as a chain of timed phases, from the opening shot to the closing one.
 * Update adds to the shared Timer and runs the method of the current Phase; a method that hands
 * over sets the next Phase and zeroes Timer, so its times count from its own start. Start must run
 * first, since it puts both students on their marks and finds Ravoza's animation, while SetUp
 * finds the rival's. Reject picks the branch from the answer onward. Phases ask for black through
 * FadeOut and Update does the fading.
 */
#include "social/confession/confession_manager_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/camera/orbit_camera.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_methods.h"
#include "school/time/clock_script.h"

namespace zv {
namespace {

constexpr std::string_view kRivalConfession = "RinakaConfession";
constexpr std::string_view kRivalAccepted = "RinakaConfessionAccepted", kRivalRejected = "RinakaConfessionRejected";
constexpr std::string_view kRavozaConfession = "RavozaConfession";
constexpr std::string_view kRavozaAccepted = "RavozaConfessionAccepted", kRavozaRejected = "RavozaConfessionRejected";
constexpr std::string_view kZelvireAccepted = "ZelvireConfessionAccepted";
constexpr std::string_view kZelvireRejected = "ZelvireConfessionRejected";
constexpr std::string_view kTearReveal = "_TearReveal";

constexpr float kRavozaPace = 0.9f;
constexpr float kOpening = 11, kBlackout = 2;
/// The confession's clip runs this far ahead of its voice.
constexpr float kVoiceLag = 3, kVoiceFrom = 8, kClipFrom = 11, kSkipToEnd = 1;
const Vec3 kHisEyes{0, 7.25f, 97};
constexpr float kConfessionTurn = 0.2f;

constexpr float kRejectedTears = 41, kRejectedDrift = 47, kRejectedEnd = 51;
constexpr float kMusicFrom = 10, kMusicVolume = 0.05f, kMusicRise = 0.01f, kAcceptedEnd = 43;
constexpr float kDryingSpeed = 5, kGrowingSpeed = 0.2f, kLastTearSpeed = 0.1f;
/// When the tears dry, and then grow back: the end of each step of `TearPhase`.
constexpr float kTearSteps[] = {26, 33.33333f, 39, 40};
constexpr int kOnlySecondTear = 3, kMusicTrack = 4;

constexpr float kRavozaLead = 2, kReactionWait = 5, kReactionEnd = 10, kFadeToBlack = 5;
const Vec3 kSideShot{7, 7, 97.5f}, kLastShotAt{4, 7, 98};
constexpr float kPitchFall = 0.1f, kCameraPush = 0.5f;
constexpr float kDriftGrowth = 0.01f, kDriftTurn = -2, kDriftBack = -0.05f;
constexpr float kDarknessSpeed = 0.5f;
/// He hangs his head after turning her down.
constexpr float kHungHead = 15;

// Covers the share t of what is left, starting from where the camera is now: with t at 0.1 a gap
// of 10 becomes 9, then 8.1.
void Toward(Node& camera, const Vec3& position, const Vec3& angles, float t) {
    camera.SetPosition(Lerp(camera.Position(), position, t));
    camera.SetEulerAngles(Lerp(camera.EulerAngles(), angles, t));
}

/// Out of its day, empty-handed, and standing on its mark.
void TakePlace(StudentScript& student, const Node& spot) {
    Facet<Behaviour>(student).SetEnabled(false);
    Facet<StudentMethods>(student).StopMover();
    const StudentBody& body = Facet<StudentBody>(student);
    body.Prompt->Withdraw();
    body.SpeechLines->Stop();
    HideAll({body.SmartPhone, body.Phone, body.OccultBook, body.EventBook, body.Pen, body.Bento, body.Lid, body.Note,
             body.Scrubber, body.Eraser});
    Facet<Behaviour>(student).GetNode().PlaceAt(spot);
}

}  // namespace

void ConfessionManagerScript::Start() {
    // Both leave their day first, or it would take his clip back.
    TakePlace(*StudentManager->Students[StudentManager->RivalID], *RivalSpot);
    TakePlace(*StudentManager->Students[kRavozaID], *RavozaSpot);
    Ravoza = Facet<StudentBody>(StudentManager->Students[kRavozaID]).CharacterAnimation;
    // Whatever he was doing, on any layer, gives way.
    Ravoza->Stop();
    Ravoza->Play(kRavozaConfession).Speed = kRavozaPace;
    Darkness->Tint = kBlack;
    SubtitleLabel->Text.clear();
    // Its music plays from the first shot until her question is answered.
    if (Jukebox->Clip) Jukebox->Play();
}

void ConfessionManagerScript::Update() {
    Timer += Time::Delta();
    switch (Phase) {
        case kSetUp:
            SetUp();
            break;
        case kToHisEyes:
            ToHisEyes();
            break;
        case kConfession:
            Confess();
            break;
        case kAnswer:
            Reject ? AnswerRejected() : AnswerAccepted();
            break;
        case kToHer:
            ToHer();
            break;
        case kReaction:
            React();
            break;
        case kLastShot:
            LastShot();
            break;
        default:
            break;
    }
    Darkness->FadeTo(FadeOut ? 1 : 0, kDarknessSpeed);
    if (Input::Pressed(Key::Minus)) ChangeSpeed(-1);
    if (Input::Pressed(Key::Equals)) ChangeSpeed(1);
}

void ConfessionManagerScript::LateUpdate() {
    // The tilt is added to whatever the neck holds, so the animation has to pose the neck afresh
    // each frame before this runs; otherwise 15 degrees would pile up to 30, 45 and on.
    if (!Reject || (Phase != kReaction && Phase != kLastShot) || !RavozaNeck) return;
    RavozaNeck->SetLocalEulerAngles(RavozaNeck->LocalEulerAngles() + Vec3(kHungHead, 0, 0));
}

Node& ConfessionManagerScript::RivalNode() const {
    return Facet<Behaviour>(StudentManager->Students[StudentManager->RivalID]).GetNode();
}

void ConfessionManagerScript::SetUp() {
    // Rinaka is empty until this block fills it, which makes the block run once although SetUp is
    // called every frame of the opening.
    if (!Rinaka) {
        StudentScript& rival = *StudentManager->Students[StudentManager->RivalID];
        StudentScript& ravoza = *StudentManager->Students[kRavozaID];
        Rinaka = Facet<StudentBody>(rival).CharacterAnimation;
        RavozaNeck = Facet<StudentBody>(ravoza).Neck;
        // The tears are the scene's own, worn on her face for the scene.
        Tears->GetNode().AttachTo(*Facet<StudentBody>(rival).Head, Tears->GetNode().LocalPosition(),
                                  Tears->GetNode().LocalEulerAngles());
        Tears->GetNode().SetActive(true);
        RevealTears(true);

        Rinaka->Stop();
        Rinaka->Restart(kRivalConfession, 0);
        StudentManager->Clock->StopTime = true;
        Facet<ZelvireActions>(Protagonist).CanMove = false;
        Facet<Behaviour>(Protagonist).GetNode().PlaceAt(*ZelvireSpot);
        Facet<ZelvireScreen>(Protagonist).OrbitCamera->SetEnabled(false);
        Facet<ZelvireScreen>(Protagonist).MainCamera->SetEnabled(false);
        Facet<ZelvireScreen>(Protagonist).HeartCamera->SetEnabled(false);
        Facet<ZelvireScreen>(Protagonist).HUD->SetEnabled(false);
        ConfessionCamera->PlaceAt(*OriginalPOV);
        ConfessionCamera->SetActive(true);
        Zelvire->CrossFade(Facet<ZelvireAnims>(Protagonist).IdleAnim);
    }
    if (Timer <= kOpening) return;
    FadeOut = true;
    Timer = 0;
    Phase = kToHisEyes;
}

void ConfessionManagerScript::ToHisEyes() {
    if (Timer <= kBlackout) return;
    ConfessionCamera->PlaceAt(*RavozaPOV);
    // The camera now looks from his side, so his own figure is hidden to keep it out of the shot.
    // ToHer shows it again.
    Facet<StudentBody>(StudentManager->Students[kRavozaID]).Character->SetActive(false);
    (*Rinaka)[kRivalConfession].Time = kClipFrom;
    MyAudio->Volume = 1;
    MyAudio->Play();
    // The voice starts at 8 and the clip at 11, which keeps the 3 seconds of kVoiceLag between
    // them. The clip has run on for about 13 seconds by now, 11 of opening and 2 of black, so it
    // is wound back to where the first shot ended.
    MyAudio->SetTime(kVoiceFrom);
    FadeOut = false;
    Timer = 0;
    Phase = kConfession;
}

// Shows at most one new line per call and keeps the index of the next in SubID, so after a jump in
// the clip the passed lines go by one per frame. Each time needs a line at the same index. Once
// the times run out, the last line stays until a phase clears it.
void ConfessionManagerScript::ShowSubtitles(const Array<std::string>& subs, const Array<float>& times,
                                            float clip_time) {
    if (SubID < times.Size() && clip_time > times[SubID]) {
        SubtitleLabel->Text = subs[SubID];
        ++SubID;
    }
}

void ConfessionManagerScript::Confess() {
    ClipState& clip = (*Rinaka)[kRivalConfession];
    ShowSubtitles(ConfessSubs, ConfessTimes, clip.Time - kVoiceLag);
    // RotateSpeed grows from 0, so the camera sets off gently. After 5 seconds it is 1, and a
    // frame of 0.02 seconds then covers 0.02 of the distance left; the clamp keeps a long frame
    // from overshooting.
    RotateSpeed += kConfessionTurn * Time::Delta();
    Toward(*ConfessionCamera, kHisEyes, kZero, Clamp01(Time::Delta() * RotateSpeed));
    if (Input::Pressed(Key::Space)) {
        // One second of clip and voice is left, so a skipped confession still ends through the
        // Finished test below.
        clip.Time = clip.Length() - kSkipToEnd;
        MyAudio->SetTime(MyAudio->Clip.Length() - kSkipToEnd);
    }
    if (!clip.Finished()) return;

    Rinaka->CrossFade(Reject ? kRivalRejected : kRivalAccepted);
    MyAudio->Play(Reject ? ConfessionRejected : ConfessionAccepted);
    // AnswerAccepted starts its own track when Jukebox is silent, so the earlier music has to be
    // stopped here or the new track would not come in.
    Jukebox->Stop();
    SubtitleLabel->Text.clear();
    RotateSpeed = 0;
    SubID = 0;
    Timer = 0;
    Phase = kAnswer;
}

// Turns and pulls back a little more with each call as RotateSpeed grows. After 4 seconds, the
// stretch from 47 to 51, RotateSpeed is 0.04 and one call turns the camera by -0.08 degrees and
// moves it by -0.002 in z. ToHer keeps calling it, so the move does not halt under the fade.
void ConfessionManagerScript::Drift() {
    RotateSpeed += kDriftGrowth * Time::Delta();
    Node& camera = *ConfessionCamera;
    camera.SetEulerAngles(camera.EulerAngles() + Vec3(0, kDriftTurn * RotateSpeed, 0));
    camera.SetPosition(camera.Position() + Vec3(0, 0, kDriftBack * RotateSpeed));
}

void ConfessionManagerScript::RevealTears(bool both) {
    if (both) Tears->Materials[0].FloatNamed(kTearReveal) = TearTimer;
    Tears->Materials[1].FloatNamed(kTearReveal) = TearTimer;
}

void ConfessionManagerScript::AnswerRejected() {
    ClipState& clip = (*Rinaka)[kRivalRejected];
    ShowSubtitles(RejectSubs, RejectTimes, clip.Time);
    if (Input::Pressed(Key::Space)) {
        clip.Time = kRejectedTears;
        MyAudio->SetTime(kRejectedTears);
        Timer = kRejectedTears;
        return;
    }
    if (Timer > kRejectedTears) {
        Approach(TearTimer, 1, TearSpeed);
        RevealTears(true);
    }
    if (Timer > kRejectedDrift) Drift();
    if (Timer <= kRejectedEnd) return;
    FadeOut = true;
    Timer = 0;
    Phase = kToHer;
}

void ConfessionManagerScript::AnswerAccepted() {
    ShowSubtitles(AcceptSubs, AcceptTimes, (*Rinaka)[kRivalAccepted].Time);
    if (TearPhase < static_cast<int>(std::size(kTearSteps)) && Timer > kTearSteps[TearPhase]) {
        // The first three steps dry her eyes for a moment; the last leaves one side alone.
        if (TearPhase < kOnlySecondTear) {
            ReverseTears = true;
            TearSpeed = kDryingSpeed;
        }
        ++TearPhase;
    }
    if (Timer > kMusicFrom) {
        if (!Jukebox->IsPlaying()) {
            Jukebox->Clip = ConfessionMusic[kMusicTrack];
            Jukebox->Loop = true;
            Jukebox->Volume = 0;
            Jukebox->Play();
        }
        Approach(Jukebox->Volume, kMusicVolume, kMusicRise);
        // ReverseTears stays set until TearTimer has reached 0; then the slower kGrowingSpeed
        // takes over and the tears come back. Each of the first three steps starts this round
        // again.
        if (ReverseTears) {
            if (Approach(TearTimer, 0, TearSpeed)) {
                ReverseTears = false;
                TearSpeed = kGrowingSpeed;
            }
        } else {
            Approach(TearTimer, 1, TearSpeed);
        }
        // At 39 seconds TearPhase becomes 3 and both materials still follow TearTimer. At 40 it
        // becomes 4, and from then on Materials[0] keeps its last value while Materials[1] goes on
        // changing.
        RevealTears(TearPhase <= kOnlySecondTear);
    }
    if (Input::Pressed(Key::Space)) {
        if (!Jukebox->IsPlaying()) {
            Jukebox->Clip = ConfessionMusic[kMusicTrack];
            Jukebox->Loop = true;
            Jukebox->Play();
        }
        Jukebox->Volume = kMusicVolume;
        (*Rinaka)[kRivalAccepted].Time = kAcceptedEnd;
        MyAudio->Stop();
        // Timer lands exactly on the limit, so the hand-over below happens on a later frame, once
        // Timer has passed 43.
        Timer = kAcceptedEnd;
    } else if (Timer > kAcceptedEnd) {
        TearSpeed = kLastTearSpeed;
        FadeOut = true;
        Timer = 0;
        Phase = kToHer;
    }
}

void ConfessionManagerScript::ToHer() {
    if (Reject) Drift();
    if (Timer <= kBlackout) return;
    ConfessionCamera->PlaceAt(*OriginalPOV);
    Facet<StudentBody>(StudentManager->Students[kRavozaID]).Character->SetActive(true);
    if (Reject) {
        Ravoza->Restart(kRavozaRejected, 0).Time = kRavozaLead;
    } else {
        // His clip picks up at the moment hers has reached, so the two stay matched across the
        // black. Hers is roughly 45 seconds in by then, 43 of answer and 2 of black.
        Ravoza->Restart(kRavozaAccepted, 0).Time = (*Rinaka)[kRivalAccepted].Time;
        Zelvire->CrossFade(kZelvireAccepted);
    }
    SubtitleLabel->Text.clear();
    FadeOut = false;
    RotateSpeed = 0;
    Timer = 0;
    Phase = kReaction;
}

void ConfessionManagerScript::React() {
    if (Timer > kReactionWait) {
        if (Reject) Zelvire->CrossFade(kZelvireRejected);
        Approach(Jukebox->Pitch, 0, kPitchFall);
        RotateSpeed += kCameraPush * Time::Delta();
        ConfessionCamera->SetPosition(
            Lerp(ConfessionCamera->Position(), kSideShot, Clamp01(Time::Delta() * RotateSpeed)));
    }
    if (Timer <= kReactionEnd) return;
    ConfessionCamera->PlaceAt(*ReactionPOV);
    RotateSpeed = 0;
    Timer = 0;
    Phase = kLastShot;
}

// No phase follows this one. After a rejection the picture goes black once 5 seconds have passed;
// after an acceptance FadeOut stays false and the shot remains.
void ConfessionManagerScript::LastShot() {
    Approach(Jukebox->Pitch, 0, kPitchFall);
    RotateSpeed += kCameraPush * Time::Delta();
    ConfessionCamera->SetPosition(
        Lerp(ConfessionCamera->Position(), kLastShotAt, Clamp01(Time::Delta() * RotateSpeed)));
    if (Reject && Timer > kFadeToBlack) FadeOut = true;
}

// Moves the time scale and both pitches by the same amount so the sound keeps up with the picture.
// From a scale of 1, one press of Equals gives 2 and adds 1 to each pitch.
void ConfessionManagerScript::ChangeSpeed(float change) {
    Time::SetScale(Time::Scale() + change);
    MyAudio->Pitch += change;
    Jukebox->Pitch += change;
}

}  // namespace zv
