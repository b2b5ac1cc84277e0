#pragma once

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// The third-person camera: circles a pivot on the protagonist by the look axes, and stays out of walls.
/// It moves the node it is on. Other shots take over by switching it off.
class OrbitCamera : public Behaviour {
public:
    static constexpr float kDefaultSmoothing = 0.08f;

    WIRED(Node, Pivot);
    /// The distance asked for is kept between the two limits; a wall may bring the camera closer still.
    float Distance = 2;
    float MinDistance = 2;
    float MaxDistance = 2;
    /// Degrees for each unit of the look axes.
    float MouseSpeed = 2.5f;
    /// Seconds that the view takes to catch up with the look axes.
    float MouseSmoothing = kDefaultSmoothing;
    /// It stays this far above the feet of whoever carries the pivot, however low that is or it looks up.
    float LowestHeight = 0;
    LayerMask Blockers = kAllLayers;

    void Start() override;
    void LateUpdate() override;

    /// Takes its angles from the way the camera faces now, so that it carries on from where another shot left it.
    void UpdateRotation();
    /// Looks along these angles from the next placement on.
    void SetAngles(float yaw, float pitch);
    /// Reads the look axes and goes to its place at once, with no smoothing.
    void Snap();
    /// Turns, over the next moments, to look across the line between the two from whichever side has room, so that
    /// both are seen side by side. Call it in each frame that it should last; the view stays where it has got to.
    void FrameAcross(Vec3 from, Vec3 to);

private:
    void ReadInput();
    /// Catches up for that long; an endless time puts it straight in its place.
    void Place(float seconds);
    Vec3 FindFocus(float seconds);
    /// `to`, or as near to it as the camera gets from `from`.
    Vec3 Reach(Vec3 from, Vec3 to) const;
    /// How far the camera gets from the focus, looking along these angles.
    float RoomAlong(Vec3 focus, float pitch, float yaw, float wanted) const;
    /// The turn away from the asked-for yaw that gives the camera room to stand back from her.
    float FindSwing(Vec3 focus, float pitch, float wanted);

    /// Pitch and yaw.
    Vec2 wanted_angles_{0};
    Vec2 angles_{0};
    float reach_ = 0;
    /// Degrees added to the asked-for yaw while a wall stands where the camera would be.
    float swing_ = 0;
    float swing_target_ = 0;
    float focus_height_ = 0;
};

}  // namespace zv
