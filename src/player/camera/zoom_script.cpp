/*
 * Sets the height, distance and sway of the camera's pivot in each update. The scroll wheel feeds
 * TargetZoom, which eases into Zoom; Zoom then shifts the pivot's height and shortens the orbit
 * camera's distance. Slender, eased between 0 and 0.5, makes room for tall looks in both.
 * UpdateHeight runs before UpdateZoom, so it works with the previous update's values.
 */
#include "player/camera/zoom_script.h"

#include "engine/scripting.h"
#include "player/camera/orbit_camera.h"
#include "player/zelvire/egg_powers.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_eggs.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_state.h"

namespace zv {
namespace {

constexpr float kFullDistance = 2;
constexpr float kMetresPerZoom = 3.33333f;
constexpr float kShoulderOffset = 0.25f;

}  // namespace

void ZoomScript::Update() {
    if (Facet<ZelvireState>(Zelvire).FollowHips) MoveOverHips(1);
    UpdateHeight();
    UpdateZoom();
    Drift();
    // Comes last, so it decides the local x whatever the steps above left there.
    GetNode().SetLocalX(OverShoulder ? kShoulderOffset : 0);
}

// Leaves the height alone, which is UpdateHeight's to set.
void ZoomScript::MoveOverHips(float speed) {
    Vec3 position = GetNode().Position();
    const Vec3 hips = Facet<ZelvireRig>(Zelvire).Hips->Position();
    Approach(position.x, hips.x, speed);
    Approach(position.z, hips.z, speed);
    GetNode().SetPosition(position);
}

// The first case that fits wins, so a crouch or crawl sets the height even while the hips are
// followed.
void ZoomScript::UpdateHeight() {
    const ZelvireScript& z = *Zelvire;
    Node& pivot = GetNode();
    if (Facet<ZelvireMotion>(z).Stance.Current() == StanceType::Crouching)
        return pivot.EaseLocalY(Zoom + 0.4f + Slender);
    if (Facet<ZelvireMotion>(z).Stance.Current() == StanceType::Crawling)
        return pivot.EaseLocalY(Zoom + 0.05f + Slender);
    // Uses world height, since the hips move apart from the pivot's parent, and a steady 10 units
    // a second instead of easing.
    if (Facet<ZelvireState>(z).FollowHips)
        return pivot.SetY(
            MoveTowards(pivot.Position().y, Facet<ZelvireRig>(z).Hips->Position().y + Zoom, 10 * Time::Delta()));
    if (Facet<ZelvireEggs>(z).FlameDemonic) return pivot.EaseLocalY(Zoom + 1.4f);
    if (Facet<ZelvireEggs>(z).Slender) return pivot.EaseLocalY(Zoom + 1 + Slender);
    // Zooming in lowers the pivot here: with Slender at 0.5, Zoom 0 gives 1.25 and Zoom 0.4 gives
    // 1.05.
    if (powers::StandShown(z)) return pivot.EaseLocalY(1 - 0.5f * Zoom + 0.5f * Slender);
    pivot.EaseLocalY(Zoom + 1);
}

void ZoomScript::UpdateZoom() {
    const ZelvireScript& z = *Zelvire;
    if (!Facet<ZelvireState>(z).Aiming && !Facet<ZelvireMethods>(z).IsPaused())
        TargetZoom += Input::Value(Axis::MouseScrollWheel);
    Ease(Slender,
         Facet<ZelvireEggs>(z).Slender || Facet<ZelvireEggs>(z).Blasting || Facet<ZelvireEggs>(z).PK ||
                 powers::StandShown(z) || (TallHat && TallHat->IsActive())
             ? 0.5f
             : 0,
         1);
    // The clamped value is stored, so crawling cuts a target of 0.4 to 0.3 and standing up doesn't
    // bring it back.
    TargetZoom = Clamp(TargetZoom, 0, Facet<ZelvireMotion>(z).Stance.Current() == StanceType::Crawling ? 0.3f : 0.4f);
    Ease(Zoom, TargetZoom, 1);

    OrbitCamera& camera = *CameraScript;
    // The orbit camera clamps Distance between the limits, so they must move with it. Zoom 0.4
    // gives about 0.67, and Zoom 0 with Slender at 0.5 gives 2.5.
    camera.Distance = camera.MinDistance = camera.MaxDistance = kFullDistance - kMetresPerZoom * Zoom + Slender;
    const bool tornado = Facet<ZelvireEggLooks>(z).TornadoHair && Facet<ZelvireEggLooks>(z).TornadoHair->IsActive();
    if (tornado || (CardboardBox && Facet<ZelvireRig>(z).Hips == CardboardBox->Parent())) camera.MaxDistance += 3;
}

void ZoomScript::Drift() {
    Vec3 local = GetNode().LocalPosition();
    // At sanity 100 calm is 1 and the shake fades to nothing; at 20 it nears 0.8, with a new
    // target about every 0.3 seconds.
    const float calm = Facet<ZelvireMethods>(Zelvire).Sanity() * 0.01f;
    if (Facet<ZelvireActions>(Zelvire).TimeSkipping) {
        Target = {0, local.y, 0};
    } else {
        Ease(ShakeStrength, 1 - calm, 1);
        if (TimerPassed(Timer, calm + 0.1f)) {
            Target = {Random::Range(-ShakeStrength, ShakeStrength), local.y,
                      Random::Range(-ShakeStrength, ShakeStrength)};
            Timer = 0;
        }
    }
    // Returns before the local position is written, which would undo the move over the hips.
    if (Facet<ZelvireState>(Zelvire).RoofPush) return MoveOverHips(10);
    Approach(local, Target, ShakeStrength * 0.1f);
    // A sane mind doesn't drift, so nothing else would bring the pivot back from where an attack left it.
    if (!Facet<ZelvireState>(Zelvire).FollowHips) Ease(local.z, 0, calm * calm);
    GetNode().SetLocalPosition(local);
}

}  // namespace zv
