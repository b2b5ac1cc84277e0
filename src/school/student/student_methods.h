#pragma once

#include "school/student/student_basics.h"

namespace zv {

/// What others may ask of a student, and what it tells them.
class StudentMethods {
public:
    // student_script.cpp: what the other files say again and again.
    virtual bool Alive() const = 0;
    virtual bool InCouple() const = 0;
    virtual StudentActionType CurrentAction() const = 0;
    virtual Vec3 Position() const = 0;
    /// The clip of that name for this student's sex: a girl's begins with "f02_".
    virtual std::string ClipFor(std::string_view name) const = 0;
    /// Cross-fades to the clip, and tells whether it has played to its end.
    virtual bool PlayThrough(std::string_view clip) = 0;
    /// Cross-fades to a walk or run at the mover's speed.
    virtual void Stride(std::string_view clip) = 0;
    virtual void Say(SubtitleType type, int line, float seconds) = 0;
    /// Sets the destination and the mover's target, and nothing else.
    virtual void HeadFor(Ref<Node> spot) = 0;
    /// The same for the spot of the current block.
    virtual void HeadForBlock() = 0;
    virtual void StartMover() = 0;
    virtual void StartMover(float speed) = 0;
    virtual void StopMover() = 0;
    /// Moves straight towards the point, a little each step.
    virtual void MoveTowardsTarget(const Vec3& target) = 0;
    /// Steps towards the spot and turns as it is turned.
    virtual void SettleAt(const Node& spot) = 0;
    /// Turns a little towards the point, staying upright.
    virtual void TurnTo(const Vec3& point) = 0;
    /// Does nothing unless it is following her.
    virtual void StopFollowing() = 0;
    virtual void SetOutlineColor(const Color& color) = 0;
    virtual void ShowOutlines(bool shown) = 0;
    virtual void SetBlush(float amount) = 0;
    /// Books a change of reputation on the meter and on this student, who takes it back by dying.
    virtual void ChangeReputation(float amount) = 0;
    virtual SubtitleType LostPhoneSubtitleType() const = 0;
    virtual SubtitleType PickpocketSubtitleType() const = 0;
    virtual SubtitleType SplashSubtitleType() const = 0;
    virtual SubtitleType TaskLineResponseType() const = 0;
    virtual SubtitleType ClubDaroResponseType() const = 0;
    /// Whether its club has lines for `ClubDaroResponseType`.
    virtual bool HasClubIntroduction() const = 0;

    // set_up.cpp, destinations.cpp
    virtual void BecomeTeacher() = 0;
    virtual void PickRandomAnim() = 0;
    virtual void DisableEffects() = 0;
    virtual void GetDestinations() = 0;
    /// Changes one block of the schedule; call GetDestinations afterwards.
    virtual void Reschedule(int block, std::string_view destination, std::string_view action) = 0;

    // routine.cpp, actions.cpp
    virtual void UpdateRoutine() = 0;
    virtual void PerformAction() = 0;
    /// Keeps up the current gesture of a chat, and picks the next when it ends.
    virtual void Chatter() = 0;
    virtual bool IsOnRoof() const = 0;
    /// These turn the talk button into the chance to push or drown it.
    virtual void OfferPush() = 0;
    virtual void OfferDrowning() = 0;
    virtual void StopMeeting() = 0;
    virtual void TeleportToDestination() = 0;

    // clothing.cpp
    virtual void ChangeSchoolwear() = 0;
    virtual void ChangeClubwear() = 0;
    virtual void Robe() = 0;
    virtual void RemoveShoes() = 0;
    virtual void AttachRiggedAccessory() = 0;
    virtual void GetWet() = 0;
    virtual void UnWet() = 0;
    virtual void GoChange() = 0;

    // Out of its routine: each runs while its flag is set.
    virtual void UpdateFleeing() = 0;
    virtual void UpdateFollowing() = 0;
    virtual void UpdateBathing() = 0;
    virtual void UpdateDistracting() = 0;
    virtual void UpdateHunting() = 0;
    virtual void UpdateSuicide() = 0;
    virtual void UpdateCameraPose() = 0;
    virtual void UpdateInvestigating() = 0;
    virtual void UpdatePhoneSearch() = 0;

    // Seeing.
    virtual void UpdateVision() = 0;
    virtual void UpdateVisibleCorpses() = 0;
    virtual void UpdateDetectionMarker() = 0;
    virtual void UpdatePerception() = 0;
    /// 1 at the eyes, falling to 0 at the edge of sight.
    virtual float GetPerceptionPercent(float distance) const = 0;
    virtual bool PointIsInFOV(const Vec3& point) const = 0;
    virtual bool CanSeeObject(const Node& object, const Vec3& point) const = 0;
    virtual void LookForZelvire() = 0;

    // Reacting.
    virtual void UpdateAlarmed() = 0;
    virtual void UpdateWitnessedMurder() = 0;
    virtual void WitnessMurder() = 0;
    virtual void PersonaReaction() = 0;
    virtual void CalculateReputationPenalty() = 0;
    virtual bool LovedOneIsTargeted(int target_id) const = 0;
    virtual void RavozaNoticed() = 0;
    virtual void DetermineRavozaReaction() = 0;
    virtual void ChaseZelvire() = 0;
    virtual void CameraReact() = 0;
    virtual void RealizePhoneIsMissing() = 0;
    virtual void ForgetRadio() = 0;
    virtual void StopInvestigating() = 0;
    virtual void SpawnAlarmDisc() = 0;

    // Her prompt on it, and what comes of that.
    virtual void UpdateTalkInput() = 0;
    virtual void AttackReaction() = 0;
    virtual void BeginStruggle() = 0;
    virtual void UpdateDying() = 0;
    virtual void UpdatePushed() = 0;
    virtual void UpdateDrowned() = 0;
    virtual void BecomeRagdoll() = 0;
    virtual void UpdateOutlines() = 0;
    virtual void GoCommitMurder() = 0;

    // Special states.
    virtual void Combust() = 0;
    virtual void UpdateBurning() = 0;
    virtual void UpdateSplashed() = 0;
    virtual void UpdateTurningOffRadio() = 0;
    virtual void UpdateVomiting() = 0;
    virtual void UpdateConfessing() = 0;
    virtual void UpdateMisc() = 0;
    virtual void Pose() = 0;

    // The student's side of her easter eggs.
    virtual bool AffectedByEbola(float distance) const = 0;
    virtual void Spook() = 0;
    virtual void Unspook() = 0;
    virtual void AttackOnTitan() = 0;
    virtual void JojoReact() = 0;

protected:
    ~StudentMethods() = default;
};

/// Hides those of the props that the figure has.
void HideAll(std::initializer_list<Ref<Node>> props);
/// The camera over her shoulder, her menus away and both of them talking.
void SettleInToTalk(StudentScript& student);

}  // namespace zv
