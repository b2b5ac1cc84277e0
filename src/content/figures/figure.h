#pragma once

#include <array>

#include "content/figures/face_type.h"
#include "content/figures/hair.h"
#include "content/figures/skeleton.h"
#include "content/figures/wardrobe.h"
#include "engine/core/color.h"
#include "engine/scene/ref.h"

namespace zv {

class Animation;
class CosmeticScript;
class MeshRenderer;
class SkinnedMeshRenderer;

/// One fixed appearance, for somebody who is not in the student table.
struct Look {
    zv::Wearer Wearer = Wearer::Girl;
    zv::Outfit Outfit = Outfit::Uniform1;
    /// From `GirlsHairdos()`, `BoysHairdos()` or `StaffHairdos()`; null for none.
    const Hairdo* Hair = nullptr;
    /// Named the way the game names them: (1, 0, 0) is red hair and (0.5, 0.5, 0.5) black.
    Color HairColor = kWhite;
    Color EyeColor = kWhite;
    FaceType Face = FaceType::Round;
    int SkinTone = 0;
    zv::Footwear Footwear = Footwear::Indoor;
};

/// The parts of a person, for wiring behaviours to.
struct Figure {
    Ref<Node> Root;
    /// The model under the root. It carries the animation, which plays the idle clip.
    Ref<Node> Character;
    Ref<Animation> CharacterAnimation;
    /// The body, with three material slots.
    Ref<SkinnedMeshRenderer> MyRenderer;
    Ref<SkinnedMeshRenderer> FaceRenderer;
    Ref<SkinnedMeshRenderer> HairRenderer;
    Ref<MeshRenderer> RightEyeRenderer, LeftEyeRenderer;
    Ref<Node> RightIrisLight, LeftIrisLight;
    /// Hidden: the dull eyes of a broken mind.
    Ref<Node> RightEmptyEye, LeftEmptyEye;
    /// Between the eyes, looking forward.
    Ref<Node> Eyes;
    /// Only on figures that dress from the student table.
    Ref<CosmeticScript> Cosmetic;
    bool Male = false;

    std::array<Node*, kBoneCount> Bones{};
    Node& operator[](Bone bone) const { return *Bones[Index(bone)]; }
};

/// Builds a dressed, animated person standing on `root`, on its layer.
Figure BuildFigure(Node& root, const Look& look);

/// A person with every hairstyle and accessory of their sex, and a `CosmeticScript` that dresses them when they start.
/// Give it `JSON` and `StudentID`, or disable it and drive its lists yourself. For portraits and cutscenes.
Figure BuildCastFigure(Node& root, bool male);

/// Ravoza as he looks before the player changes him: a cast figure with his id.
Figure BuildRavozaFigure(Node& root);

/// Hair that follows the figure's bones, on a new child of its head (or of `parent`).
SkinnedMeshRenderer& AddHair(const Figure& figure, const Hairdo& hairdo, const Color& color = kWhite,
                             const Ref<Node>& parent = {});
/// A rigid mesh on something that a person wears or holds.
MeshRenderer& AddWornMesh(Node& node, MeshPtr mesh, float cull_distance);

}  // namespace zv
