/*
 * Gathers the references that tie a student to the nodes, components and effects of its figure.
 * The student's methods reach through them to move the figure, fade its clips, colour its outlines
 * and hide its props. The struct has no logic of its own, and a prop reference may be empty on a
 * given figure, which is why HideAll tests each one before use.
 */
#pragma once

#include <memory>

#include "crime/fwd.h"
#include "engine/animation/fwd.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/navigation/fwd.h"
#include "engine/physics/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/fwd.h"
#include "engine/scene/ref.h"
#include "modes/pose/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

// Declaring the type is enough here, because a shared_ptr to an incomplete type can be held,
// copied and released.
struct StudentWardrobe;

/// The parts of a student's own figure, as its template wires them.
struct StudentBody {
    WIRED(Node, Character);
    WIRED(Animation, CharacterAnimation);
    WIRED(SkinnedMeshRenderer, MyRenderer);
    WIRED(CosmeticScript, Cosmetic);
    // Holds the speed, the target and the on/off switch of walking. Stride hands its Speed to the
    // animation.
    WIRED(Mover, Pathfinding);
    WIRED(NavObstacle, Obstacle);
    // MoveTowardsTarget moves the figure through this and does nothing while it is disabled.
    WIRED(CharacterController, MyController);
    WIRED(AudioSource, MyAudio);
    WIRED(PromptScript, Prompt);
    WIRED(ShoeRemovalScript, ShoeRemoval);
    Ref<RagdollScript> Ragdoll;
    Ref<BoneSetsScript> BoneSets;
    /// Only a slave keeps it.
    Ref<BrokenScript> Broken;
    // SetOutlineColor and ShowOutlines visit each entry without testing it, so no entry should be
    // empty.
    Array<Ref<OutlineScript>> Outlines;
    // Read-only through this pointer, and kept alive until its last holder lets go.
    std::shared_ptr<const StudentWardrobe> Wardrobe;

    // Bones and points.
    Ref<Node> Eyes, Head, Neck, Hips, LeftEye, RightEye, LeftHand, RightHand, LeftMiddleFinger, ItemParent;
    Ref<Node> LeftItemParent;
    Ref<Node> LeftHairLock, RightHairLock, LeftDrill, RightDrill, DefaultTarget, GushTarget, WitnessPOV;
    Ref<Node> RinakaHair, RinakaHairL, RinakaHairR;
    Array<Ref<Node>> Arm;

    Ref<Collider> HipCollider, DiaryCollider, SatchelCollider, FaceCollider, NotFaceCollider;

    // Props.
    Ref<Node> SmartPhone, Phone, OccultBook, EventBook, Scrubber, Eraser, Bento, Lid, Pen, Note, Cigarette, Lighter;
    Ref<Node> Armband, Earpiece, Weapon, LeftEmptyEye, RightEmptyEye, RiggedAccessory;
    Array<Ref<Node>> Chopsticks, Bones;

    // Effects.
    Ref<ParticleSystem> SpeechLines, Hearts, ChalkDust, VomitEmitter, BloodFountain;
    Array<Ref<ParticleSystem>> LiquidEmitters, FireEmitters;
    Array<Ref<Node>> ElectroSteam, WashSteam;
    Ref<Projector> LiquidProjector;
    Ref<Node> BloodSpray, BloodSprayCollider;

    // Templates.
    Ref<Node> Paper, Marker, AlarmDisc, BloodEffect, StabBloodEffect, BloodyScream;
};

}  // namespace zv
