/*
 * Tells the markers which way a point lies from where the player looks, and where it shows on the
 * panel, if it does. Both answers go through `PlayersCamera`, so they switch to the phone's view
 * together while she aims.
 */
#include "school/senses/detection_camera_script.h"

#include "engine/render/camera.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_handset.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"

namespace zv {
namespace {

/// The share of the screen, from its edges, in which a badge would be cut off.
constexpr Vec2 kLowest{0.03f, 0.05f};
constexpr Vec2 kHighest{0.97f, 0.9f};

}  // namespace

const Camera& DetectionCameraScript::PlayersCamera() const {
    return Facet<ZelvireState>(ZelvireChan).Aiming ? *Facet<ZelvireHandset>(ZelvireChan).Smartphone
                                                   : *Facet<ZelvireScreen>(ZelvireChan).MainCamera;
}

// The heading is the camera's, but the point is measured from her own position. Looking along 350
// degrees at a point that lies along 10 gives 20.
float DetectionCameraScript::BearingOf(const Vec3& point) const {
    return DeltaAngle(YawOf(PlayersCamera().GetNode().Forward()),
                      YawOf(point - Facet<ZelvireMethods>(ZelvireChan).Position()));
}

std::optional<Vec2> DetectionCameraScript::OnPanel(const Vec3& point) const {
    const Vec3 seen = PlayersCamera().WorldToViewport(point);
    // A point behind the camera can still project inside the screen, hence the depth test.
    // Clamping changes a point outside the margins: an x of 0.98 becomes 0.97, and the two differ.
    if (seen.z <= 0 || glm::clamp(Vec2(seen), kLowest, kHighest) != Vec2(seen)) return std::nullopt;
    return Vec2(Panel->InverseTransformPoint(Overlay->ViewportToWorld({seen.x, seen.y, 1})));
}

}  // namespace zv
