/*
 * Moves the camera node through staged shots, chosen anew in each frame from the flags. A shot
 * places one helper node to stand at and another to look at, and Film eases the camera to the
 * first, pulls it in front of scenery and turns it to the second. Timer is shared between shots,
 * and those here that run it set it back to zero when they end. After a talk or a won struggle,
 * GlideBack returns the view to the orbit camera.
 */
#include "player/camera/shoulder_camera_script.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "engine/ui/sprite.h"
#include "player/camera/orbit_camera.h"
#include "player/powers/stand_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_eggs.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/audio/jukebox_script.h"
#include "school/student/student_basics.h"
#include "school/time/portal_script.h"

namespace zv {
namespace {

constexpr float kChestHeight = 1.2f;
/// The room kept between the lens and any scenery, props as well as walls, so that none fills the frame.
constexpr float kLensRadius = 0.3f;
constexpr float kTeacherFaceHeight = 1.6f;
constexpr float kGlideBackSeconds = 0.5f;

}  // namespace

// The first test that holds wins, and the rest are not reached. The last one needs the orbit
// camera to be off, so GlideBack is no longer called once it has switched that camera on.
void ShoulderCameraScript::LateUpdate() {
    if (Facet<ZelvireMethods>(Zelvire).IsPaused()) return;
    if (OverShoulder) return FilmConversation();
    if (AimingCamera) return GetNode().SetPosition(CameraPOV->Position()).LookAt(CameraFocus->Position());
    if (Noticed) return FilmNoticed();
    if (Scolding) return FilmScolding();
    if (Counter) return FilmCounter();
    if (Struggle) return FilmStruggle();
    if (Facet<ZelvireActions>(Zelvire).Attacked) return FilmKnockedDown();
    if (LookDown) return FilmPinnedDown();
    if (Summoning) return FilmSummoning();
    if ((Facet<ZelvireActions>(Zelvire).Talking || Facet<ZelvireState>(Zelvire).Won) && !OrbitCamera->IsEnabled())
        GlideBack();
}

// Turning comes last because the sight check may have moved the camera; turned earlier, it would
// look past the focus. The corrected place is also where the next frame's easing starts.
void ShoulderCameraScript::Film(const Vec3& point, float rate, const Node& focus, const Node& subject) {
    GetNode().EasePosition(point, rate);
    KeepInSightOf(subject);
    GetNode().LookAt(focus.Position());
}

// Sweeps from the chest outwards, so the hit is the obstacle nearest the subject. With the eye 3 m
// away and a hit at 1.2 m, the camera lands 1.2 m from the chest.
void ShoulderCameraScript::KeepInSightOf(const Node& subject) {
    const Vec3 chest = subject.Position() + kUp * kChestHeight;
    const Vec3 eye = GetNode().Position();
    const auto blocked = Physics::Of(*this).SweepBall(chest, eye, kLensRadius);
    if (blocked) GetNode().SetPosition(MoveTowards(chest, eye, blocked->Distance));
}

Vec3 ShoulderCameraScript::FrameFace(const Node& person, float height) {
    const Vec3 face = person.Position() + kUp * height;
    NoticedPOV->SetPosition(face + person.Forward()).LookAt(face);
    return face;
}

// A focus that starts here lies where the camera already looks, so easing it away turns the view
// gradually instead of with a jerk.
Vec3 ShoulderCameraScript::PointAhead() const {
    return GetNode().Position() + GetNode().Forward();
}

void ShoulderCameraScript::FilmConversation() {
    // The orbit camera is still on only in the first frame of a talk. Its pivot and the camera's
    // place must be noted before it goes off, as GlideBack later returns to LastPosition.
    if (OrbitCamera->IsEnabled()) {
        ShoulderFocus->SetPosition(OrbitCamera->Pivot->Position());
        LastPosition = GetNode().Position();
        OrbitCamera->SetEnabled(false);
    }
    // A targeted student takes precedence over Partner, which must be set when there is none.
    const Node& partner = Facet<ZelvireHands>(Zelvire).TargetStudent
                              ? Facet<Behaviour>(Facet<ZelvireHands>(Zelvire).TargetStudent).GetNode()
                              : *Partner;
    ShoulderFocus->EasePosition(partner.Position() + kUp * Height);
    Film(ShoulderPOV->Position(), kDefaultEaseRate, *ShoulderFocus, Facet<Behaviour>(Zelvire).GetNode());
}

void ShoulderCameraScript::FilmScolding() {
    // Zero marks the first frame of the shot, so a Timer left running by another shot would skip
    // this set-up.
    if (Timer == 0) {
        NoticedHeight = kTeacherFaceHeight;
        NoticedFocus->SetPosition(FrameFace(*Teacher, NoticedHeight));
        NoticedSpeed = kDefaultEaseRate;
    }
    Film(NoticedPOV->Position(), NoticedSpeed, *NoticedFocus, *Teacher);
    // The fade starts six seconds in, and the shot keeps filming for one more second beneath it
    // before it clears its flag.
    if (TimerPassed(Timer, 6)) {
        Portal->ClassDarkness->SetEnabled(true);
        Portal->Transition = Portal->FadeOut = true;
    }
    if (Timer > 7) {
        Scolding = false;
        Timer = 0;
    }
}

void ShoulderCameraScript::FilmStruggle() {
    Film(StrugglePOV->Position(), kDefaultEaseRate, *StruggleFocus, Facet<Behaviour>(Zelvire).GetNode());
    if (Facet<ZelvireState>(Zelvire).Lost) FilmLostStruggle();
}

// Runs through its phases across frames: one frame of set-up, two seconds on her face, five on the
// stand, then one to finish. Phase has to be back at kBegin for the next summoning.
void ShoulderCameraScript::FilmSummoning() {
    enum { kBegin = 1, kHerFace, kTheStand, kEnd };
    const Node& her = Facet<Behaviour>(Zelvire).GetNode();
    // Creeps 0.1 a second, about 0.2 during her face and 0.5 during the stand.
    if (Phase == kHerFace || Phase == kTheStand) NoticedPOV->Translate(NoticedPOV->Forward() * (-0.1f * Time::Delta()));
    if (Phase == kBegin) {
        NoticedPOV->SetPosition(her.TransformPoint({0.15f, 1.375f, 1.7f}));
        NoticedFocus->SetPosition(PointAhead());
        NoticedSpeed = kDefaultEaseRate;
        Phase = kHerFace;
    } else if (Phase == kHerFace) {
        NoticedFocus->EasePosition(her.TransformPoint({0.15f, 1.375f, 0}));
        if (TimerPassed(Timer, 2)) {
            Facet<ZelvireEggs>(Zelvire).Stand->Spawn();
            NoticedPOV->SetPosition(her.TransformPoint({0, 2.4f, 2}));
            // Restarted so that the stand gets its own five seconds, not what is left after the
            // first two.
            Timer = 0;
            Phase = kTheStand;
        }
    } else if (Phase == kTheStand) {
        NoticedFocus->SetPosition(her.TransformPoint({0, 2.4f, 0}));
        if (TimerPassed(Timer, 5)) Phase = kEnd;
    } else {
        // Talking is set so that, with the orbit camera off and no other shot asked for,
        // LateUpdate goes on to GlideBack. Timer must be zero by then, or the glide would be cut
        // short.
        Facet<ZelvireSchool>(Zelvire).Jukebox->PlayJojo();
        Facet<ZelvireActions>(Zelvire).Talking = true;
        Summoning = false;
        Timer = 0;
        Phase = kBegin;
    }
    Film(NoticedPOV->Position(), NoticedSpeed, *NoticedFocus, her);
}

void ShoulderCameraScript::GlideBack() {
    ZelvireScript& z = *Zelvire;
    Timer += Time::Delta();
    if (Timer < kGlideBackSeconds) {
        // Picks the focus that the ended shot was using, so the view turns on from there towards
        // the orbit pivot.
        Node& focus = Facet<ZelvireActions>(z).Talking ? *ShoulderFocus : *StruggleFocus;
        focus.EasePosition(OrbitCamera->Pivot->Position());
        return Film(LastPosition, kDefaultEaseRate, focus, Facet<Behaviour>(z).GetNode());
    }
    OrbitCamera->SetEnabled(true);
    Facet<ZelvireRig>(z).MyController->SetEnabled(true);
    Facet<ZelvireMethods>(z).EndAction(Facet<ZelvireActions>(z).Talking);
    Facet<ZelvireHands>(z).Pursuer = nullptr;
    // If Won stayed set, the next time the orbit camera went off another glide could begin.
    Facet<ZelvireState>(z).Chased = Facet<ZelvireState>(z).Won = false;
    Timer = 0;
}

}  // namespace zv
