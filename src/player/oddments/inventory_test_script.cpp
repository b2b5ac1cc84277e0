/*
 * Toggles one flag and eases the grids, this node's depth and two clips towards the matching pose
 * on every frame.
 */
#include "player/oddments/inventory_test_script.h"

#include "engine/animation/animation.h"
#include "engine/scripting.h"

namespace zv {
namespace {

constexpr float kShutScale = 0.7f, kGridSpeed = 1;
constexpr float kOpenDepth = 0.5f, kShutDepth = 1, kDepthRate = 2.5f;

}  // namespace

void InventoryTestScript::Start() {
    RightGrid->SetLocalScale(kShutScale);
    LeftGrid->SetLocalScale(kShutScale);
}

void InventoryTestScript::Update() {
    if (Input::Pressed(Button::A)) Open = !Open;
    const Vec3 grid_scale(Open ? 1 : kShutScale);
    for (Node* grid : {&*RightGrid, &*LeftGrid}) {
        grid->SetLocalScale(MoveTowards(grid->LocalScale(), grid_scale, kGridSpeed * Time::Delta()));
    }
    Vec3 at = GetNode().LocalPosition();
    // Covers a share of what is left: a frame of 0.02 s moves z from 1 to 0.975. The clamp stops a
    // long frame from overshooting.
    at.z = Lerp(at.z, Open ? kOpenDepth : kShutDepth, Clamp01(kDepthRate * Time::Delta()));
    GetNode().SetLocalPosition(at);
    for (const auto& [animation, clip] :
         {std::pair{&*Character, kCharacterClip}, std::pair{&*InventoryBag, kBagClip}}) {
        ClipState& state = animation->Play(clip);
        state.Speed = Open ? 1 : -1;
        // Without the clamp, time would run past the clip's ends and a reversal would lag.
        state.Time = Clamp(state.Time, 0.0f, state.Length());
    }
}

}  // namespace zv
