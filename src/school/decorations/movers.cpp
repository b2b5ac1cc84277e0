/*
 * Moves small decorations a little each frame, scaled by frame time except for the shaking, so
 * that their speed does not depend on the frame rate.
 */
#include "school/decorations/movers.h"

#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"

namespace zv {
namespace {

constexpr float kDrillDegreesPerSecond = 3600;
constexpr float kVibration = 5;
constexpr float kLongestBar = 0.1f;
constexpr float kCountdownSpeed = 0.1f;

}  // namespace

void ScrollingTexture::Update() {
    Offset += Time::Delta() * Speed;
    GetNode().Get<Renderer>()->GetMaterial().TextureOffset = Vec2(Offset);
}

void SpinScript::Update() {
    RotationX += X * Time::Delta();
    RotationY += Y * Time::Delta();
    RotationZ += Z * Time::Delta();
    // The angles are summed in the fields and written whole, not read back from the node.
    GetNode().SetLocalEulerAngles({RotationX, RotationY, RotationZ});
}

void DrillScript::LateUpdate() {
    GetNode().Rotate(kUp * (kDrillDegreesPerSecond * Time::Delta()));
}

void VibrateScript::Start() {
    Origin = GetNode().LocalPosition();
}

void VibrateScript::Update() {
    // Each shake is measured from Origin, not from the last place, so the widget never drifts
    // away.
    GetNode().SetLocalX(Origin.x + Random::Range(-kVibration, kVibration));
    GetNode().SetLocalY(Origin.y + Random::Range(-kVibration, kVibration));
}

void BarScript::Start() {
    GetNode().SetLocalScale({0, 1, 1});
}

void BarScript::Update() {
    const float length = GetNode().LocalScale().x + Speed * Time::Delta();
    // At a speed of 0.05 the bar needs two seconds to pass 0.1 and drop to 0.
    GetNode().SetLocalScale({length > kLongestBar ? 0 : length, 1, 1});
}

void CountdownScript::Update() {
    Sprite->SetFill(Sprite->Fill() - kCountdownSpeed * Time::Delta());
}

}  // namespace zv
