#pragma once

#include "content/figures/figure.h"
#include "engine/physics/ragdoll_rig.h"

namespace zv {

class Highlighter;
class ParticleSystem;
class Projector;
class Scene;

/// The model of a student template. Props and effects start hidden or stopped.
struct StudentFigure : Figure {
    Ref<Node> SmartPhone, Phone, OccultBook, EventBook, AnimatedBook, Pen, Bento, Lid, Scrubber, Eraser, Note;
    Ref<Node> Cigarette, Lighter, Earpiece, Armband, Weapon;
    Array<Ref<Node>> Chopsticks;
    Ref<Renderer> BookRenderer;
    TexturePtr RedBookTexture, RinakaPhoneTexture;

    /// What a photograph can hit. The satchel's node is also its model, with the diary's below it.
    Ref<Collider> FaceCollider, NotFaceCollider, SatchelCollider, DiaryCollider;
    RagdollRig Ragdoll;

    Ref<ParticleSystem> SpeechLines, Hearts;
    Array<Ref<Node>> WashSteam, ElectroSteam;
    Array<Ref<ParticleSystem>> LiquidEmitters, FireEmitters;
    Ref<Projector> LiquidProjector;
    TexturePtr WaterTexture, BloodTexture, GasTexture;
    /// Outlines the whole figure.
    Ref<Highlighter> Outline;

    /// Girls only: the toy skeleton, and the node that puts on a rigged accessory when shown.
    Array<Ref<Node>> SkeletonProps;
    Ref<Node> RiggedAccessory;
};

/// A cast figure with everything a school day needs. Set the root's layer first.
StudentFigure BuildStudentFigure(Node& root, bool male);

/// The scene's "OccultBlazer" and "GentleEyes", which a student's `RiggedAccessory` looks for by name.
void AddRiggedAccessorySources(Scene& scene);

/// Fills in the particles and the stain; `BuildStudentFigure` does it.
void AddStudentEffects(StudentFigure& figure);
/// Gives any figure its eleven dormant bodies.
RagdollRig AddRagdoll(const Figure& figure);
/// Four hidden nodes of steam around the figure.
Array<Ref<Node>> AddSteam(const Figure& figure, std::string_view name, const Color& color = kWhite);
/// Hearts that rise from the head once played.
ParticleSystem& AddHearts(const Figure& figure);
/// A disabled stain over the figure. See `StainTexture`.
Projector& AddStain(const Figure& figure);
/// The scatter that every stain but a few special ones has.
inline constexpr uint32_t kPlainStain = 7;
/// Splashes in that colour, from a few (level 1) to drenched (level 5); each `pattern` scatters them its own way.
TexturePtr StainTexture(uint32_t color, int level, uint32_t pattern = kPlainStain);
inline constexpr uint32_t kBloodColor = 0xA3161F;

}  // namespace zv
