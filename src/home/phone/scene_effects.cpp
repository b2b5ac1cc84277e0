/*
 * Animates a numbered sprite, a camera flight through doors, a pair of eyes and a promo sequence,
 * each on its own. The promo is the most involved: Timer and ID say where it stands, Update lets
 * Space move it on, then drifts the camera and runs the fades, and both Space and the clock change
 * shots through Advance. Place sets the clock forward on entering the later shots, so a shot
 * skipped by hand still lines up with the fades.
 */
#include "home/phone/scene_effects.h"

#include <fmt/format.h>

#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "school/looks/portrait_chan_script.h"

namespace zv {
namespace {

constexpr float kDoorsOpenAfter = 0.1f;
constexpr float kDoorOpenX = 1;

// The promo's clock, in seconds.
constexpr float kShrinkFrom = 5, kTurnFrom = 10, kBlackFrom = 15, kThreadFrom = 20;
constexpr float kFadeRate = 0.2f;
constexpr float kEyeShrinkRate = 0.1f;
constexpr float kSlowDrift = 0.01f, kFastDrift = 0.1f;
// What entering a shot sets: the far clip, and the clock.
constexpr float kShot2Far = 3, kShot3Far = 5;

void FadeIn(Renderer& renderer) {
    // At 0.2 a second, a tint that starts at 0 is opaque after 5 seconds, so the black is full
    // just as the noose and rope begin at 20.
    renderer.GetMaterial().Tint.a += kFadeRate * Time::Delta();
}

}  // namespace

void AnimatedGifScript::Update() {
    CurrentSeconds += Time::UnscaledDelta();
    // A long frame may cover several pictures: at 10 a second, 0.35 seconds moves on three and
    // keeps about 0.05 for later. FramesPerSecond must be above 0, as a negative rate would never
    // leave the loop.
    while (CurrentSeconds >= SecondsPerFrame()) {
        // Limit is itself shown before the count goes back to Start.
        if (++Frame > Limit) Frame = Start;
        CurrentSeconds -= SecondsPerFrame();
    }
    Sprite->SetSpriteName(fmt::format("{}{}", SpriteName, Frame));
}

void CameraMoveScript::Start() {
    GetNode().SetPose(StartPos->Position(), StartPos->Rotation());
}

void CameraMoveScript::Update() {
    if (Input::Pressed(Key::Space)) Begin = true;
    if (!Begin) return;
    const float delta = Time::Delta();
    Timer += delta * Speed;
    if (Timer > kDoorsOpenAfter) {
        OpenDoors = true;
        // Only the left door is tested, so the two must be set together or both left out.
        if (LeftDoor) {
            const float factor = Clamp01(delta);
            LeftDoor->SetLocalX(Lerp(LeftDoor->LocalPosition().x, kDoorOpenX, factor));
            RightDoor->SetLocalX(Lerp(RightDoor->LocalPosition().x, -kDoorOpenX, factor));
        }
    }
    Node& camera = GetNode();
    // The pull grows with Timer, so the camera sets off gently, gathers speed and then slows as
    // the distance left shrinks.
    camera.SetPosition(Lerp(camera.Position(), EndPos->Position(), Clamp01(delta * Timer)));
    camera.SetRotation(Slerp(camera.Rotation(), EndPos->Rotation(), delta * Timer));
}

void CameraMoveScript::LateUpdate() {
    // This comes after Update, so a target overrides the turn towards EndPos while the camera's
    // path stays the same.
    if (Target) GetNode().LookAt(Target->Position());
}

void EyeTestScript::Start() {
    MyAnimation->State(kClip).Layer = 1;
    MyAnimation->Play(kClip);
    MyAnimation->State(kClip).Weight = 1;
    MyAnimation->Play(kClip);
}

void PromoCameraScript::Start() {
    Place();
    PromoCharacter->GetNode().SetActive(false);
    // All three start fully clear, since FadeIn only adds to the alpha they have.
    for (Renderer* renderer : {&*PromoBlack, &*Noose, &*Rope}) renderer->GetMaterial().Tint.a = 0;
}

void PromoCameraScript::Update() {
    if (Input::Pressed(Key::Space) && ID < kLastShot) Advance();
    Drift();
    Fade();
}

void PromoCameraScript::Place() {
    GetNode().SetPosition(StartPositions[ID]).SetEulerAngles(StartRotations[ID]);
    // Shots 0 and 1 leave the clock running; 2 and 3 set it to 5 and 10, the times at which their
    // own part of Fade starts.
    if (ID == 2) {
        MyCamera->FarClip = kShot2Far;
        Timer = kShrinkFrom;
    } else if (ID == kLastShot) {
        MyCamera->FarClip = kShot3Far;
        Timer = kTurnFrom;
    }
}

void PromoCameraScript::Advance() {
    ++ID;
    Place();
}

void PromoCameraScript::Drift() {
    Node& camera = GetNode();
    const float delta = Time::Delta();
    if (ID == 2) {
        camera.SetPosition(camera.Position() + camera.Forward() * (kSlowDrift * delta));
        // The model stays hidden until this shot, and nothing hides it again afterwards.
        PromoCharacter->GetNode().SetActive(true);
    } else {
        const float speed = ID == kLastShot ? kFastDrift : kSlowDrift;
        camera.SetPosition(camera.Position() - camera.Forward() * (speed * delta));
    }
}

void PromoCameraScript::Fade() {
    Timer += Time::Delta();
    // The later stage is tested first, because a clock past 20 is also past 15.
    if (Timer > kThreadFrom) {
        FadeIn(*Noose);
        FadeIn(*Rope);
    } else if (Timer > kBlackFrom) {
        FadeIn(*PromoBlack);
    }
    if (Timer > kTurnFrom) {
        Drills->LookAt(Drills->Position() - kRight);
        // The clock ends shot 1 after 5 seconds and shot 2 after 10, while shot 0 ends by Space
        // alone.
        if (ID == 2) Advance();
    } else if (Timer > kShrinkFrom) {
        // From 5 to 10 seconds this adds about 0.5 in all.
        PromoCharacter->EyeShrink += kEyeShrinkRate * Time::Delta();
        if (ID == 1) Advance();
    }
}

}  // namespace zv
