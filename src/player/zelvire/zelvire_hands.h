#pragma once

#include "player/zelvire/zelvire_basics.h"

namespace zv {

/// What she holds, wears and has to do with just now.
struct ZelvireHands {
    /// Slot 0 stays empty; 1 and 2 are her pockets.
    Array<Ref<WeaponScript>> Weapon = Array<Ref<WeaponScript>>(kLargeWeaponSlot + 1);
    int Equipped = 0;
    Ref<PickUpScript> PickUp;
    Ref<GloveScript> Gloves;
    Ref<MaskScript> Mask;
    Ref<MopScript> Mop;
    Ref<BucketScript> Bucket;
    Ref<ContainerScript> Container;
    Ref<DumpsterHandleScript> DumpsterHandle;
    Ref<RummageSpotScript> RummageSpot;
    Ref<PromptScript> NearestPrompt;
    Ref<StudentScript> TargetStudent, Follower, Pursuer;
    Ref<RagdollScript> CurrentRagdoll;
    /// The body she drags or carries.
    Ref<Node> Ragdoll;
    Ref<Node> HidingSpot, ExitSpot, PoisonSpot, DropSpot, Stool, Match, NewTrail;
};

}  // namespace zv
