/*
 * Small scene behaviours for the screen and the camera: grain, a fade, an orbiting view, a
 * head-bob, a cloud dome and two key handlers. They share no state; each works on its own node or
 * on references it is given. The orbit and the dome place themselves in LateUpdate, while the fade
 * keeps its alpha between frames and draws with it in each Update.
 */
#include "modes/effects/screen_utilities.h"

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scripting.h"
#include "engine/ui/immediate_gui.h"

namespace zv {
namespace {

/// The mouse's movement is scaled as if by a frame of 0.02 s.
constexpr float kMouseStep = 0.02f;
/// The fade's texture reaches past every edge.
constexpr float kBleed = 10;

/// Uniform over low..high with both ends possible.
float Between(float low, float high) {
    constexpr int kSteps = 1 << 20;
    // Range leaves out its upper end, so the extra step lets the quotient reach exactly 1.
    return Lerp(low, high, static_cast<float>(Random::Range(0, kSteps + 1)) / kSteps);
}

}  // namespace

void CheapFilmGrainScript::Update() {
    MyRenderer->GetMaterial().TextureScale = {Between(Floor, Ceiling), Between(Floor, Ceiling)};
}

void FadeInOut::Update() {
    alpha = std::clamp(alpha + fadeDir * fadeSpeed * Time::Delta(), 0.0f, 1.0f);
    const Rect screen{-kBleed, -kBleed, static_cast<float>(Screen::Width()) + kBleed,
                      static_cast<float>(Screen::Height()) + kBleed};
    GetScene().GetSystem<ImmediateGui>().Picture(screen, fadeOutTexture, kWhite.WithAlpha(alpha), drawDepth);
}

float MouseOrbitAndZoom::ClampAngle(float angle, float min, float max) {
    // A plain clamp to -20..80 would turn 370 into 80; taking a turn off first gives 10.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void MouseOrbitAndZoom::Start() {
    const Vec3 angles = GetNode().EulerAngles();
    // The yaw goes into x and the pitch into y, after the mouse axes that drive them, so the orbit
    // starts from the node's placed rotation.
    x = angles.y;
    y = angles.x;
    // Adding the flag to the present constraints keeps those already set, and physics cannot turn
    // the node against the orbit.
    if (const Ref<Rigidbody> body = GetNode().Get<Rigidbody>())
        body->SetConstraints(body->Constraints() | Freeze::Rotation);
}

void MouseOrbitAndZoom::LateUpdate() {
    if (!target) return;
    x += Input::Value(Axis::MouseX) * xSpeed * kMouseStep;
    y = ClampAngle(y - Input::Value(Axis::MouseY) * ySpeed * kMouseStep, yMinLimit, yMaxLimit);
    // zSpeed is negative by default, so a positive wheel value shortens the distance.
    distance = ClampAngle(distance + Input::Value(Axis::MouseScrollWheel) * zSpeed * kMouseStep, zMinLimit, zMaxLimit);
    const Quat rotation = Euler(y, x, 0);
    GetNode().SetRotation(rotation).SetPosition(target->Position() + rotation * Vec3(0, 0, -distance));
}

void walk::OnCreate() {
    Input::SetCursorLocked(true);
}

void walk::Step() {
    if (activeCamera) midpoint = activeCamera->GetNode().LocalPosition().y;
    const float horizontal = Input::Value(Axis::Horizontal), vertical = Input::Value(Axis::Vertical);
    if (horizontal != 0 || vertical != 0) {
        // The sine is read before the timer moves on, so the first step of a walk gives 0 and
        // stays at the midpoint.
        const float wave = std::sin(timer);
        timer += bobbingSpeed;
        if (timer > kTurn) timer -= kTurn;
        if (wave != 0) {
            // Both axes at 1 add up to 2; the cap keeps a diagonal walk from bobbing twice as far.
            GetNode().SetLocalY(midpoint +
                                wave * bobbingAmount * std::min(1.0f, std::abs(horizontal) + std::abs(vertical)));
            return;
        }
    } else {
        timer = 0;
    }
    GetNode().SetLocalY(midpoint);
}

void SCS::Update() {
    GetNode().Rotate({0, CloudsSpeed * Time::Delta(), 0});
}

void SCS::LateUpdate() {
    if (!Player) return;
    const Vec3 player = Player->Position(), dome = GetNode().Position();
    // Only the height is damped; with heightDamping at 0 it stays as it is.
    GetNode().SetPosition({player.x, Lerp(dome.y, player.y + height, heightDamping * Time::Delta()), player.z});
}

void esc::OnCreate() {
    Input::SetCursorLocked(true);
}

void esc::Update() {
    if (Input::Held(Key::Escape)) Scenes::Quit();
}

void VanillaScreenshot::Update() {
    if (Input::Pressed(Key::I)) Screen::Capture(kPath);
}

}  // namespace zv
