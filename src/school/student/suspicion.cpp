/*
 * Decides what about the player alarms a student, what the student concludes once its alarm is
 * full, and what that costs her in reputation. SuspicionOf names a cause without changing
 * anything, while BecomeAlarmed stops the student, judges her afresh, shows the dismay and charges
 * the loss. The verdict travels between these steps in the student's own fields, Witnessed,
 * Concern and RepLoss, so their order matters. Both passes test a list of conditions and take the
 * first match, but the lists differ, so the cause of an alarm and the final verdict need not
 * agree.
 */
#include "school/student/suspicion.h"

#include "engine/animation/animation.h"
#include "engine/scripting.h"
#include "player/camera/camera_effects_script.h"
#include "player/charms.h"
#include "player/items/pick_up_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_state.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"
#include "social/events/toilet_event_script.h"
#include "state/globals/player_globals.h"

namespace zv {
namespace {

using Seen = StudentWitnessType;

constexpr float kVisiblyInsane = 33.333f;
// This threshold applies to raising an alarm. Once a student is alarmed for another reason,
// laughter of any strength can be judged as insanity.
constexpr float kAlarmingLaugh = 15;
constexpr float kCorpseFright = 0.9f;
/// The reputation lost for each thing that is wrong with her.
constexpr float kLossEach = 10;
// The part of the loss that one excuse takes off: with a loss of 10, two excuses remove 4 and
// leave 6.
constexpr float kExcusedShare = 0.2f;
constexpr float kNotableReputation = 33.33333f;

// Armed() has to be tested first, because the equipped weapon is dereferenced next. A weapon not
// marked Suspicious doesn't count.
bool ShowsWeapon(const ZelvireScript& zelvire) {
    return Facet<ZelvireMethods>(zelvire).Armed() && Facet<ZelvireMethods>(zelvire).EquippedWeapon()->Suspicious;
}

bool HoldsSuspiciousThing(const ZelvireScript& zelvire) {
    return Facet<ZelvireHands>(zelvire).PickUp && Facet<ZelvireHands>(zelvire).PickUp->Suspicious;
}

bool HoldsBodyPart(const ZelvireScript& zelvire) {
    return Facet<ZelvireHands>(zelvire).PickUp && Facet<ZelvireHands>(zelvire).PickUp->BodyPart;
}

// Sets Concern to the grave level in one go, whatever it was before, and replaces RepLoss.
void JudgeGravely(StudentScript& student, Seen seen, float loss) {
    student.Witnessed = seen;
    student.RepLoss = loss;
    student.Concern = kGraveConcern;
}

// Raises Concern by one and leaves RepLoss as it stands, so repeated mild offences can build up to
// the grave level.
void JudgeMildly(StudentScript& student, Seen seen) {
    student.Witnessed = seen;
    ++student.Concern;
}

/// False if there is nothing wrong with how she looks.
bool JudgeHerLooks(StudentScript& student) {
    const ZelvireScript& zelvire = *student.Zelvire;
    const bool bloody = Facet<ZelvireMethods>(zelvire).IsVisiblyBloody(),
               insane = Facet<ZelvireMethods>(zelvire).Sanity() < kVisiblyInsane;
    // Noted before the verdict is chosen, because a weapon or a held item may win below and the
    // blood has been seen all the same.
    if (bloody) student.WitnessedBlood = true;

    if (ShowsWeapon(zelvire)) {
        // Indexed by [bloody][insane]: a bloody but sane player gives row 1, column 0, which is
        // WeaponAndBlood.
        constexpr Seen kArmed[2][2] = {{Seen::Weapon, Seen::WeaponAndInsanity},
                                       {Seen::WeaponAndBlood, Seen::WeaponAndBloodAndInsanity}};
        // The weapon is remembered just when it is the sole thing wrong with her.
        if (!bloody && !insane) student.WeaponWitnessed = Facet<ZelvireMethods>(zelvire).EquippedWeapon()->WeaponID;
        // Each extra sign adds to the loss: weapon alone 10, weapon with blood 20, all three 30.
        JudgeGravely(student, kArmed[bloody][insane], kLossEach * static_cast<float>(1 + bloody + insane));
    } else if (bloody && insane) {
        JudgeGravely(student, Seen::BloodAndInsanity, 2 * kLossEach);
    } else if (HoldsSuspiciousThing(zelvire)) {
        // Tested before blood alone, so a bloody but sane player holding such an item is judged on
        // the item.
        JudgeGravely(student, Seen::Suspicious, kLossEach);
    } else if (bloody) {
        JudgeGravely(student, Seen::Blood, student.Bloody ? 0 : kLossEach);
        // A student who is bloody too holds nothing against her. This has to follow JudgeGravely,
        // which has just raised Concern.
        if (student.Bloody) student.Concern = 0;
    } else if (insane || Facet<ZelvireActions>(zelvire).Laughing) {
        JudgeGravely(student, Seen::Insanity, kLossEach);
    } else {
        return false;
    }
    return true;
}

// Runs when her looks gave no verdict, and judges what she is doing instead. The first match wins,
// so snooping outweighs trespassing, and trespassing outweighs stalking.
void JudgeHerManners(StudentScript& student) {
    const ZelvireScript& zelvire = *student.Zelvire;
    const bool is_ravoza = student.StudentID == kRavozaID;
    if (Facet<ZelvireState>(zelvire).Snooping) {
        JudgeGravely(student, Seen::Snooping, kLossEach);
    } else if (Facet<ZelvireState>(zelvire).Trespassing && !is_ravoza) {
        JudgeMildly(student, student.Private ? Seen::Interruption : Seen::Trespassing);
        // Withdraws the Witness flag that BecomeAlarmed set in advance: a trespass is noted but
        // doesn't make the student a witness.
        student.Witness = false;
    } else if (Facet<ZelvireState>(zelvire).NearRavoza) {
        JudgeMildly(student, Seen::Stalking);
    } else if (Facet<ZelvireState>(zelvire).Eavesdropping) {
        if (student.StudentID == kRinakaID) JudgeGravely(student, Seen::Eavesdropping, kLossEach);
        if (is_ravoza) JudgeMildly(student, Seen::Stalking);
    } else if (Facet<ZelvireState>(zelvire).Aiming) {
        JudgeMildly(student, Seen::Stalking);
    } else {
        // Nothing was found wrong, so the student ends up with the same two flags as if she had
        // been out of sight.
        student.DiscCheck = true;
        student.Witness = false;
    }
}

// Works from the worst to the least: violence, theft, pickpocketing, looks, then manners. Just one
// of them gives the verdict, so a bloody thief is judged as a thief.
void Judge(StudentScript& student) {
    ZelvireScript& zelvire = *student.Zelvire;
    if (Facet<ZelvireActions>(zelvire).Attacking || Facet<ZelvireActions>(zelvire).Struggling ||
        Facet<ZelvireState>(zelvire).Carrying || HoldsBodyPart(zelvire)) {
        // With Egg set, the branch is still taken but does nothing, so none of the lesser offences
        // is judged either.
        if (!Facet<ZelvireState>(zelvire).Egg) student.WitnessMurder();
    } else if (IsStealing(zelvire)) {
        // Passing RepLoss back in keeps the loss as it was while Concern still becomes grave.
        JudgeGravely(student, Seen::Theft, student.RepLoss);
    } else if (std::exchange(Facet<ZelvireActions>(zelvire).Pickpocketing, false)) {
        // Testing the flag also clears it, so one act of pickpocketing is judged once.
        JudgeGravely(student, Seen::Pickpocketing, student.RepLoss);
    } else if (!JudgeHerLooks(student)) {
        JudgeHerManners(student);
    }
    // Comes last to replace whatever Concern the steps above have set.
    if (student.Teacher && student.WitnessedCorpse) student.Concern = 1;
}

// Only a toilet visit set on a Monday gives way to what she sees; Thursday's holds her through it.
void EndMondayToiletEvent(StudentScript& student) {
    if (student.ToiletEvent && student.ToiletEvent->EventDay == DayOfWeek::Monday) student.ToiletEvent->EndEvent();
}

void ShowRavozasDismay(StudentScript& ravoza) {
    Animation& animation = *ravoza.CharacterAnimation;
    if (ravoza.Concern < kGraveConcern) {
        animation.CrossFade("suspicious_00");
        return ravoza.CameraEffects->Alarm();
    }
    ravoza.RavozaNoticed();
    // Stalking is judged mildly, so it gets this far once Concern has climbed to the grave level
    // step by step, or was left there by an earlier judgement.
    const bool angry = ravoza.Witnessed == Seen::Snooping || ravoza.Witnessed == Seen::Stalking;
    animation.CrossFade(angry ? ravoza.IdleAnim : ravoza.ScaredAnim);
    animation[angry ? ravoza.AngryFaceAnim : "scaredFace_00"].Weight = 1;
    ravoza.CameraEffects->MurderWitnessed();
}

void ShowDismay(StudentScript& student) {
    // A mask hides who she is, so Ravoza then reacts as an ordinary student would.
    if (student.StudentID == kRavozaID && !Facet<ZelvireHands>(student.Zelvire).Mask) return ShowRavozasDismay(student);
    // Worked out before PersonaReaction runs, so nothing that call does to Concern can change the
    // camera effect chosen at the end.
    const bool grave = student.Teacher && student.Concern >= kGraveConcern;
    if (student.Teacher && student.Fleeing) {
        student.PersonaReaction();
        student.AlarmTimer = 0;
    } else if (grave && !Facet<ZelvireActions>(student.Zelvire).Struggling) {
        student.RavozaNoticed();
    }
    // For a student who isn't a teacher this is the plain alarm effect, even if its Concern is
    // grave.
    grave ? student.CameraEffects->MurderWitnessed() : student.CameraEffects->Alarm();
}

void StopShort(StudentScript& student) {
    ++Facet<ZelvireMotion>(student.Zelvire).Alerts;
    if (student.StudentID != kRavozaID && !student.WitnessedMurder) student.SetOutlineColor(kAlarmedOutline);
    // Clears the flag as it tests it, so the target is released once although this function may
    // run again in the next step.
    if (std::exchange(student.Distracting, false)) {
        ReleaseDistractionTarget(student);
        student.HeadForBlock();
        student.CanTalk = true;
    }
    student.CharacterAnimation->CrossFade(student.IdleAnim);
    // Has to come after HeadForBlock above, so that a student sent back to its block still stands
    // still for now.
    student.StopMover();
    student.CameraReacting = student.Distracted = student.Routine = false;
    student.Alarmed = true;
    student.ReadPhase = 0;
}

}  // namespace

// A running TheftTimer counts too, so she can still be caught for a while after the rummaging
// itself has ended.
bool IsStealing(const ZelvireScript& zelvire) {
    return Facet<ZelvireActions>(zelvire).Rummaging || Facet<ZelvireMotion>(zelvire).TheftTimer > 0;
}

// Gives the first cause that applies to this student. Many depend on who is looking: a suspicious
// item doesn't alarm a teacher, but theft alarms teachers alone.
AlarmCause SuspicionOf(const StudentScript& student) {
    using enum AlarmCause;
    const ZelvireScript& zelvire = *student.Zelvire;
    const bool is_ravoza = student.StudentID == kRavozaID;
    if (ShowsWeapon(zelvire)) return Weapon;
    if (HoldsSuspiciousThing(zelvire) && !student.Teacher && !is_ravoza) return Item;
    if (Facet<ZelvireMethods>(zelvire).IsVisiblyBloody()) return Blood;
    if (Facet<ZelvireMethods>(zelvire).Sanity() < kVisiblyInsane) return Insanity;
    if (Facet<ZelvireActions>(zelvire).Attacking || Facet<ZelvireActions>(zelvire).Struggling ||
        Facet<ZelvireState>(zelvire).Dragging || Facet<ZelvireState>(zelvire).Carrying || HoldsBodyPart(zelvire))
        return Body;
    if (Facet<ZelvireState>(zelvire).Snooping) return Snooping;
    if (Facet<ZelvireActions>(zelvire).Laughing && Facet<ZelvireMotion>(zelvire).LaughIntensity > kAlarmingLaugh)
        return Insanity;
    // Most students ignore trespassing; it takes a teacher or a student who wants privacy.
    if (Facet<ZelvireState>(zelvire).Trespassing && (student.Private || student.Teacher)) return Trespassing;
    if (student.Teacher && IsStealing(zelvire)) return Item;
    if (Facet<ZelvireState>(zelvire).Eavesdropping && (is_ravoza || student.StudentID == kRinakaID)) return Snooping;
    // Being close to Ravoza is excused while the two are talking, or while she talks to someone
    // else.
    if (is_ravoza && Facet<ZelvireState>(zelvire).NearRavoza && !Facet<ZelvireActions>(zelvire).Talking)
        return Stalking;
    return None;
}

// Violence and moving a body are enough by themselves. Merely being near a body needs a guilty
// look as well: clean, unarmed and with Sanity at kHighSanity or above she passes, but with a
// weapon in hand, suspicious or not, she doesn't.
bool LooksLikeMurder(const ZelvireScript& zelvire) {
    const bool guilty_looking = Facet<ZelvireMethods>(zelvire).IsVisiblyBloody() ||
                                Facet<ZelvireMethods>(zelvire).Armed() ||
                                Facet<ZelvireMethods>(zelvire).Sanity() < kHighSanity;
    return Facet<ZelvireActions>(zelvire).Attacking || Facet<ZelvireActions>(zelvire).Struggling ||
           Facet<ZelvireState>(zelvire).Carrying || Facet<ZelvireState>(zelvire).Dragging ||
           (Facet<ZelvireMotion>(zelvire).NearBodies > 0 && guilty_looking);
}

void BecomeAlarmed(StudentScript& student) {
    // While the meter stays full after a noise this runs in every step, ready for her to come into sight.
    StopShort(student);
    // Kept before the corpse check and Judge can overwrite it, for the test of a repeated verdict
    // below.
    const Seen before = student.Witnessed;
    if (student.WitnessedCorpse && !student.WitnessedMurder) {
        student.Witnessed = Seen::Corpse;
        student.EyeShrink = kCorpseFright;
    }
    // Assumed true on sight; judging her manners may take it back.
    student.Witness = student.ZelvireVisible;
    student.DiscCheck = !student.ZelvireVisible;
    // Unseen, she is neither judged nor charged, but the student has already stopped.
    if (!student.ZelvireVisible) return;

    Judge(student);
    ShowDismay(student);
    if (!student.Teacher && student.Witnessed == before) student.RepeatReaction = true;
    // Masked, she is judged and reacted to as usual but keeps her reputation.
    if (!Facet<ZelvireHands>(student.Zelvire).Mask) ChargeReputation(student);
    if (student.InEvent) EndMondayToiletEvent(student);
}

// With a loss of 20 and two excuses, 8 is deducted, RepLoss becomes 12, and at a Paranoia of 1 she
// loses 12.
void ChargeReputation(StudentScript& student) {
    student.RepDeduction = 0;
    student.CalculateReputationPenalty();
    // A negative deduction is dropped, so a high reputation can cancel one excuse but can't add to
    // the loss. RepLoss keeps the reduced value afterwards.
    if (student.RepDeduction >= 0) student.RepLoss -= student.RepDeduction;
    student.ChangeReputation(-student.RepLoss * student.Paranoia);
}

void StudentScript::CalculateReputationPenalty() {
    const float reputation = PlayerGlobals::Reputation;
    // Each condition counts as 0 or 1. Charm has to exceed 2 for a boy and 4 for a girl. A bad
    // reputation, below about -33, earns an excuse, while a good one, above 33, takes one away.
    const int excuses = (PlayerGlobals::Charisma + PlayerGlobals::CharismaBonus > (Male ? 2 : 4)) +
                        (reputation < -kNotableReputation) - (reputation > kNotableReputation) +
                        PlayerGlobals::GetStudentFriend(StudentID) +
                        (PlayerGlobals::CharmEquipped == kForgivenessCharm) + (PlayerGlobals::SocialBonus > 0);
    RepDeduction += static_cast<float>(excuses) * kExcusedShare * RepLoss;
}

}  // namespace zv
