// What each kind of person sets out to do about a murder or a corpse.

#include "crime/bodies/ragdoll_script.h"
#include "engine/navigation/mover.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "school/student/reactions.h"
#include "school/student/student_script.h"
#include "social/subtitles/subtitle_type.h"

namespace zv {
namespace {

using Line = SubtitleType;

// Much closer than the distance for telling, since a pursuer has to reach Zelvire while a reporter
// need only come within earshot.
constexpr float kGrabbingDistance = 0.5f;
constexpr float kTellingDistance = 2;

void Exclaim(StudentScript& student, Line on_murder, Line on_corpse) {
    student.Say(student.WitnessedMurder ? on_murder : on_corpse, 1, 3);
}

// Settles the persona before PersonaReaction switches on it. A murder seen outdoors makes a Loner
// of anyone but a Heroic student or the rival, while indoors the persona stands. Without a murder,
// Coward and Evil become Loners too.
void ChoosePersona(StudentScript& student) {
    using enum PersonaType;
    const PersonaType persona = student.Persona;
    if (student.WitnessedMurder) {
        if (!student.Indoors && student.StudentID != student.StudentManager->RivalID && persona != Heroic)
            student.Persona = Loner;
    } else if (persona == Coward || persona == Evil) {
        student.Persona = Loner;
    } else if (persona == Heroic) {
        // Heroism is put aside because there is nobody to fight. SwitchBack records that the
        // change is not meant to last.
        student.SwitchBack = true;
        student.Persona = student.Corpse ? TeachersPet : Loner;
    }
}

// Runs for the exit at once if dressed and clean. Someone in a robe or bloody must wash or change
// first, and FleeWhenClean carries the wish to flee through that detour.
void SetOutAsLoner(StudentScript& student) {
    Exclaim(student, Line::LonerMurderReaction, Line::LonerCorpseReaction);
    const bool in_robe = student.Schoolwear == SchoolwearType::Robe;
    if (!in_robe && !student.Bloody) {
        student.TargetDistance = 0;
        return FleeTo(student, student.StudentManager->Exit);
    }

    // Seeing a murder cleared `Wet`, without which it would never get clean and away.
    student.FleeWhenClean = student.Wet = true;
    if (!student.Bloody) {
        // A robed student with no blood needs no bath, so the bathing steps are entered at the
        // return to the locker.
        student.BathePhase = kReturnsToLocker;
        return student.GoChange();
    }
    if (in_robe) student.HeadFor(student.StudentManager->FastBatheSpot);
    student.TargetDistance = 1;
    student.BatheFast = true;
    student.StartMover();
}

void SetOutAsPet(StudentScript& student) {
    StudentManagerScript& manager = *student.StudentManager;
    StudentScript* teacher = ClassTeacherOf(student);
    // A reporter whose teacher is gone gives up the role, which frees it for a pet from another
    // class. It also means that teacher cannot be null in the branch below.
    if (manager.Reporter == student && !teacher) {
        manager.Reporter = nullptr;
        student.Reporting = false;
    }
    if (manager.Reporter == student) {
        Exclaim(student, Line::PetMurderReport, Line::PetCorpseReport);
        student.TargetDistance = kTellingDistance;
        FleeTo(student, teacher->GetNode());
    } else {
        Exclaim(student, Line::PetMurderReaction, Line::PetCorpseReaction);
        student.TargetDistance = 1;
        // A pet who is not the reporter goes to its seat, and may still volunteer later in
        // UpdateFleeing.
        FleeTo(student, student.Seat);
    }
}

// Shared by Charge and ChaseZelvire. It sets only target, speed and reach, and leaves the Fleeing
// flag to the caller.
void AimAtZelvire(StudentScript& student) {
    student.HeadFor(Facet<Behaviour>(student.Zelvire).GetNode());
    student.Pathfinding->Speed = kChaseSpeed;
    student.TargetDistance = kGrabbingDistance;
    student.StudentManager->Portal->SetActive(false);
}

void Charge(StudentScript& student, Line cry) {
    student.Say(cry, 3, 3);
    AimAtZelvire(student);
    // Chased is raised before the manager updates the students, so that they are updated with the
    // chase already on.
    Facet<ZelvireState>(student.Zelvire).Chased = true;
    student.StudentManager->UpdateStudents();
    FleeTo(student, Facet<Behaviour>(student.Zelvire).GetNode());
}

void StandRooted(StudentScript& student, Line line) {
    student.Say(line, 1, 5);
    // The student's own node is the destination, so the distance is nil and Arrive can start the
    // stare at once.
    FleeTo(student, student.GetNode());
}

void SetOutToHide(StudentScript& student) {
    student.Say(Line::SocialDeathReaction, 1, 5);
    student.ReportPhase = kPhonesPolice;
    student.Halt = true;
    FleeTo(student, student.StudentManager->HidingSpots->List[student.StudentID]);
}

void SetOutForRavoza(StudentScript& student) {
    StudentScript* ravoza = RavozaOf(student);
    // He is worth running to only if he is at school and has not seen the murder himself.
    // Otherwise the student leaves by the exit, with a target distance of 0 in place of 1.
    const bool tells_him = ravoza && !ravoza->WitnessedMurder;
    student.Say(Line::LovestruckDeathReaction, 1, 5);
    student.ReportPhase = tells_him ? kRunsToRavoza : kLeavesSchool;
    student.TargetDistance = tells_him ? 1 : 0;
    student.Halt = true;
    FleeTo(student, tells_him ? ravoza->GetNode() : *student.StudentManager->Exit);
}

// Reacts to a murder by pursuit and to a corpse by going to look. With neither, it returns before
// the lift at the end.
void SetOutAsTeacher(StudentScript& teacher) {
    if (teacher.WitnessedMurder) {
        // A teacher who is not yet the pursuer starts a chase, unless one is on already. Only the
        // one recorded as Pursuer cries out and charges.
        if (Facet<ZelvireHands>(teacher.Zelvire).Pursuer != teacher) {
            if (!Facet<ZelvireState>(teacher.Zelvire).Chased) teacher.ChaseZelvire();
            return;
        }
        Charge(teacher, Line::TeacherMurderReaction);
    } else if (teacher.WitnessedCorpse) {
        if (teacher.ReportPhase == 0) teacher.Say(Line::TeacherCorpseReaction, 1, 3);
        // Corpse can be null although one was seen, and then the last known place serves instead.
        const Vec3 corpse = teacher.Corpse ? PositionOf(*teacher.Corpse) : teacher.LastKnownCorpse;
        teacher.TargetDistance = 1;
        teacher.ReportPhase = kReachesScene;
        // The marker is put at the teacher's own height. For a corpse at height 4.2 and a teacher
        // at 4, it stands at 4, so the difference does not add to the distance left to go.
        FleeTo(teacher, Instantiate(*teacher.StudentManager->EmptyObject, WithY(corpse, teacher.Position().y)));
    } else {
        return;
    }
    LiftOff(teacher);
}

}  // namespace

void StudentScript::PersonaReaction() {
    // Must come before the switch, since it can change Persona and so the course taken.
    ChoosePersona(*this);
    switch (Persona) {
        case PersonaType::Loner:
            return SetOutAsLoner(*this);
        case PersonaType::TeachersPet:
            return SetOutAsPet(*this);
        case PersonaType::Heroic:
            // One chase at a time: a Heroic student does nothing here while Zelvire is already
            // being chased.
            if (!Facet<ZelvireState>(Zelvire).Chased) Charge(*this, Line::HeroMurderReaction);
            return;
        case PersonaType::Coward:
            return StandRooted(*this, Line::CowardMurderReaction);
        case PersonaType::Evil:
            return StandRooted(*this, Line::EvilMurderReaction);
        case PersonaType::SocialButterfly:
            return SetOutToHide(*this);
        case PersonaType::Lovestruck:
            return SetOutForRavoza(*this);
        case PersonaType::Strict:
            return SetOutAsTeacher(*this);
        default:
            return;
    }
}

void StudentScript::ChaseZelvire() {
    AimAtZelvire(*this);
    // A living pursuer keeps the role, and it passes on only if it is vacant or its holder is
    // dead.
    if (!Facet<ZelvireHands>(Zelvire).Pursuer || !Facet<ZelvireHands>(Zelvire).Pursuer->Alive())
        Facet<ZelvireHands>(Zelvire).Pursuer = this;
    // With Fleeing and AlarmTimer cleared, the teacher is neither running away nor held in the
    // scared stance.
    Fleeing = false;
    AlarmTimer = 0;
    StudentManager->UpdateStudents();
}

}  // namespace zv
