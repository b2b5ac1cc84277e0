// Raising, aiming and lowering her phone's camera.

#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "home/phone/pause_screen_script.h"
#include "player/camera/camera_effects_script.h"
#include "player/camera/orbit_camera.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/items/inventory_script.h"
#include "player/phone/shutter_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_clips.h"
#include "player/zelvire/zelvire_script.h"
#include "state/globals/option_globals.h"

namespace zv {
namespace {

using zelvire_clips::kCameraPose;

constexpr float kPulled = 0.5f;
constexpr float kWidestView = 60, kNarrowestView = 30;

void UseDrawDistance(Camera& camera) {
    // It reads 0 until the settings have been written once.
    if (OptionGlobals::DrawDistance > 0) camera.FarClip = static_cast<float>(OptionGlobals::DrawDistance);
}

void SwapPhones(ZelvireScript& z) {
    // UpdateAiming eases this weight back to 1, so the phone is raised anew after the swap.
    z.CharacterAnimation->State(kCameraPose).Weight = 0;
    z.RivalPhone = !z.RivalPhone;
    z.SmartphoneRenderer->GetMaterial().MainTexture = z.RivalPhone ? z.RivalPhoneTexture : z.ZelvirePhoneTexture;
}

void StartAiming(ZelvireScript& z) {
    Camera& main = *z.MainCamera;
    const bool one_camera = z.CameraEffects->OneCamera;
    main.Clear = one_camera ? ClearMode::SolidColor : ClearMode::Skybox;
    UseDrawDistance(main);
    // Must come after UseDrawDistance, which would otherwise overwrite this short clip distance.
    if (one_camera) main.FarClip = 0.02f;
    // DepthOnly keeps the colours already drawn, so the hand appears over the main picture.
    z.HandCamera->Get<Camera>()->Clear = one_camera ? ClearMode::SolidColor : ClearMode::DepthOnly;

    // Only the yaw is taken from the camera, so she faces where it looks without tilting.
    z.GetNode().SetEulerAngles({0, main.GetNode().EulerAngles().y, 0});
    z.CharacterAnimation->Play(z.IdleAnim);
    z.Smartphone->GetNode().Parent()->SetActive(true);
    z.DisableHairAndAccessories();
    z.ShoulderCamera->AimingCamera = true;
    z.EndVision();
    z.HandCamera->SetActive(true);
    z.Blur->SetEnabled(true);
    z.Aiming = true;
    z.EmptyHands();
    if (z.Inventory->RivalPhone) {
        z.PhonePromptBar->Panel->SetEnabled(true);
        z.PhonePromptBar->Show = true;
    }
    Time::SetScale(1);
}

void UpdateZoom(ZelvireScript& z) {
    const Ref<Node>& lens = z.ClubAccessories[ClubType::Photography];
    // Zooming works only while the Photography club's accessory is worn.
    if (!lens || !lens->IsActiveSelf()) return;
    float& view = z.Smartphone->FieldOfView;
    // A smaller angle is a closer view, so positive input zooms in: from 60, a wheel value of 0.5
    // gives 55. The clamp then keeps it between 30 and 60.
    view -= Input::Value(Axis::DpadY) + 10 * Input::Value(Axis::MouseScrollWheel);
    view = Clamp(view, kNarrowestView, kWidestView);
}

void TakePhoto(ZelvireScript& z) {
    z.FixCamera();
    z.PauseScreen->CorrectingTime = false;
    // The stopped clock also holds the aim: UpdateAiming ignores a released button while the time
    // scale is 0.
    Time::SetScale(0);
    z.CanMove = false;
    z.Shutter->Snap();
}

void UpdateCinematicKey(ZelvireScript& z) {
    if (!Input::Held(Key::LeftAlt)) {
        z.CinematicTimer = 0;
        return;
    }
    if (z.CinematicCamera->IsActiveSelf()) return;
    // The key must be held for two frames running. The first raises the timer from 0 to 1, and the
    // second finds it above 0, places the cinematic camera at the phone and ends the aiming.
    // Letting go in between starts the count again.
    if (z.CinematicTimer > 0) {
        z.CinematicCamera->SetActive(true).PlaceAt(z.Smartphone->GetNode());
        z.CinematicTimer = 0;
        z.StopAiming();
    }
    z.CinematicTimer += 1;
}

}  // namespace

void ZelvireScript::UpdatePhoneButton() {
    const bool trigger = Input::Value(Axis::LT) > kPulled;
    if (!trigger && !Input::Held(MouseButton::Right)) return;
    // The trigger does not raise the phone while a face button is held.
    if (Input::Held(Button::A) || Input::Held(Button::B) || Input::Held(Button::X) || Input::Held(Button::Y)) return;
    if (Inventory->RivalPhone && Input::Pressed(Button::LB)) SwapPhones(*this);
    // Remembered until StopAiming, so that UpdateAiming knows whether the trigger or the mouse
    // button has to be let go.
    if (trigger) UsingController = true;
    if (!Aiming) StartAiming(*this);
}

void ZelvireScript::UpdateAiming() {
    Ease(CharacterAnimation->State(kCameraPose).Weight, 1);
    UpdateZoom(*this);
    if (Input::Value(Axis::RT) != 0 || Input::Pressed(MouseButton::Left) || Input::Pressed(Button::RB))
        TakePhoto(*this);
    // Raising needs more than 0.5 on the trigger, but exactly 0.5 still holds the phone up.
    const bool raised = UsingController ? Input::Value(Axis::LT) >= kPulled : Input::Held(MouseButton::Right);
    if (Time::Scale() > 0 && !raised) StopAiming();
    UpdateCinematicKey(*this);
}

void ZelvireScript::StopAiming() {
    // Brings back the accessories and hair that StartAiming hid.
    UpdateAccessory();
    UpdateHair();
    CharacterAnimation->State(kCameraPose).Weight = 0;
    PelvisRoot->SetLocalY(0);
    ShoulderCamera->AimingCamera = false;
    // When Start or Escape is what was pressed, the orbit camera is not turned and snapped here.
    if (!Input::Pressed(Button::Start) && !Input::Pressed(Key::Escape)) FixCamera();
    if (ShoulderCamera->Timer == 0) OrbitCamera->SetEnabled(true);
    if (!OptionGlobals::Fog) MainCamera->Clear = ClearMode::Skybox;
    // Replaces the very short clip distance of the one-camera mode when a draw distance is stored.
    UseDrawDistance(*MainCamera);
    UsingController = Aiming = Snooping = false;
    Height = Bend = 0;

    Smartphone->GetNode().Parent()->SetActive(false);
    PhonePromptBar->Show = false;
    // The zoom is not kept, so each aiming begins at the widest view.
    Smartphone->FieldOfView = kWidestView;
    Shutter->TargetStudent = 0;
    HandCamera->SetActive(false);
}

void ZelvireScript::FixCamera() {
    OrbitCamera->SetEnabled(true);
    OrbitCamera->UpdateRotation();
    OrbitCamera->Snap();
    Blur->SetEnabled(false);
}

}  // namespace zv
