/*
 * Gathers everything about one student or teacher into a single object: its state lives in small
 * public base structs, and its behaviour is declared here as overrides. Because the bases are
 * public, free functions elsewhere in the folder, such as the alarm and talk button code, read and
 * write that state directly and call these methods for the parts they share. Code that holds a
 * reference to a base can still reach the behaviour through the virtual calls. Since the state is
 * shared, several methods depend on what their caller has set or reset just before, and on what it
 * reads straight after.
 */
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/scene/behaviour.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_clothes.h"
#include "school/student/student_day.h"
#include "school/student/student_errand.h"
#include "school/student/student_face.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_interruptions.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_school.h"
#include "school/student/student_senses.h"
#include "school/student/student_talk.h"
#include "school/student/student_witness.h"

namespace zv {

/// One student or teacher. Each thing it can be doing has a source file of its own in this folder.
class StudentScript : public Behaviour,
                      public StudentBody,
                      public StudentClips,
                      public StudentSchool,
                      public StudentIdentity,
                      public StudentDay,
                      public StudentClothes,
                      public StudentSenses,
                      public StudentWitness,
                      public StudentTalk,
                      public StudentInterruptions,
                      public StudentMishaps,
                      public StudentFate,
                      public StudentErrand,
                      public StudentFace,
                      public StudentMethods {
public:
    void Start() override;
    void Step() override;
    void LateUpdate() override;

    // student_script.cpp: what the other files say again and again.
    bool Alive() const override { return DeathType == zv::DeathType::None; }
    // An ID of 0 or below means no couple, so real couples have to be numbered from 1.
    bool InCouple() const override { return CoupleID > 0; }
    // Looked up afresh on each call, so a change to Phase or to the list shows at once. Phase has
    // to be a valid index into Actions.
    StudentActionType CurrentAction() const override { return Actions[Phase]; }
    Vec3 Position() const override;
    std::string ClipFor(std::string_view name) const override;
    bool PlayThrough(std::string_view clip) override;
    void Stride(std::string_view clip) override;
    // The line number picks a variant within the type. For a club greeting it is the club's own
    // enum value, so those lines have to stay in the order of that enum.
    void Say(SubtitleType type, int line, float seconds) override;
    void HeadFor(Ref<Node> spot) override;
    // An alarmed student that was distracting another gets this call before StopMover. The halt
    // has to come last for the student to end up standing still.
    void HeadForBlock() override;
    void StartMover() override;
    void StartMover(float speed) override;
    void StopMover() override;
    void MoveTowardsTarget(const Vec3& target) override;
    void SettleAt(const Node& spot) override;
    void TurnTo(const Vec3& point) override;
    // When she dismisses a follower, this comes before ReturnToDay, so the following is ended
    // before the day's routine is taken up again.
    void StopFollowing() override;
    void SetOutlineColor(const Color& color) override;
    void ShowOutlines(bool shown) override;
    void SetBlush(float amount) override;
    // The amount is signed: a loss of 10 at a Paranoia of 1 arrives here as -10.
    void ChangeReputation(float amount) override;
    SubtitleType LostPhoneSubtitleType() const override;
    SubtitleType PickpocketSubtitleType() const override;
    SubtitleType SplashSubtitleType() const override;
    SubtitleType TaskLineResponseType() const override;
    SubtitleType ClubDaroResponseType() const override;
    bool HasClubIntroduction() const override;

    // set_up.cpp, destinations.cpp
    void BecomeTeacher() override;
    void PickRandomAnim() override;
    void DisableEffects() override;
    void GetDestinations() override;
    void Reschedule(int block, std::string_view destination, std::string_view action) override;

    // routine.cpp, actions.cpp
    void UpdateRoutine() override;
    void PerformAction() override;
    void Chatter() override;
    bool IsOnRoof() const override;
    void OfferPush() override;
    void OfferDrowning() override;
    void StopMeeting() override;
    void TeleportToDestination() override;

    // clothing.cpp
    void ChangeSchoolwear() override;
    void ChangeClubwear() override;
    void Robe() override;
    void RemoveShoes() override;
    void AttachRiggedAccessory() override;
    void GetWet() override;
    void UnWet() override;
    void GoChange() override;

    // Out of its routine: each runs while its flag is set.
    void UpdateFleeing() override;
    void UpdateFollowing() override;
    void UpdateBathing() override;
    void UpdateDistracting() override;
    void UpdateHunting() override;
    void UpdateSuicide() override;
    void UpdateCameraPose() override;
    void UpdateInvestigating() override;
    void UpdatePhoneSearch() override;

    // Seeing.
    void UpdateVision() override;
    void UpdateVisibleCorpses() override;
    void UpdateDetectionMarker() override;
    void UpdatePerception() override;
    float GetPerceptionPercent(float distance) const override;
    bool PointIsInFOV(const Vec3& point) const override;
    bool CanSeeObject(const Node& object, const Vec3& point) const override;
    void LookForZelvire() override;

    // Reacting.
    void UpdateAlarmed() override;
    void UpdateWitnessedMurder() override;
    // Judge calls this instead of setting a verdict itself. Whatever it leaves in Concern and
    // RepLoss is what the dismay and the reputation charge then work from.
    void WitnessMurder() override;
    // A teacher who is already fleeing when alarmed goes through this again, and its AlarmTimer is
    // set to 0 straight afterwards.
    void PersonaReaction() override;
    // Adds to RepDeduction instead of replacing it, so the caller has to zero that field first, as
    // ChargeReputation does.
    void CalculateReputationPenalty() override;
    bool LovedOneIsTargeted(int target_id) const override;
    // Also runs for a teacher whose Concern is grave, unless she is struggling at that moment, and
    // not just for the student with kRavozaID.
    void RavozaNoticed() override;
    void DetermineRavozaReaction() override;
    void ChaseZelvire() override;
    void CameraReact() override;
    void RealizePhoneIsMissing() override;
    void ForgetRadio() override;
    void StopInvestigating() override;
    void SpawnAlarmDisc() override;

    // Her prompt on it, and what comes of that.
    void UpdateTalkInput() override;
    // Reached from the attack button once she is known to be armed, standing clear of Ravoza, not
    // crouching and not already attacking.
    void AttackReaction() override;
    void BeginStruggle() override;
    void UpdateDying() override;
    void UpdatePushed() override;
    void UpdateDrowned() override;
    // Ragdoll has to be usable as soon as this returns, because the psychokinesis code
    // dereferences it at once. That code sets DeathType afterwards, so Alive() can still be true
    // while this runs.
    void BecomeRagdoll() override;
    void UpdateOutlines() override;
    void GoCommitMurder() override;

    // Special states.
    void Combust() override;
    void UpdateBurning() override;
    void UpdateSplashed() override;
    void UpdateTurningOffRadio() override;
    void UpdateVomiting() override;
    void UpdateConfessing() override;
    void UpdateMisc() override;
    // Sets up the window and the player's side of posing. The student itself is brought to a halt
    // by the caller beforehand.
    void Pose() override;

    // The student's side of her easter eggs.
    bool AffectedByEbola(float distance) const override;
    void Spook() override;
    void Unspook() override;
    void AttackOnTitan() override;
    void JojoReact() override;
};

}  // namespace zv
