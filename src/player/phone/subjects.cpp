// What is at the centre of the phone's view.

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scripting.h"
#include "player/phone/shutter_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/student/shoe_removal_script.h"
#include "school/student/student_script.h"
#include "school/time/reputation_script.h"
#include "social/notifications/notification_manager_script.h"

namespace zv {
namespace {

constexpr float kSteadyingSeconds = 0.5f;
constexpr float kNoticingDistance = 1.66666f;
constexpr float kSnoopingDistance = 5;
constexpr float kMissionPenalty = 10;
constexpr float kRavozaAlarmRate = 200;
constexpr int kCatsTopic = 20;

/// Null for the open sky.
Node* AtCentre(const Camera& camera, LayerMask mask) {
    const Node& lens = camera.GetNode();
    const auto hit = Physics::Of(camera).Raycast(lens.Position(), lens.Forward(), kUnlimited, mask);
    return hit ? hit->HitNode : nullptr;
}

bool IsOnLayer(const Node* node, int layer) {
    return node && node->Layer() == layer;
}

bool HasTimeForCameras(const StudentScript& s) {
    if (s.Alarmed || s.Distracted || s.InEvent || s.Wet || s.Fleeing || s.Following || s.HoldingHands || s.Guarding)
        return false;
    return !s.ShoeRemoval->IsEnabled() && s.Schoolwear != SchoolwearType::Robe &&
           s.CurrentAction() != StudentActionType::Mourn;
}

}  // namespace

void ShutterScript::WatchAim() {
    TargetStudent = 0;
    if (!TimerPassed(Timer, kSteadyingSeconds)) return;
    Node* subject = AtCentre(*SmartphoneCamera, OnlyPhotography);
    const Ref<StudentScript> owner = subject ? subject->GetInParent<StudentScript>() : nullptr;
    if (owner && subject->Name() == "Face") return WatchFace(*owner);
    if (!owner || (subject->Name() != "Diary" && subject->Name() != "Satchel")) {
        Zelvire->Snooping = false;
        return;
    }

    const Node* nearest = AtCentre(*SmartphoneCamera, OnlyCharacters);
    if (!nearest || Distance(owner->Position(), Zelvire->Position()) >= kSnoopingDistance) return;
    const bool snooping = nearest == &owner->GetNode();
    if (snooping && !Zelvire->Snooping) Zelvire->NotificationManager->DisplayNotification(NotificationType::Snooping);
    Zelvire->Snooping = snooping;
}

void ShutterScript::WatchFace(StudentScript& student) {
    FaceStudent = student;
    TargetStudent = student.StudentID;
    const bool ravoza = TargetStudent == kRavozaID;
    ReactionDistance = ravoza ? student.VisionDistance : kNoticingDistance;
    if (!student.Alive() || !HasTimeForCameras(student)) return;
    if (Distance(student.Position(), Zelvire->Position()) >= ReactionDistance) return;
    if (!student.CanSeeObject(Zelvire->GetNode(), Zelvire->Position() + kUp)) return;

    if (MissionMode && TimerPassed(PenaltyTimer, 1)) {
        student.Reputation->PendingRep -= kMissionPenalty;
        PenaltyTimer = 0;
    }
    if (student.CameraReacting) {
        student.CameraPoseTimer = 1;
    } else if (student.IsEnabled() && !student.Stop) {
        if (!ravoza) return student.CameraReact();
        student.Alarm += kRavozaAlarmRate * student.Perception * student.Paranoia * Time::Delta();
        student.ZelvireVisible = true;
    }
}

void ShutterScript::CheckPhoto() {
    const Node* subject = AtCentre(*SmartphoneCamera, OnlyPhotography);
    const std::string_view name = subject ? std::string_view(subject->Name()) : "";
    Nemesis = name == "Face" && subject->Tag() == "Nemesis";
    Disguise = name == "Face" && subject->Tag() == "Disguise";
    NotFace = name == "NotFace";
    Satchel = name == "Satchel";
    KittenShot = name == "Kitten";
    if (Nemesis) ++NemesisShots;
    if (KittenShot) Zelvire->NotificationManager->DiscoverTopic(kCatsTopic);

    const bool diary = name == "Diary", face = name == "Face" && !Nemesis && !Disguise;
    if (diary || face) Student = subject->GetInParent<StudentScript>();
    const int pictured = face && Student ? Student->StudentID : 0;
    DiaryX->SetActive(!diary);
    RavozaX->SetActive(pictured != kRavozaID);
    DaroX->SetActive(pictured <= kRavozaID);
    ViolenceX->SetActive(!IsOnLayer(AtCentre(*SmartphoneCamera, OnlyRagdolls), kBodyLayer) &&
                         !IsOnLayer(AtCentre(*SmartphoneCamera, OnlyBlood), kBloodLayer));
}

}  // namespace zv
