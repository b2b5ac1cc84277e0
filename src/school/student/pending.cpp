// What is declared but not built yet.

#include "engine/core/diagnostics.h"
#include "school/student/student_script.h"

namespace zv {

// clang-format off
void StudentScript::UpdateHunting() { Pending("StudentScript::UpdateHunting"); }

void StudentScript::UpdateSuicide() { Pending("StudentScript::UpdateSuicide"); }

void StudentScript::GoCommitMurder() { Pending("StudentScript::GoCommitMurder"); }

void StudentScript::LateUpdate() { Pending("StudentScript::LateUpdate"); }

void StudentScript::UpdateFleeing() { Pending("StudentScript::UpdateFleeing"); }

void StudentScript::UpdateFollowing() { Pending("StudentScript::UpdateFollowing"); }

void StudentScript::UpdateBathing() { Pending("StudentScript::UpdateBathing"); }

void StudentScript::UpdateDistracting() { Pending("StudentScript::UpdateDistracting"); }

void StudentScript::UpdateCameraPose() { Pending("StudentScript::UpdateCameraPose"); }

void StudentScript::UpdateInvestigating() { Pending("StudentScript::UpdateInvestigating"); }

void StudentScript::UpdatePhoneSearch() { Pending("StudentScript::UpdatePhoneSearch"); }

void StudentScript::UpdateVision() { Pending("StudentScript::UpdateVision"); }

void StudentScript::UpdateDetectionMarker() { Pending("StudentScript::UpdateDetectionMarker"); }

void StudentScript::UpdatePerception() { Pending("StudentScript::UpdatePerception"); }

void StudentScript::UpdateAlarmed() { Pending("StudentScript::UpdateAlarmed"); }

void StudentScript::UpdateWitnessedMurder() { Pending("StudentScript::UpdateWitnessedMurder"); }

void StudentScript::CalculateReputationPenalty() { Pending("StudentScript::CalculateReputationPenalty"); }

void StudentScript::RealizePhoneIsMissing() { Pending("StudentScript::RealizePhoneIsMissing"); }

void StudentScript::SpawnAlarmDisc() { Pending("StudentScript::SpawnAlarmDisc"); }

void StudentScript::UpdateTalkInput() { Pending("StudentScript::UpdateTalkInput"); }

void StudentScript::UpdateDying() { Pending("StudentScript::UpdateDying"); }

void StudentScript::UpdatePushed() { Pending("StudentScript::UpdatePushed"); }

void StudentScript::UpdateDrowned() { Pending("StudentScript::UpdateDrowned"); }

void StudentScript::BecomeRagdoll() { Pending("StudentScript::BecomeRagdoll"); }

void StudentScript::UpdateBurning() { Pending("StudentScript::UpdateBurning"); }

void StudentScript::UpdateSplashed() { Pending("StudentScript::UpdateSplashed"); }

void StudentScript::UpdateTurningOffRadio() { Pending("StudentScript::UpdateTurningOffRadio"); }

void StudentScript::UpdateVomiting() { Pending("StudentScript::UpdateVomiting"); }

void StudentScript::UpdateConfessing() { Pending("StudentScript::UpdateConfessing"); }

void StudentScript::UpdateMisc() { Pending("StudentScript::UpdateMisc"); }

void StudentScript::DetermineRavozaReaction() { Pending("StudentScript::DetermineRavozaReaction"); }

void StudentScript::Pose() { Pending("StudentScript::Pose"); }

bool StudentScript::AffectedByEbola(float) const { Pending("StudentScript::AffectedByEbola"); return false; }

void StudentScript::Spook() { Pending("StudentScript::Spook"); }

void StudentScript::AttackOnTitan() { Pending("StudentScript::AttackOnTitan"); }

// clang-format on

}  // namespace zv
