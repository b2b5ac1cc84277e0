#include "social/events/cooking_event_script.h"

#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_school.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_ids.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_senses.h"
#include "school/student/student_witness.h"
#include "school/time/clock_script.h"
#include "social/events/refrigerator_script.h"
#include "social/notifications/notification_manager_script.h"
#include "social/schemes/scheme_stage.h"
#include "social/schemes/schemes_script.h"
#include "state/globals/conversation_globals.h"
#include "state/globals/scheme_globals.h"

namespace zv {
namespace {

constexpr float kWindow = 0.5f;
constexpr float kStartAngle = -90;
// The rival's phone: she looks at it this long before she pockets it.
constexpr float kPhoneLook = 5;
constexpr int kPhoneReturned = 4, kPhoneFound = 5;
// Step 0 finds the phone, and the steps after the shared ones carry the plate.
constexpr int kFindsPhone = -1, kCarriesPlate = 15;
// She learns what the rival thinks of cooking while she watches from near.
constexpr int kCookingTopic = 1;
constexpr float kTopicReach = 5;
const Vec3 kPlateInHand{0, 0.011f, -0.156765f}, kPlateInHandTurn{0, -90, -180};
const Vec3 kPlateServed{-3.66666f, 0.9066666f, -2.379f}, kPlateServedTurn{0, -90, 0};
const Vec3 kKnifeOnCounter{0.197f, 1.1903f, -0.33333f}, kKnifeOnCounterTurn{45, -90, -90};

}  // namespace

void CookingEventScript::Start() {
    Octodog->SetActive(false);
    Sausage->SetActive(false);
    for (const Ref<Node>& octodog : Octodogs) octodog->SetActive(false);
    Rotation = kStartAngle;
    HideSubtitle();
    EventCheck = true;
}

void CookingEventScript::Update() {
    if (EventCheck && ClockRuns()) TakeStudent();
    if (!EventActive) return;
    if (Interrupted()) return EndEvent();
    // Her own schedule walks her to the counter and stops her there.
    if (!Arrived(*EventStudent)) return;
    LearnTopic();
    RunPhase();
    ScaleSubtitle(
        glm::distance(Facet<ZelvireMethods>(Zelvire).Position(), Facet<StudentMethods>(EventStudent).Position()));
}

void CookingEventScript::TakeStudent() {
    if (Clock->HourTime <= EventTime) return;
    // A morning that has passed without her, as when the protagonist comes late, leaves the refrigerator on.
    if (Clock->HourTime > EventTime + kWindow) {
        EventCheck = false;
        return;
    }
    const Ref<StudentScript> student = StudentWithID(EventStudentID);
    // A body is never taken. Nor is she before she has changed her shoes, which her arrival would send her off to do.
    if (!student || !Passes(*student, kNotDistracted | kNotMeeting | kNeedsAlive | kNeedsIndoors)) return;
    if (Facet<StudentWitness>(student).WitnessedMurder) return SetEnabled(false);

    EventStudent = student;
    Snacks->Prompt->Withdraw();
    Snacks->SetEnabled(false);
    Take(*student, {.Location = EventLocations[0], .StopParticles = false});
    Facet<StudentDay>(student).CookingEvent = this;
}

bool CookingEventScript::Interrupted() const {
    return Clock->HourTime > EventTime + kWindow || Facet<ZelvireActions>(Zelvire).Cooking ||
           !Passes(*EventStudent, kNotWitness | kNotSplashed | kNotAlarmed | kNotDying);
}

void CookingEventScript::LearnTopic() {
    if (ConversationGlobals::GetTopicLearnedByStudent(kCookingTopic, kVivedaID)) return;
    if (glm::distance(Facet<ZelvireMethods>(Zelvire).Position(), Facet<StudentMethods>(EventStudent).Position()) >=
        kTopicReach)
        return;
    Facet<ZelvireSchool>(Zelvire).NotificationManager->LearnOpinion(kCookingTopic, kVivedaID);
}

Cook CookingEventScript::Cooking() const {
    const StudentBody& body = Facet<StudentBody>(EventStudent);
    return {*body.CharacterAnimation,
            *body.ItemParent,
            *body.LeftItemParent,
            Facet<StudentIdentity>(EventStudent).StudentID,
            true,
            kKnifeOnCounter};
}

CookingSet CookingEventScript::Set() {
    return {*Refrigerator, *Octodog, *Sausage, *CookingClub, *JarLid, *Knife, *Jar, Octodogs};
}

void CookingEventScript::RunPhase() {
    switch (EventPhase) {
        case kFindsPhone:
            return ReportPhone();
        case 0:
            return FindPhone();
        case kLastSharedStep:
            return CarryPlate();
        case kCarriesPlate:
            // Only once she has carried it to the table.
            return ServePlate();
        default:
            EventPhase = CookingStep(Set(), Cooking(), EventPhase, Loop, Rotation);
    }
}

void CookingEventScript::FindPhone() {
    if (RivalPhone->IsActive()) {
        Speak(0);
        Act(0);
        EventPhase = kFindsPhone;
        return;
    }
    BeginCooking(Set(), Cooking());
    EventPhase = 1;
}

void CookingEventScript::ReportPhone() {
    if (!TimerPassed(Timer, kPhoneLook)) return;
    // Only a phone that went back with a snooping photograph on it moves the scheme on.
    if (SchemeGlobals::GetSchemeStage(kSnoopScheme) == kPhoneReturned)
        SetSchemeStage(*Schemes, kSnoopScheme, kPhoneFound);
    RivalPhone->SetActive(false);
    EventSubtitle->Text.clear();
    Timer = 0;
    EventPhase = 0;
}

void CookingEventScript::CarryPlate() {
    if (!CookingDone(Cooking())) return;
    FreeKnife(*Knife);
    StudentBody& body = Facet<StudentBody>(EventStudent);
    Plate->AttachTo(*body.ItemParent, kPlateInHand, kPlateInHandTurn);
    Send(*EventStudent, EventLocations[1]);
    (*body.CharacterAnimation)[Facet<StudentClips>(EventStudent).CarryAnim].Weight = 1;
    EventPhase = kCarriesPlate;
}

void CookingEventScript::ServePlate() {
    LayOnCounter(*Plate, *CookingClub, kPlateServed, kPlateServedTurn);
    EndEvent();
}

void CookingEventScript::EndEvent() {
    if (!EventOver && EventStudent) {
        StudentScript& student = *EventStudent;
        StudentBody& body = Facet<StudentBody>(student);
        Hush();
        if (Plate->Parent() == body.ItemParent.Get()) {
            Plate->SetParent(nullptr);
            Rigidbody& fall = *Plate->Get<Rigidbody>();
            fall.SetKinematic(false);
            fall.UseGravity = true;
            Plate->Get<BoxCollider>()->SetEnabled(true);
        }
        (*body.CharacterAnimation)[Facet<StudentClips>(student).CarryAnim].Weight = 0;
        body.Phone->SetActive(false);
        Facet<StudentDay>(student).CookingEvent = nullptr;
        if (Knife->GetNode().Parent() == body.LeftItemParent.Get()) {
            LayOnCounter(Knife->GetNode(), *CookingClub, kKnifeOnCounter, kKnifeOnCounterTurn);
            Knife->MyCollider->SetEnabled(true);
        } else if (EventPhase > kKnifeBackStep && EventPhase <= kLastSharedStep) {
            // Put back already, it would otherwise lie there out of reach for the rest of the day.
            FreeKnife(*Knife);
        }
        GiveBack(student);
    }
    EventActive = EventCheck = false;
}

}  // namespace zv
