#pragma once

#include <optional>
#include <string_view>

#include "content/player/prompt.h"
#include "engine/core/geometry.h"
#include "engine/render/fwd.h"
#include "engine/render/mesh.h"
#include "player/items/pick_up_script.h"

namespace zv {

/// The entries of her `CarryAnims`.
enum class CarryPose { BothHands, Mop, Bucket, Grip, Head, Torso, Can, LeftGrip, Shoulder };

struct CarriedSetup {
    /// The text of its Y button.
    const char* Label = "Carry";
    /// Further buttons, for a behaviour of your own.
    const char *A = nullptr, *B = nullptr, *X = nullptr;
    /// Shown on the node; leave it empty if the node has its model already.
    MeshPtr Model{};
    /// Its collider; by default the bounds of the meshes on and under the node.
    Bounds Box{};

    CarryPose Pose = CarryPose::BothHands;
    /// The point of the model that is in her hand, or between her hands; by default its middle.
    std::optional<Vec3> Grip{};
    /// How it is turned from upright and facing her way, while she stands in that pose.
    Vec3 Turn{0};
    /// It was modelled for the hand socket instead: see docs/clips.md.
    bool ForSocket = false;

    /// It is put down the right way up, and never tips over.
    bool Upright = false;
    /// It falls as soon as it appears, as a template's copies mostly should.
    bool Falls = false;
    std::string_view Clatter = "drop_soft";
};

/// Makes a node or a template a carried object, with its collider, rigid body, prompt, outline and hold:
///
///     AddCarried(node, {.Label = "Bucket", .Model = mesh, .Pose = CarryPose::Bucket, .Grip = Vec3(0, 0.4f, 0)});
///
/// Then set what it is on the result (`Usable`, `Suspicious`, `Bleach`...). It needs the protagonist in its scene.
PickUpScript& AddCarried(Node& node, const CarriedSetup& setup);

/// The parts that weapons and carried objects share.
struct LooseParts {
    Collider& Box;
    Rigidbody& Body;
    PromptScript& Prompt;
    OutlineScript& Outline;
};
LooseParts AddLooseParts(Node& node, const Bounds& box, PromptSetup prompt, std::string_view clatter);

/// The bounds of the meshes on and under the node, in its own space.
Bounds ModelBounds(Node& node);
/// Moves a thing, turned by `euler`, so that its middle rests over `offset` in the space of `place`.
void LayAt(Node& thing, const Node& place, const Vec3& offset = kZero, const Vec3& euler = kZero);
/// Blood over the node's meshes, switched off.
Projector& AddBloodStain(Node& node);

// Outlines in her vision.
inline constexpr Color kUsefulOutline{0, 1, 1, 1};
inline constexpr Color kEvidenceOutline{1, 0.5f, 0, 1};

}  // namespace zv
