#pragma once

#include <string>

#include "engine/core/array.h"

namespace zv {

/// The names of the clips that one student plays.
struct StudentClips {
    /// The usual ones of a girl or a boy.
    static StudentClips For(bool male);

    std::string IdleAnim, WalkAnim, OriginalWalkAnim, SprintAnim, RunAnim, PhoneAnim, WalkBackAnim;
    std::string ParanoidAnim, LeanAnim, ScaredAnim, BrokenAnim, BrokenWalkAnim, BrokenSitAnim;

    // The day's doings.
    std::string SitAnim, DeskTextAnim, GameAnim, EatAnim, EmeticAnim, BookSitAnim, BookReadAnim, SadSitAnim, RelaxAnim;
    std::string StalkAnim, CuddleAnim, WaitAnim, PatrolAnim, SearchPatrolAnim, DiscoverPhoneAnim, ClubAnim,
        ActivityAnim;
    std::string TeachAnim, ChangeAnim, SplashedAnim, BurningAnim, RadioAnim, VomitAnim, WashFaceAnim;
    /// By cleaning role, from 1.
    Array<std::string> CleanAnims;

    // Conversation.
    std::string Nod1Anim, Nod2Anim, GossipAnim, LookDownAnim, GrudgeAnim, CurrentAnim, RandomAnim;
    Array<std::string> AnimationNames, TaskAnims;
    /// Posing for her camera: 1 begins, 2 holds, 3 ends.
    Array<std::string> CameraAnims, SocialAnims, CowardAnims, EvilAnims, HeroAnims;

    // Reactions.
    std::string CowardAnim, EvilAnim, EvilWitnessAnim, ReadyToFightAnim, SocialReportAnim, SocialFearAnim,
        SocialTerrorAnim;
    std::string InspectAnim, CallAnim, GuardAnim, CounterAnim, StruggleAnim, StruggleWonAnim, StruggleLostAnim;
    std::string DefendAnim, DeathAnim, SwingDeathAnim, BuzzSawDeathAnim, CyborgDeathAnim, PushedAnim, DrownAnim;

    // Overlays.
    std::string ShyAnim, WetAnim, SocialSitAnim, BentoAnim, CarryAnim, FistAnim, AngryFaceAnim, SadFaceAnim;
};

}  // namespace zv
