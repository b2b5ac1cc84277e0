/*
 * Moves a cook and the kitchen things through preparing, cutting and clearing away, paced by
 * animation clips. BeginCooking starts the preparing clip and fills the right hand; each
 * CookingStep call then takes the current phase and returns the next, or the same one while the
 * clip is short of its mark. The caller keeps the phase, loop count and rotation between calls.
 * Clearing away is the preparing clip played backwards, and CookingDone tells when it is back at
 * its start.
 */
#include "social/events/cooking_steps.h"

#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"

namespace zv {
namespace {

// Where the things go, in a hand (its item socket) or in the club's frame.
const Vec3 kOctodogInHand{0.0129f, -0.02475f, 0.0316f}, kOctodogInHandTurn{-90, 0, 0};
const Vec3 kSausageInHand{0.013f, -0.038f, 0.015f};
const Vec3 kJarInHand{0, -0.033333335f, -0.14f}, kJarInHandTurn{90, 0, 0};
const Vec3 kLidInHand{0.033333335f, 0, 0};
const Vec3 kKnifeInHand{0, -0.01f, 0}, kKnifeInHandTurn{0, 0, -90};
const Vec3 kLidOnCounter{0.334585f, 1, -0.2528915f}, kLidOnCounterTurn{0, 30, 0};
const Vec3 kJarOnCounter{0.29559f, 1, 0.2029152f}, kJarOnCounterTurn{0, -150, 0};
const Vec3 kKnifeOnCounterTurn{45, -90, -90};
// Measured from the jar, not the club, since the lid becomes the jar's child when it is closed.
const Vec3 kLidOnJar{0, 0.175f, 0};
const Vec3 kJarPutAway{0.1f, 0.941f, 0.75f}, kJarPutAwayTurn{0, 90, 0};

// Seconds into the preparing clip: the door opens, the jar, the lid, both set down, the knife.
constexpr float kOpensDoor = 1, kTakesJar = 3, kTakesLid = 5, kSetsDown = 6, kTakesKnife = 7;
// Seconds into the cutting clip: the sausage is cut, turns into shape, and is laid on the plate.
constexpr float kCut = 2.66666f, kTurnsFrom = 3, kLaysOut = 6;
constexpr float kTurnedAngle = 90, kTurnRate = 360, kSettledZ = 0.012f, kStartAngle = -90;
// Seconds before the end of the preparing clip, played backwards: knife, jar and lid, lid on, jar away.
constexpr float kKnifeBack = 1, kTakesJarAgain = 2, kClosesJar = 3, kPutsJarAway = 5;

ClipState& Backwards(Animation& clips, std::string_view clip) {
    ClipState& state = clips.CrossFade(clip);
    // Without the jump to the end, a clip at time 0 would have nothing to play backwards.
    state.Time = state.Length();
    state.Speed = -1;
    return state;
}

/// Played backwards, whether it has come back to `before_end` seconds short of its end.
bool Rewound(Animation& clips, float before_end) {
    const ClipState& state = clips[kPrepareFood];
    // For a 10 second clip and a `before_end` of 1, this holds once the time drops below 9, so
    // larger marks come later.
    return state.Time < state.Length() - before_end;
}

/// In one of the protagonist's hands or pockets, where no cook may take it from.
bool Carried(const WeaponScript& knife) {
    return knife.Zelvire && Facet<ZelvireHands>(knife.Zelvire).Weapon.Contains(&knife);
}

// Undoes what phase 8 did to the angle and the local z, so that phases 7 and 8 can run again from
// the start of the cutting clip. Raising `loop` picks the next piece to show.
void OnePass(const CookingSet& set, const Cook& cook, int& loop, float& rotation) {
    set.Octodog.SetLocalEulerAngles({kStartAngle, 0, 0});
    Vec3 at = set.Octodog.LocalPosition();
    at.z = kOctodogInHand.z;
    set.Octodog.SetLocalPosition(at);
    cook.Clips.Restart(kCutFood, 0);
    set.Sausage.SetActive(true);
    rotation = kStartAngle;
    ++loop;
}

}  // namespace

void LayOnCounter(Node& thing, const Node& club, const Vec3& at, const Vec3& euler) {
    // It leaves the hand first, so that it stays put when the hand moves on.
    thing.SetParent(nullptr);
    thing.SetPosition(club.TransformPoint(at));
    thing.SetRotation(club.Rotation() * Euler(euler));
}

void BeginCooking(const CookingSet& set, const Cook& cook) {
    cook.Clips.CrossFade(kPrepareFood);
    set.Octodog.AttachTo(cook.RightHand, kOctodogInHand, kOctodogInHandTurn);
    set.Sausage.AttachTo(cook.RightHand, kSausageInHand);
}

// One phase at most is passed in a call, so a long frame is caught up in order: at 6.5 seconds in
// phase 2, three calls take the jar, take the lid and set both down, then phase 5 waits for second
// 7.
int CookingStep(const CookingSet& set, const Cook& cook, int phase, int& loop, float& rotation) {
    const float time = cook.Clips[kPrepareFood].Time;
    Animation& fridge = *set.Refrigerator.Get<Animation>();
    switch (phase) {
        case 1:
            return time > kOpensDoor ? 2 : 1;
        case 2: {
            ClipState& door = fridge.Play(kFridgeOpen);
            // Phase 12 leaves this clip at speed -1, which would otherwise carry over to the next
            // opening.
            door.Speed = 1;
            if (time <= kTakesJar) return 2;
            set.Jar.AttachTo(cook.RightHand, kJarInHand, kJarInHandTurn);
            return 3;
        }
        case 3:
            if (time <= kTakesLid) return 3;
            set.JarLid.AttachTo(cook.LeftHand, kLidInHand);
            return 4;
        case 4:
            if (time <= kSetsDown) return 4;
            LayOnCounter(set.JarLid, set.CookingClub, kLidOnCounter, kLidOnCounterTurn);
            LayOnCounter(set.Jar, set.CookingClub, kJarOnCounter, kJarOnCounterTurn);
            return 5;
        case 5:
            if (time <= kTakesKnife) return 5;
            // She cuts as best she can without it.
            if (Carried(set.Knife)) return 6;
            set.Knife.FingerprintID = cook.Fingerprint;
            // In a hand it is no longer there to be picked up.
            set.Knife.MyCollider->SetEnabled(false);
            set.Knife.GetNode().AttachTo(cook.LeftHand, kKnifeInHand, kKnifeInHandTurn);
            return 6;
        case 6:
            if (!cook.Clips[kPrepareFood].Finished()) return 6;
            cook.Clips.CrossFade(kCutFood);
            set.Sausage.SetActive(true);
            return 7;
        case 7:
            if (cook.Clips[kCutFood].Time <= kCut) return 7;
            set.Octodog.SetActive(true);
            set.Sausage.SetActive(false);
            return 8;
        case 8: {
            const float cut = cook.Clips[kCutFood].Time;
            if (cut <= kTurnsFrom) return 8;
            // The caller's `rotation` has to start at -90, the angle the octodog has in the hand,
            // or the first turn would jump.
            Approach(rotation, kTurnedAngle, kTurnRate);
            set.Octodog.SetLocalEulerAngles({rotation, 0, 0});
            Vec3 at = set.Octodog.LocalPosition();
            Approach(at.z, kSettledZ);
            set.Octodog.SetLocalPosition(at);
            if (cut <= kLaysOut) return 8;
            set.Octodog.SetActive(false);
            if (cook.OnePerPass) {
                set.Octodogs[loop]->SetActive(true);
            } else {
                for (int n = 1; n < set.Octodogs.Size(); ++n) set.Octodogs[n]->SetActive(true);
            }
            return 9;
        }
        case 9:
            if (!cook.Clips[kCutFood].Finished()) return 9;
            // With three pieces and `loop` starting at 0, the passes run with 0, 1 and 2; the last
            // fails this test and clearing away begins.
            if (cook.OnePerPass && loop < set.Octodogs.Size() - 1) {
                OnePass(set, cook, loop, rotation);
                return 7;
            }
            Backwards(cook.Clips, kPrepareFood);
            return 10;
        case kKnifeBackStep:
            if (!Rewound(cook.Clips, kKnifeBack)) return 10;
            // A knife that was never taken, or has since left this hand, stays where it is. One
            // laid down here keeps its collider off until FreeKnife.
            if (set.Knife.GetNode().Parent() == &cook.LeftHand)
                LayOnCounter(set.Knife.GetNode(), set.CookingClub, cook.KnifeRest, kKnifeOnCounterTurn);
            return 11;
        case 11:
            if (!Rewound(cook.Clips, kTakesJarAgain)) return 11;
            set.JarLid.AttachTo(cook.LeftHand, kLidInHand);
            set.Jar.AttachTo(cook.RightHand, kJarInHand, kJarInHandTurn);
            return 12;
        case 12:
            if (!Rewound(cook.Clips, kClosesJar)) return 12;
            // As the jar's child, the lid goes along when phase 13 puts the jar away.
            set.JarLid.AttachTo(set.Jar, kLidOnJar);
            Backwards(fridge, kFridgeOpen);
            return 13;
        case 13:
            if (!Rewound(cook.Clips, kPutsJarAway)) return 13;
            LayOnCounter(set.Jar, set.CookingClub, kJarPutAway, kJarPutAwayTurn);
            return kLastSharedStep;
        default:
            return phase;
    }
}

bool CookingDone(const Cook& cook) {
    // A clip that has just begun can read 0 too, so this means done only after phase 9 has
    // reversed it.
    return cook.Clips[kPrepareFood].Time <= 0;
}

void FreeKnife(WeaponScript& knife) {
    // Phase 5 switched the collider off; a knife the protagonist now carries is left as it is.
    if (!Carried(knife)) knife.MyCollider->SetEnabled(true);
}

}  // namespace zv
