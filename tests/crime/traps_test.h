/*
 * Gives crime tests the moves of a player: standing at a node, holding a button, steering and
 * waiting for control to return. Hold and Steer write to the scripted input, which keeps its
 * values until they are changed, and time has to run before anything in the scene reacts. The
 * placing helpers all end in StandFacing, which lets a moment pass, so a prompt can be held right
 * after them.
 */
#pragma once

#include "crime/bodies/ragdoll_script.h"
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/scripting.h"
#include "player/camera/orbit_camera.h"
#include "player/items/inventory_script.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "state/globals/class_globals.h"
#include "support/staged_school_test.h"

namespace zv {

/// Works prompts as a player does, so that their reach and lines of sight are tested too.
class TrapsTest : public StagedSchoolTest {
protected:
    // The result is dereferenced at once, so the name must exist in the staged scene.
    Node& Find(std::string_view name) { return *GetScene().Find(name); }
    PromptScript& PromptOf(std::string_view name) { return *Find(name).Get<PromptScript>(); }
    WeaponScript& Weapon(int id) { return *Facet<ZelvireSchool>(Zelvire()).WeaponManager->Weapons[id]; }

    void StandFacing(const Vec3& spot, const Vec3& target) {
        // Running for 0.2 seconds lets the prompts and the view take in the new place before a
        // button is held.
        PlaceHer(spot, LookYaw(target - spot));
        RunSeconds(0.2f);
    }
    /// Stands her on the floor under `offset` from the node, in its axes, facing it.
    void StandAt(const Node& node, const Vec3& offset) {
        const Vec3 spot = node.Position() + node.TransformDirection(offset);
        // Floors lie 4 apart, and the added 0.1 counts a node up to 0.4 below a floor as standing
        // on it. A node at height 3.7 gives floor(1.025) and so 4, while one at 1.2 gives
        // floor(0.4) and so 0.
        StandFacing(WithY(spot, 4 * std::floor(node.Position().y / 4 + 0.1f)), node.Position());
    }
    /// Holds the button until `done`, for three seconds at most.
    bool Hold(Button button, const std::function<bool()>& done) {
        Scripted().Buttons.Set(button, true);
        const bool met = RunUntil(done, 3);
        // Released whether or not the condition was met, and followed by three frames, so that the
        // next hold starts as a fresh press.
        Scripted().Buttons.Set(button, false);
        RunFrames(3);
        return met;
    }
    static void Steer(float right, float forward) {
        Scripted().Axes[static_cast<size_t>(Axis::Horizontal)] = right;
        Scripted().Axes[static_cast<size_t>(Axis::Vertical)] = forward;
    }
    bool AwaitControl(float seconds) {
        return Await([&] { return Facet<ZelvireActions>(Zelvire()).CanMove; }, seconds);
    }
    void ShotOf(std::string_view name, const Vec3& target, const Vec3& offset) {
        // The camera lives only for this picture; left in the scene, it would still be there for
        // later ones.
        Node& eye = GetScene().NewNode("Onlooker", target + offset);
        eye.LookAt(target);
        eye.Add<Camera>().Depth = 0.5f;
        Shot(name);
        eye.Destroy();
    }

private:
    static decltype(InputState::Scripted)& Scripted() { return InputState::Current().Scripted; }
    // Yaw is measured from +z towards +x, in degrees: {0, 0, 1} gives 0 and {1, 0, 0} gives 90.
    // Height plays no part.
    static float LookYaw(const Vec3& way) { return glm::degrees(std::atan2(way.x, way.z)); }
};

}  // namespace zv
