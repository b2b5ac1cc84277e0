#pragma once

#include <array>
#include <vector>

#include "clips/moment.h"

namespace zv::clips {

/// A position and a rotation in the clip's space, in metres.
struct Frame {
    Vec3 Position{0};
    Quat Rotation{1, 0, 0, 0};

    Vec3 operator*(Vec3 point) const { return Position + Rotation * point; }
    Frame operator*(const Frame& inner) const { return {*this * inner.Position, Rotation * inner.Rotation}; }
    Vec3 ToLocal(Vec3 point) const { return Inverse(Rotation) * (point - Position); }
};

/// The skeleton in one pose.
class Rig {
public:
    /// At rest.
    Rig();

    Frame& Local(Bone bone) { return local_[Index(bone)]; }
    const Frame& Local(Bone bone) const { return local_[Index(bone)]; }
    Frame World(Bone bone) const;
    void SetWorldRotation(Bone bone, const Quat& rotation);
    /// Takes points of the figure at rest to where this bone has carried them.
    Frame Carry(Bone bone) const;

    Frame Origin;
    float EyeOpening = 1.0f;
    /// Degrees by which each hand is turned about its forearm.
    std::array<float, 2> Twist{};

private:
    std::array<Frame, kBoneCount> local_;
};

/// Poses the skeleton as the moment asks. `partner` is the other figure of a paired clip, if any.
Rig Solve(const Moment& moment, bool walking, const Rig* partner);

/// A wrist that is asked to turn further than it can flips to its other limit; this spreads that over some frames.
void SmoothTwists(std::vector<Rig>& frames, float frame_seconds);

// The stages of `Solve`, and what they share.
void SolveLegs(const Moment& moment, bool walking, Rig& rig);
void SolveArms(const Moment& moment, const Rig* partner, Rig& rig);

/// Where `place` and `facing` put the figure.
Frame Placement(const Dials& numbers);
/// From pitch (forward), yaw (right) and lean (right).
Quat Turned(Vec3 degrees);
/// The unit vector square to `axis` that is nearest to `vector`.
Vec3 Square(Vec3 vector, Vec3 axis);

/// Two bones from `root` towards `target`, bent towards `pole`.
struct Limb {
    Limb(Vec3 root, Vec3 target, float upper_length, float lower_length, Vec3 pole);

    Vec3 Joint;
    Vec3 Upper;  ///< The bones' directions.
    Vec3 Lower;
    Vec3 Hinge;  ///< The direction to the target, crossed with the pole.
};

}  // namespace zv::clips
