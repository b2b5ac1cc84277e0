/*
 * Collects reputation changes in PendingRep and folds them into Reputation at set hours, or
 * earlier when PortalScript asks at the door. A fold by the clock that leaves her ruined ends the
 * day through the portal. The meter eases its markers toward the current values every frame.
 */
#include "school/time/reputation_script.h"

#include "engine/core/text.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "school/manager/student_manager_script.h"
#include "school/time/clock_script.h"
#include "school/time/portal_script.h"
#include "state/globals/mission_mode_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

constexpr float kFoldHours[] = {kMorningClassHour, kAfternoonClassHour, kClosingHour};
constexpr float kMeterLeft = -980;
constexpr float kMeterMiddle = -830;
constexpr float kMeterRight = -680;
constexpr float kUnitsPerPoint = 1.5f;
constexpr int kBulliedReputation = -34;
constexpr int kHatedReputation = -66;

void MoveMarker(Node& marker, float target) {
    marker.SetLocalX(Clamp(Eased(marker.LocalPosition().x, target), kMeterLeft, kMeterRight));
}

}  // namespace

void ReputationScript::Start() {
    MissionMode = MissionModeGlobals::MissionMode;
    Reputation = PlayerGlobals::Reputation;
    Bully();
}

void ReputationScript::Bully() {
    const int standing = StudentGlobals::GetStudentReputation(kVivedaID);
    // From -66 to -34 gives the vase and anything lower the graffiti; -33 and up gives neither.
    // Death gives the vase whatever the standing.
    const bool vase =
        StudentGlobals::GetStudentDead(kVivedaID) || (standing >= kHatedReputation && standing <= kBulliedReputation);
    FlowerVase->SetActive(vase);
    Grafitti->SetActive(!vase && standing < kHatedReputation);
}

void ReputationScript::UpdateRep() {
    Reputation += std::exchange(PendingRep, 0);
    // Counted for folds at the door too, so each of those stands in for one of the clock's.
    ++CheckedRep;
    StudentManager->WipePendingRep();
}

void ReputationScript::Update() {
    // Phase counts from 1 and moves one step a frame; the size test keeps the index inside
    // kFoldHours.
    if (Phase <= std::ssize(kFoldHours) && Clock->PresentTime / kMinutesPerHour > kFoldHours[Phase - 1]) ++Phase;
    if (CheckedRep < Phase) {
        UpdateRep();
        if (Reputation <= kRuinedReputation) Portal->EndDay();
    }
    ShowMeter();
}

void ReputationScript::ShowMeter() {
    if (MissionMode) {
        // Only losses show here, at 3 units a point: -50 reaches the middle and -100 the right
        // end.
        MoveMarker(*PendingRepMarker, kMeterLeft - 2 * kUnitsPerPoint * PendingRep);
    } else {
        MoveMarker(*CurrentRepMarker, kMeterMiddle + kUnitsPerPoint * Reputation);
        // Measured from where the other marker is now, not from its target, so the two travel
        // together.
        MoveMarker(*PendingRepMarker, CurrentRepMarker->LocalPosition().x + kUnitsPerPoint * PendingRep);
    }

    if (std::exchange(shown_pending_, PendingRep) == PendingRep) return;
    const std::string amount = fmt::format("{}", std::abs(PendingRep));
    if (PendingRep < 0) {
        PendingRepLabel->Text = MissionMode ? amount : "-" + amount;
    } else {
        PendingRepLabel->Text = PendingRep > 0 && !MissionMode ? "+" + amount : "";
    }
}

}  // namespace zv
