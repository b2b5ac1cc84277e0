/*
 * Keeps her stance, speeds, timers and phase counters as shared state of ZelvireScript: one method
 * sets a value and another reads it in a later step or frame.
 */
#pragma once

#include "player/zelvire/zelvire_basics.h"

namespace zv {

/// How she stands and moves, her timers, and the phases of what she does.
struct ZelvireMotion {
    zv::Stance Stance;
    SchoolwearType Schoolwear = SchoolwearType::Uniform, PreviousSchoolwear = SchoolwearType::Uniform;
    ZelvireInteractionType Interaction{};
    int StrugglePhase = 0, AttackPhase = 0, DigPhase = 0, CarryAnimID = 0, PoisonType = 0;
    // UpdateWarnings asks just whether NearBodies is above zero, so going from one body to two
    // raises no second warning.
    int NearBodies = 0, Followers = 0, Alerts = 0, Hairstyle = 1, AccessoryID = 0;

    // Start adds 1 to RunSpeed when the speed charm is equipped, so 5 becomes 6.
    float WalkSpeed = 1.5f, RunSpeed = 5, CrouchWalkSpeed = 0.9f, CrouchRunSpeed = 2.4f, CrawlSpeed = 0.5f;
    float RummageTimer = 0, ZelvireTimer = 0, AttackTimer = 0, CaughtTimer = 0, CrawlTimer = 0, GloveTimer = 0;
    float LaughTimer = 0, TheftTimer = 0, DumpTimer = 0, ExitTimer = 0, TalkTimer = 0, CinematicTimer = 0;
    // Three entries, indices 0 to 2: both pocket slots fit, but kLargeWeaponSlot itself, 3, would
    // be out of range.
    Array<float> DropTimer = Array<float>(kLargeWeaponSlot);
    float LaughIntensity = 0, TimeSkipHeight = 0, PourDistance = 0, PourTime = 0, Numbness = 1, PreviousSanity = 100;
    float TwitchTimer = 0, NextTwitch = 0, TargetHeight = 0, Height = 0, Slouch = 0, Bend = 0, EyeShrink = 0;
    float ZelvireFade = 0, ZelvireTint = 0, RavozaFade = 0, RavozaTint = 0, GreyTarget = 0;
    // Start records the eyes' local positions in the two origins, before anything in Update can
    // move them.
    Vec3 Twitch{0}, LeftEyeOrigin{0}, RightEyeOrigin{0};
    /// The stick, in this frame.
    float v = 0, h = 0, FlapSpeed = 0;
};

}  // namespace zv
