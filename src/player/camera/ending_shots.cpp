// The shots that end the game.

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/camera/camera_effects_script.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/jukebox_script.h"
#include "school/layers.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_witness.h"
#include "social/subtitles/subtitle_script.h"

namespace zv {
namespace {

enum NoticedPhase { kOnTheNoticer = 1, kOnHer, kCollapsing };
enum CounterPhase { kBeforeShock = 1, kBeforeLine, kBeforeSlam, kBeforeGameOver };

constexpr float kFaceHeight = 1.375f;
constexpr float kCreepSpeed = 0.075f;
constexpr float kFrightSeconds = 4;
/// When a teacher's counter ends the game.
constexpr float kCounterGameOver = 10;

void GlideLocal(Node& marker, const Vec3& point) {
    marker.EaseLocalPosition(point, 1);
}

// Moves at a steady 1 unit a second, where GlideLocal eases.
void MoveLocal(Node& marker, const Vec3& point) {
    marker.SetLocalPosition(MoveTowards(marker.LocalPosition(), point, Time::Delta()));
}

}  // namespace

// Cuts between three shots by Phase, which has to start at 1: the noticer, her face, then her
// collapse. NoticedTimer runs through all three and, at 0, marks the first frame.
void ShoulderCameraScript::FilmNoticed() {
    if (NoticedTimer == 0) BeginNoticed();
    NoticedTimer += Time::Delta();
    if (Phase == kOnTheNoticer) {
        FilmNoticer();
    } else if (Phase == kOnHer) {
        FilmHerFright();
    } else {
        NoticedFocus->SetY(Eased(NoticedFocus->Position().y, Facet<ZelvireMethods>(Zelvire).Position().y + 1, 1));
    }
    Film(NoticedPOV->Position(), NoticedSpeed, *NoticedFocus,
         Phase == kOnTheNoticer ? *Facet<ZelvireSchool>(Zelvire).Ravoza : Facet<Behaviour>(Zelvire).GetNode());
}

void ShoulderCameraScript::BeginNoticed() {
    // Keeps her out of the noticer's shot; FilmNoticer shows her layer again before the cut to
    // her.
    Facet<ZelvireScreen>(Zelvire).MainCamera->ShowLayer(kProtagonistLayer, false);
    const StudentScript& noticer = *Facet<ZelvireSchool>(Zelvire).Ravoza->Get<StudentScript>();
    const bool stalked = !Facet<StudentIdentity>(noticer).Teacher &&
                         Facet<StudentWitness>(noticer).Witnessed == StudentWitnessType::Stalking;
    // The face's height above the noticer's position: a teacher's is the highest. A noticer who
    // was stalked also gets a shot one second longer.
    NoticedHeight = Facet<StudentIdentity>(noticer).Teacher ? 1.6f : stalked ? 1.481275f : kFaceHeight;
    NoticedLimit = stalked ? 7 : 6;
    FrameFace(Facet<Behaviour>(noticer).GetNode(), NoticedHeight);
    NoticedFocus->SetPosition(PointAhead());
    NoticedSpeed = kDefaultEaseRate;
}

void ShoulderCameraScript::FilmNoticer() {
    StudentScript& noticer = *Facet<ZelvireSchool>(Zelvire).Ravoza->Get<StudentScript>();
    // He may sink to his knees at what he has seen.
    const Vec3 face = Facet<Behaviour>(noticer).GetNode().Position() + kUp * NoticedHeight;
    // The lower of the two heights wins: with the eyes at 0.9 and the standing face at 1.375, the
    // focus sinks to 0.9.
    NoticedFocus->EasePosition(WithY(face, std::min(face.y, Facet<StudentBody>(noticer).Eyes->Position().y)));
    NoticedPOV->Translate(kForward * (-kCreepSpeed * Time::Delta()));
    // Spoken lets the reaction come once; a teacher gives none here.
    if (NoticedTimer > 1 && !Spoken && !Facet<StudentIdentity>(noticer).Teacher) {
        Facet<StudentMethods>(noticer).DetermineRavozaReaction();
        Spoken = true;
    }
    if (NoticedTimer <= static_cast<float>(NoticedLimit)) return;

    Facet<StudentBody>(noticer).Character->SetActive(false);
    Facet<ZelvireScreen>(Zelvire).MainCamera->ShowLayer(kProtagonistLayer, true);
    Facet<ZelvireSchool>(Zelvire).Subtitle->UpdateLabel(SubtitleType::ZelvireWhimper, 1, 3.5f);
    NoticedFocus->SetPosition(FrameFace(Facet<Behaviour>(Zelvire).GetNode(), kFaceHeight));
    // Set outright, so the view cuts to her instead of gliding across.
    GetNode().SetPosition(NoticedPOV->Position());
    Phase = kOnHer;
}

void ShoulderCameraScript::FilmHerFright() {
    Facet<ZelvireMotion>(Zelvire).EyeShrink += 0.25f * Time::Delta();
    NoticedPOV->Translate(kForward * (kCreepSpeed * Time::Delta()));
    // Four seconds after the cut: past 10 seconds, or 11 for a stalked noticer.
    if (NoticedTimer <= static_cast<float>(NoticedLimit) + kFrightSeconds) return;

    NoticedPOV->Translate(kForward * -2.0f);
    NoticedPOV->SetY(Facet<ZelvireMethods>(Zelvire).Position().y + 1);
    NoticedSpeed = 1;
    Facet<ZelvireRig>(Zelvire).CharacterAnimation->CrossFade("f02_down_22");
    Facet<ZelvireState>(Zelvire).Collapse = true;
    Phase = kCollapsing;
    // Not EndGame, which would disable this script: the camera goes on gliding during the
    // game-over stage.
    ShowGameOver();
}

// Films the counter in three stretches: up to 5 seconds on her opponent, up to 10 pulling back
// with both markers low, and after that from above.
void ShoulderCameraScript::FilmCounter() {
    // Starts from the present view, so that the first frame doesn't jump.
    if (Timer == 0) {
        StruggleFocus->SetPosition(PointAhead());
        StrugglePOV->SetPosition(GetNode().Position());
    }
    Film(StrugglePOV->Position(), kDefaultEaseRate, *StruggleFocus, Facet<Behaviour>(Zelvire).GetNode());
    Timer += Time::Delta();
    PlayCounterCues();

    if (Timer < 5) {
        StruggleFocus->EasePosition(
            Facet<Behaviour>(Facet<ZelvireHands>(Zelvire).TargetStudent).GetNode().Position() + kUp * 1.4f, 1);
        GlideLocal(*StrugglePOV, {0.5f, 1.4f, 0.3f});
    } else if (Timer < kCounterGameOver) {
        // Grows to 1.5 by 6.5 seconds, then shrinks over the 3.5 left, since 1.5 / 3.5 is 0.4286,
        // and is back at 0 when the game-over stage comes.
        Timer < 6.5f ? Approach(PullBackTimer, 1.5f) : Approach(PullBackTimer, 0, 0.42857143f);
        GetNode().Translate(kForward * (-10 * PullBackTimer * Time::Delta()));
        KeepInSightOf(Facet<Behaviour>(Zelvire).GetNode());
        GlideLocal(*StruggleFocus, {0, 0.11466666f, -0.84f});
        GlideLocal(*StrugglePOV, {0.6f, 0.11466666f, -0.84f});
    } else {
        // The game-over stage shows her through this camera: all of her, from above. Level with her on the floor,
        // it would look through her head.
        GlideLocal(*StruggleFocus, {0, 0.15f, -0.4f});
        GlideLocal(*StrugglePOV, {1.9f, 1.7f, -0.4f});
    }
}

void ShoulderCameraScript::PlayCounterCues() {
    // Each cue fires once and moves Phase on. From 1, the shock at 0.5 seconds makes it 2, the
    // line at 1.4 makes it 3, the slam 4 and the game over 5; a long frame can pass several, still
    // in order.
    const auto is_due = [this](float time, CounterPhase phase) {
        const bool due = Timer > time && Phase <= phase;
        if (due) ++Phase;
        return due;
    };
    if (is_due(0.5f, kBeforeShock)) {
        Facet<ZelvireScreen>(Zelvire).CameraEffects->MurderWitnessed();
        Facet<ZelvireSchool>(Zelvire).Jukebox->GameOver();
    }
    if (is_due(1.4f, kBeforeLine))
        Facet<ZelvireSchool>(Zelvire).Subtitle->UpdateLabel(SubtitleType::TeacherAttackReaction, 1, 4);
    // Armed is tested instead of a phase, so the drop isn't repeated once her hand is empty.
    if (Timer > 6 && Facet<ZelvireMethods>(Zelvire).Armed()) Facet<ZelvireMethods>(Zelvire).EquippedWeapon()->Drop();
    if (is_due(6.66666f, kBeforeSlam)) MyAudio->PlayOneShot(Slam);
    if (is_due(kCounterGameOver, kBeforeGameOver)) ShowGameOver();
}

void ShoulderCameraScript::FilmLostStruggle() {
    constexpr float kSeconds = 3;
    MoveLocal(*StruggleFocus, LossFocus);
    MoveLocal(*StrugglePOV, LossPOV);
    // Timer is 0 in the first frame alone, so the sound starts once.
    if (Timer == 0) MyAudio->Play(StruggleLose);
    Timer += Time::Delta();
    if (Timer >= kSeconds) return EndGame();
    // Pulls back at 10 * t * (3 - t) units a second: 0 at either end and 22.5 at 1.5 seconds.
    GetNode().Translate(kForward * (-10 * Timer * (kSeconds - Timer) * Time::Delta()));
    KeepInSightOf(Facet<Behaviour>(Zelvire).GetNode());
}

void ShoulderCameraScript::FilmKnockedDown() {
    // Freed from its parent, whose movement would otherwise carry the focus along while it eases.
    if (Focus->Parent()) Focus->SetParent(nullptr);
    Focus->EasePosition(Facet<ZelvireRig>(Zelvire).Hips->Position(), 1);
    GetNode().LookAt(Focus->Position());
}

void ShoulderCameraScript::FilmPinnedDown() {
    // From in front of her and to one side, at the height of the holders' hands: the hold, her face and all four of
    // them.
    constexpr Vec3 kPinnedView{1.3f, 1.3f, 2.6f}, kPinnedFocus{0, 0.75f, -0.1f};
    Timer += Time::Delta();
    if (Timer >= 5) return EndGame();
    const Node& her = Facet<Behaviour>(Zelvire).GetNode();
    if (Focus->Parent()) Focus->SetParent(nullptr);
    // The timer doubles as the easing rate, so the view begins to move slowly and gathers pace.
    Focus->EasePosition(her.TransformPoint(kPinnedFocus), Timer);
    Film(her.TransformPoint(kPinnedView), Timer, *Focus, her);
}

// Shows the stage and no more; the jukebox and the switching-off belong to EndGame.
void ShoulderCameraScript::ShowGameOver() {
    HeartbrokenCamera->SetActive(true);
}

void ShoulderCameraScript::EndGame() {
    // A second ending would call the jukebox's GameOver again.
    if (HeartbrokenCamera->IsActiveSelf()) return;
    ShowGameOver();
    Facet<ZelvireSchool>(Zelvire).Jukebox->GameOver();
    SetEnabled(false);
}

}  // namespace zv
