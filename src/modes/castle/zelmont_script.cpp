/*
 * Prepares the heroine's clips, whip collisions and starting values, and turns her model. OnCreate
 * sets what belongs to the clips and physics layers, while Start derives her speed and limits from
 * the wired controller and the public settings. Her facing has no field of its own: Face writes it
 * into the model's x scale and FacesLeft reads it back.
 */
#include "modes/castle/zelmont_script.h"

#include "engine/animation/animation.h"
#include "engine/physics/character_controller.h"
#include "engine/scripting.h"
#include "modes/castle/camera_script.h"
#include "modes/castle/zelmont_clips.h"

namespace zv {

using namespace zelmont;

void ZelvaniaZelmontScript::OnCreate() {
    (*Character)[kDeathClip].Speed = 0.25f;
    (*Character)[kAttackClip].Speed = 2;
    (*Character)[kCrouchAttackClip].Speed = 2;
    (*Character)[kWalkClip].Speed = 0.6666667f;
    // At speed 0 a pose clip does not advance by itself, so it holds its frame while it is shown.
    for (const char* held : kWhipPoses) (*Character)[held].Speed = 0;
    Character->Overlay(kCrouchPoseClip, kCrouchPoseLayer, 0);
    Physics& physics = Physics::Of(*this);
    physics.IgnoreLayerCollision(kWhipLayer, kUntouchedLayer);
    physics.IgnoreLayerCollision(kWhipLayer, kWhipLayer);
}

void ZelvaniaZelmontScript::Start() {
    WhipChain[0]->SetLocalScale(0);
    Character->Play(kIdleClip);
    speed = walkSpeed;
    rayDistance = MyController->Height() * 0.5f + MyController->Radius();
    slideLimit = MyController->SlopeLimit - 0.1f;
    jumpTimer = antiBunnyHopFactor;
    originalThreshold = fallingDamageThreshold;
}

void ZelvaniaZelmontScript::Face(bool left) {
    Node& model = Character->GetNode();
    Vec3 euler = model.LocalEulerAngles();
    euler.y = left ? -90 : 90;
    model.SetLocalEulerAngles(euler);
    Vec3 scale = model.LocalScale();
    // FacesLeft goes by this sign, so yaw and scale must change together.
    scale.x = left ? 1 : -1;
    model.SetLocalScale(scale);
}

bool ZelvaniaZelmontScript::FacesLeft() const {
    return Character->GetNode().LocalScale().x > 0;
}

}  // namespace zv
