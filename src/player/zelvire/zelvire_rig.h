/*
 * Gathers the scene objects that make up her body, from controller and renderers to single bones,
 * for the methods of ZelvireScript to drive. Start reads some of them at once, so they must be
 * linked before it runs.
 */
#pragma once

#include "player/zelvire/zelvire_basics.h"

namespace zv {

/// Her figure, and the templates she makes copies of.
struct ZelvireRig {
    WIRED(Node, Character);
    WIRED(Animation, CharacterAnimation);
    WIRED(SkinnedMeshRenderer, MyRenderer);
    // Crouch and Uncrouch resize this capsule, and MoveTowardsTarget moves her through it.
    WIRED(CharacterController, MyController);
    WIRED(AudioSource, MyAudio);
    WIRED(AudioSource, HeartBeat);
    WIRED(Projector, MyProjector);
    WIRED(OutlineScript, Outline);
    WIRED(ObstacleDetectorScript, ObstacleDetector);
    WIRED(SpringJoint, RagdollDragger);
    Ref<SpringJoint> RagdollPK;
    // StepInto gives both spawners the same count of prints, whichever foot touched the pool.
    Ref<FootprintSpawnerScript> LeftFootprintSpawner, RightFootprintSpawner;
    Ref<AccessoryGroupScript> AccessoryGroup;
    Ref<Renderer> LeftZelvireEye, RightZelvireEye, LeftRedEye, RightRedEye;
    Ref<Renderer> PonytailRenderer, LongHairRenderer, PigtailR, PigtailL, Drills;
    // HeadPosition takes just the height from Head; the other two coordinates come from her own
    // node.
    Ref<Node> Eyes, Head, Hips, PelvisRoot, LeftHand, RightHand, ItemParent, LeftItemParent, Backpack;
    Ref<Node> LeftEye, RightEye, LeftHairLock, RightHairLock;
    Ref<Node> CameraTarget, CameraFocus, CameraPOV, DismemberSpot, DigSpot;
    Ref<Node> Phone, FloatingShovel, Hearts, Arc, Barcode, Headset;
    /// Pairs are right, then left.
    Array<Ref<Node>> Spine, Arm, Leg, Foot, Shoes;
    Array<Ref<Node>> Poisons, WashSteam, Accessories, Hairstyles, ClubAccessories;
    // Templates.
    WIRED(Node, GiggleDisc);
    WIRED(Node, AlarmDisc);
    WIRED(Node, Trail);
    Ref<Node> ShoePair;
};

}  // namespace zv
