/*
 * Links a student to the shared objects of its school, which its methods use without testing them
 * first.
 */
#pragma once

#include "school/student/student_basics.h"

namespace zv {

/// The school around a student, set by the manager and at set-up.
struct StudentSchool {
    // Step reads its Pose flag even for a stopped student, so this must be set before the first
    // step.
    Ref<StudentManagerScript> StudentManager;
    Ref<JsonScript> JSON;
    Ref<ZelvireScript> Zelvire;
    Ref<PoliceScript> Police;
    Ref<ClockScript> Clock;
    // ChangeReputation adds the same amount to its PendingRep and to the student's own.
    Ref<ReputationScript> Reputation;
    Ref<DialogueWheelScript> DialogueWheel;
    Ref<ClubManagerScript> ClubManager;
    Ref<SubtitleScript> Subtitle;
    Ref<ShoulderCameraScript> ShoulderCamera;
    Ref<CameraEffectsScript> CameraEffects;
    Ref<WitnessCameraScript> WitnessCamera;
    Ref<DetectionMarkerScript> DetectionMarker;
    Ref<LightSwitchScript> LightSwitch;
    Ref<ChangingBoothScript> ChangingBooth;
    Ref<GradingPaperScript> GradingPaper;
    Ref<StudentScript> Partner, MyTeacher;
};

}  // namespace zv
