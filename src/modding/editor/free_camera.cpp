// The editor's free camera, her free movement and her visibility: they act on the bound shrine's protagonist.

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/storage/assets.h"
#include "modding/editor/photographs.h"
#include "modding/editor/pose_mod.h"
#include "player/camera/orbit_camera.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_eggs.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"

namespace zv {
namespace {

/// The free camera and her free movement go this far in a frame for a full tilt of the axes.
constexpr float kStepDivisor = 3;

/// The free camera keeps this far above a floor.
constexpr float kCameraClearance = 0.25f;
/// A surface that faces up at least this much is a floor.
constexpr float kFloorFacing = 0.7f;

/// The orbit camera's way of the movement axes, a step of one frame.
Vec3 FlightStep(const Node& orbit) {
    const Vec3 axes(Input::Value(Axis::Horizontal), 0, Input::Value(Axis::Vertical));
    return orbit.TransformDirection(axes) / kStepDivisor;
}

/// Where the camera gets to on a step. It flies through walls and ceilings, but never comes nearer a floor than
/// `kCameraClearance`: it glides on over it, so that no step takes it under the ground.
Vec3 FlownTo(Physics& physics, const Vec3& from, const Vec3& step) {
    constexpr float kProbe = 0.01f;
    Vec3 to = from + step;
    const auto keep_above = [&](const Vec3& start, const Vec3& end) {
        const std::optional<CastHit> hit = physics.SweepBall(start, end, kProbe);
        if (hit && hit->Normal.y >= kFloorFacing) to.y = std::max(to.y, hit->Point.y + kCameraClearance);
    };
    if (step == Vec3(0)) return from;
    // The floor it would cross on the way, then the one just under where it ends.
    keep_above(from, to + Normalized(step) * kCameraClearance);
    keep_above(to, to - kUp * kCameraClearance);
    return to;
}

Node& OrbitOf(ZelvireScript& zelvire) {
    return Facet<ZelvireScreen>(zelvire).OrbitCamera->GetNode();
}

/// The object that a hit names: its rigid body's, else the collider's own.
Node& HitTransform(const CastHit& hit) {
    const Rigidbody* body = hit.HitCollider->AttachedBody();
    return body ? body->GetNode() : hit.HitCollider->GetNode();
}

void SetEyesScale(ZelvireScript& zelvire, float scale) {
    const ZelvireRig& rig = Facet<ZelvireRig>(zelvire);
    for (const Ref<Node>& eye : {rig.LeftEye, rig.RightEye}) {
        if (eye) eye->SetLocalScale(Vec3(scale));
    }
}

void ShowHer(ZelvireScript& zelvire, bool visible) {
    ZelvireRig& rig = Facet<ZelvireRig>(zelvire);
    if (visible) {
        Facet<ZelvireMethods>(zelvire).SetUniform();
        SetEyesScale(zelvire, 1);
        Facet<ZelvireMethods>(zelvire).UpdateHair();
    } else {
        rig.MyRenderer->SetMesh(nullptr);
        for (int style = 1; style < rig.Hairstyles.Size(); ++style) {
            if (rig.Hairstyles[style]) rig.Hairstyles[style]->SetActive(false);
        }
        SetEyesScale(zelvire, 0);
    }
    if (rig.Barcode) rig.Barcode->SetActive(visible);
    // The patch on the floor goes with the body it lies under.
    if (const Node* body = rig.MyRenderer->GetNode().Parent()) {
        if (const Ref<ContactShadow> shadow = body->Get<ContactShadow>()) shadow->SetEnabled(visible);
    }
    Facet<ZelvireEggs>(zelvire).Punching = !visible;
}

}  // namespace

void qz_PoseMod::StartFreeCamera() {
    const Ref<ZelvireScript> zelvire = BoundProtagonist();
    if (!zelvire) return;
    Node& cinematic = *Facet<ZelvireScreen>(zelvire).CinematicCamera;
    const Node& orbit = OrbitOf(*zelvire);
    cinematic.SetPosition(orbit.Position()).SetRotation(orbit.Rotation());
    cinematic.SetActive(true);
    FreeCam = true;
    CloseMenu();
    Facet<ZelvireActions>(zelvire).CanMove = false;
}

void qz_PoseMod::FreeCamera() {
    const Ref<ZelvireScript> zelvire = BoundProtagonist();
    if (!zelvire) return;
    Node& orbit = OrbitOf(*zelvire);

    if (FreeCam) {
        Node& cinematic = *Facet<ZelvireScreen>(zelvire).CinematicCamera;
        cinematic.SetPosition(FlownTo(Physics::Of(GetScene()), cinematic.Position(), FlightStep(orbit)));
        cinematic.SetRotation(orbit.Rotation());
        const std::optional<CastHit> aimed =
            Physics::Of(GetScene())
                .Raycast(cinematic.Position(), orbit.Forward(), kUnlimited, static_cast<LayerMask>(RayCastValue));
        if (aimed) {
            hit = *aimed;
            const Rigidbody* body = aimed->HitCollider->AttachedBody();
            GUICollider = aimed->HitCollider->GetNode().Name();
            GUITransform = HitTransform(*aimed).Name();
            GUIRigidBody = body ? body->GetNode().Name() : "";
            if (Input::Pressed(Button::Y) && EditObjectRef.Size() > 0) EditObjectRef[0] = HitTransform(*aimed);
        }
        if (Input::Pressed(Button::X)) {
            (void)TakeScreenshot();
        } else if (Input::Pressed(Button::B)) {
            cinematic.SetActive(false);
            Facet<ZelvireActions>(zelvire).CanMove = true;
            FreeCam = false;
        }
    }

    if (ZelVisibleCheck) {
        ZelVisibleCheck = false;
        ShowHer(*zelvire, ZelVisible);
    }

    if (ZelNoclip) {
        const Vec3 step = FlightStep(orbit);
        // Writing her place teleports her, so she is left alone while the axes rest.
        if (step != Vec3(0)) {
            Node& her = Facet<Behaviour>(zelvire).GetNode();
            her.SetPosition(her.Position() + step);
        }
    }
}

std::string qz_PoseMod::TakeScreenshot() {
    const std::optional<std::string> path = NextPoseModeShot(i);
    if (!path) return {};
    Screen::Capture(*path);
    return *path;
}

}  // namespace zv
