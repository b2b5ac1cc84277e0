/*
 * Switches the animation on or off at each update: off only when `DisableFarAnims` is set and she
 * is more than 15 away.
 */
#include "school/senses/stop_animation_script.h"

#include "engine/animation/animation.h"
#include "engine/scripting.h"
#include "school/manager/student_manager_script.h"

namespace zv {
namespace {

constexpr float kAnimatedWithin = 15;

}  // namespace

void StopAnimationScript::Start() {
    StudentManager = GetScene().Find("StudentManager")->Get<StudentManagerScript>();
    Anim = GetNode().Get<Animation>();
}

void StopAnimationScript::Update() {
    Anim->SetEnabled(!StudentManager->DisableFarAnims || GetNode().DistanceTo(*Zelvire) <= kAnimatedWithin);
}

}  // namespace zv
