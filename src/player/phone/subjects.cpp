// What is at the centre of the phone's view.

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/phone/shutter_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/student/shoe_removal_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clothes.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_interruptions.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_school.h"
#include "school/student/student_senses.h"
#include "school/student/student_talk.h"
#include "school/student/student_witness.h"
#include "school/time/reputation_script.h"
#include "social/notifications/notification_manager_script.h"

namespace zv {
namespace {

// How long Timer must run before the aim is examined at all.
constexpr float kSteadyingSeconds = 0.5f;
// The reach for each student but kRavozaID, who is given the length of their own vision in
// WatchFace.
constexpr float kNoticingDistance = 1.66666f;
constexpr float kSnoopingDistance = 5;
constexpr float kMissionPenalty = 10;
constexpr float kRavozaAlarmRate = 200;
constexpr int kCatsTopic = 20;

/// Null for the open sky.
Node* AtCentre(const Camera& camera, LayerMask mask) {
    // The ray has no length limit, but each mask passed in holds the scenery layer too, so a wall
    // in front of a student, a body or blood is what gets returned.
    const Node& lens = camera.GetNode();
    const auto hit = Physics::Of(camera).Raycast(lens.Position(), lens.Forward(), kUnlimited, mask);
    return hit ? hit->HitNode : nullptr;
}

// Null is on no layer, so a ray into the open sky can be passed straight in.
bool IsOnLayer(const Node* node, int layer) {
    return node && node->Layer() == layer;
}

bool HasTimeForCameras(const StudentScript& s) {
    // One of these flags is enough for the student to pay the phone no attention.
    if (Facet<StudentSenses>(s).Alarmed || Facet<StudentDay>(s).Distracted || Facet<StudentDay>(s).InEvent ||
        Facet<StudentMishaps>(s).Wet || Facet<StudentWitness>(s).Fleeing || Facet<StudentTalk>(s).Following ||
        Facet<StudentTalk>(s).HoldingHands || Facet<StudentWitness>(s).Guarding)
        return false;
    return !Facet<StudentBody>(s).ShoeRemoval->IsEnabled() &&
           Facet<StudentClothes>(s).Schoolwear != SchoolwearType::Robe &&
           Facet<StudentMethods>(s).CurrentAction() != StudentActionType::Mourn;
}

}  // namespace

void ShutterScript::WatchAim() {
    // Cleared ahead of each return, so the id stays 0 unless WatchFace sets it again within this
    // same call.
    TargetStudent = 0;
    if (!TimerPassed(Timer, kSteadyingSeconds)) return;
    Node* subject = AtCentre(*SmartphoneCamera, OnlyPhotography);
    // The ray meets a part such as a face or a satchel, so the student is looked for among its
    // parents.
    const Ref<StudentScript> owner = subject ? subject->GetInParent<StudentScript>() : nullptr;
    if (owner && subject->Name() == "Face") return WatchFace(*owner);
    // Only a diary or satchel that belongs to a student counts as snooping; scenery, open sky and
    // other parts end it.
    if (!owner || (subject->Name() != "Diary" && subject->Name() != "Satchel")) {
        Facet<ZelvireState>(Zelvire).Snooping = false;
        return;
    }

    // A second ray, with the characters' mask, finds who stands first in the line of aim. The
    // limit is exclusive: at exactly 5 from the owner the aim is not judged.
    const Node* nearest = AtCentre(*SmartphoneCamera, OnlyCharacters);
    if (!nearest || Distance(Facet<StudentMethods>(owner).Position(), Facet<ZelvireMethods>(Zelvire).Position()) >=
                        kSnoopingDistance)
        return;
    // Nodes are compared by address, so another student standing in front of the owner makes this
    // false.
    const bool snooping = nearest == &Facet<Behaviour>(owner).GetNode();
    // Shown only on the change from false to true; otherwise the notification would come again
    // with each frame of steady aim.
    if (snooping && !Facet<ZelvireState>(Zelvire).Snooping)
        Facet<ZelvireSchool>(Zelvire).NotificationManager->DisplayNotification(NotificationType::Snooping);
    Facet<ZelvireState>(Zelvire).Snooping = snooping;
}

void ShutterScript::WatchFace(StudentScript& student) {
    // The face and its id are recorded before the tests below, so they are known even for a
    // student who is dead, busy or too far off to react.
    FaceStudent = student;
    TargetStudent = Facet<StudentIdentity>(student).StudentID;
    const bool ravoza = TargetStudent == kRavozaID;
    ReactionDistance = ravoza ? Facet<StudentSenses>(student).VisionDistance : kNoticingDistance;
    if (!Facet<StudentMethods>(student).Alive() || !HasTimeForCameras(student)) return;
    if (Distance(Facet<StudentMethods>(student).Position(), Facet<ZelvireMethods>(Zelvire).Position()) >=
        ReactionDistance)
        return;
    // Sight is tested to a point one kUp above her position rather than to the position itself.
    if (!Facet<StudentMethods>(student).CanSeeObject(Facet<Behaviour>(Zelvire).GetNode(),
                                                     Facet<ZelvireMethods>(Zelvire).Position() + kUp))
        return;

    // The timer advances only in mission mode and only in frames that got past the tests above. It
    // is reset by hand, so each further second in view costs 10 more: three seconds cost 30.
    if (MissionMode && TimerPassed(PenaltyTimer, 1)) {
        Facet<StudentSchool>(student).Reputation->PendingRep -= kMissionPenalty;
        PenaltyTimer = 0;
    }
    // A student who already reacts has the pose prolonged, not begun afresh, for as long as she
    // keeps aiming.
    if (Facet<StudentInterruptions>(student).CameraReacting) {
        Facet<StudentInterruptions>(student).CameraPoseTimer = 1;
    } else if (Facet<Behaviour>(student).IsEnabled() && !Facet<StudentDay>(student).Stop) {
        // The others turn to the camera; kRavozaID grows alarmed instead. The rate is per second:
        // with Perception and Paranoia at 1, a frame of 0.02 seconds adds 200 * 0.02 = 4.
        if (!ravoza) return Facet<StudentMethods>(student).CameraReact();
        Facet<StudentSenses>(student).Alarm += kRavozaAlarmRate * Facet<StudentSenses>(student).Perception *
                                               Facet<StudentSenses>(student).Paranoia * Time::Delta();
        Facet<StudentSenses>(student).ZelvireVisible = true;
    }
}

void ShutterScript::CheckPhoto() {
    const Node* subject = AtCentre(*SmartphoneCamera, OnlyPhotography);
    const std::string_view name = subject ? std::string_view(subject->Name()) : "";
    // The name is tested first because subject is null for the open sky; the tag is read only
    // after a match.
    Nemesis = name == "Face" && subject->Tag() == "Nemesis";
    Disguise = name == "Face" && subject->Tag() == "Disguise";
    NotFace = name == "NotFace";
    Satchel = name == "Satchel";
    KittenShot = name == "Kitten";
    if (Nemesis) ++NemesisShots;
    if (KittenShot) Facet<ZelvireSchool>(Zelvire).NotificationManager->DiscoverTopic(kCatsTopic);

    // Faces tagged Nemesis or Disguise are kept out, so they never count as a pictured student.
    const bool diary = name == "Diary", face = name == "Face" && !Nemesis && !Disguise;
    if (diary || face) Student = subject->GetInParent<StudentScript>();
    // 0 stands for no student's face.
    const int pictured = face && Student ? Facet<StudentIdentity>(Student).StudentID : 0;
    // A cross is shown when the photograph is not of its class, hence the negated tests from here
    // on.
    DiaryX->SetActive(!diary);
    RavozaX->SetActive(pictured != kRavozaID);
    // An id above kRavozaID hides this cross and an id equal to it hides the one before; 0 leaves
    // both showing.
    DaroX->SetActive(pictured <= kRavozaID);
    // Bodies and blood are not in the photograph mask, so each takes a ray of its own. The layer
    // is checked because the ray may have stopped at scenery instead.
    ViolenceX->SetActive(!IsOnLayer(AtCentre(*SmartphoneCamera, OnlyRagdolls), kBodyLayer) &&
                         !IsOnLayer(AtCentre(*SmartphoneCamera, OnlyBlood), kBloodLayer));
}

}  // namespace zv
