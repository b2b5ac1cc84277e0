// What the whole school is told to do at once.

#include "crime/bodies/broken_script.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/navigation/mover.h"
#include "engine/render/projector.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/lockers/changing_booth_script.h"
#include "school/lockers/tall_locker_script.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/shoe_removal_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_clothes.h"
#include "school/student/student_day.h"
#include "school/student/student_face.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_mishaps.h"
#include "school/student/student_school.h"
#include "school/student/student_senses.h"
#include "school/student/student_witness.h"
#include "social/events/event_manager_script.h"
#include "social/events/ring_event_script.h"
#include "social/schemes/rival_phone_script.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

constexpr float kStoreyHeight = 4;
constexpr float kRoofHeight = 12;

/// Sets the student up if that is still to come, and tells whether it can be sent to class.
bool ReadyForClass(StudentScript& student) {
    if (!Facet<StudentMethods>(student).Alive() || Facet<StudentIdentity>(student).Slave ||
        Facet<StudentFate>(student).Tranquil)
        return false;
    // The callers come here right after spawning, so a student may not have had its own start yet.
    // Its cosmetic is started first, then the student. `Started` keeps one that is already running
    // from being set up twice.
    if (!Facet<StudentIdentity>(student).Started) {
        Facet<StudentBody>(student).Cosmetic->Start();
        Facet<Behaviour>(student).Start();
    }
    return true;
}

// Places the student at once, with no walking, and takes over the spot's rotation too. The pose is
// raised by 0.01 so that it lies just above the spot.
void StandAt(StudentScript& student, const Node& spot) {
    Facet<Behaviour>(student).GetNode().SetPose(spot.Position() + kUp * 0.01f, spot.Rotation());
}

// Does more than move the student: it also settles shoes, phase, props and flags, which is why
// SkipTo8 uses it although it teleports the student onwards afterwards.
void TakeSeat(StudentScript& student) {
    if (!Facet<StudentDay>(student).Indoors) {
        Facet<StudentBody>(student).ShoeRemoval->PutOnShoes();
        // Only lifts the phase, never lowers it: 0 becomes 1, while a student already in phase 3
        // stays there.
        Facet<StudentDay>(student).Phase = std::max(Facet<StudentDay>(student).Phase, 1);
    }
    StandAt(student, *Facet<StudentDay>(student).Seat);
    HideAll({Facet<StudentBody>(student).OccultBook, Facet<StudentBody>(student).Phone});
    // `Safe` matters beyond this function: UpdateStudents offers no talking or attacking on a
    // student that has it set, so it must be cleared before the prompts are refreshed.
    Facet<StudentDay>(student).Distracted = Facet<StudentDay>(student).OnPhone = Facet<StudentDay>(student).Safe =
        false;
    Facet<StudentDay>(student).Routine = Facet<StudentIdentity>(student).Spawned = true;
}

void DryOff(StudentScript& student) {
    // ChangeSchoolwear takes no argument and works from this field, so the field has to be set
    // before the call.
    Facet<StudentClothes>(student).Schoolwear = SchoolwearType::GymWear;
    Facet<StudentMethods>(student).ChangeSchoolwear();
    Facet<StudentBody>(student).LiquidProjector->SetEnabled(false);
    Facet<StudentMishaps>(student).Splashed = Facet<StudentMishaps>(student).Bloody =
        Facet<StudentMishaps>(student).Wet = false;
    Facet<StudentMishaps>(student).BathePhase = 1;
    Facet<StudentMethods>(student).UnWet();
    const Ref<RivalPhoneScript> phone = Facet<StudentSchool>(student).StudentManager->CommunalLocker->RivalPhone;
    // Only the rival can miss the phone, and the locker may have none, so the pointer is tested
    // before `Stolen` is read.
    if (Facet<StudentIdentity>(student).Rival && phone && phone->Stolen)
        Facet<StudentMethods>(student).RealizePhoneIsMissing();
}

void Halt(StudentScript& student) {
    Facet<StudentMethods>(student).StopMover();
    Facet<StudentBody>(student).Pathfinding->Speed = 0;
}

// Chooses the clip a student stands still in, then stops its mover and ends the event it was
// taking part in. During an attack only those with no murder reaction under way change to the
// scared clip; the others keep what they are playing. Otherwise all but `kRavozaID` fade to their
// idle clip.
void Freeze(StudentScript& student) {
    // This overwrites the idle clip itself, so it has to come before the cross-fade below, which
    // then plays the scared clip as the idle one. Later uses of `IdleAnim` get the scared clip as
    // well.
    if (Facet<StudentSchool>(student).StudentManager->ZelvireDying)
        Facet<StudentClips>(student).IdleAnim = Facet<StudentClips>(student).ScaredAnim;
    if (Facet<ZelvireActions>(Facet<StudentSchool>(student).Zelvire).Attacking) {
        if (Facet<StudentWitness>(student).MurderReaction == 0)
            Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).ScaredAnim);
    } else if (Facet<StudentIdentity>(student).StudentID != kRavozaID) {
        Facet<StudentBody>(student).CharacterAnimation->CrossFade(Facet<StudentClips>(student).IdleAnim);
    }
    Halt(student);
    Facet<StudentDay>(student).Stop = true;
    if (const Ref<EventManagerScript> event = Facet<StudentDay>(student).EventManager) event->EndEvent();
}

// Turns a living slave into a body with a mysterious death and takes the slave mark off both the
// student and the saved globals.
void LetSlaveDie(StudentScript& student) {
    if (Facet<StudentBody>(student).Broken) {
        // The subtitle is reached through `Broken`, so its text has to be emptied before the
        // component is destroyed.
        Facet<StudentBody>(student).Broken->Subtitle->Text.clear();
        Facet<StudentBody>(student).Broken->Done = true;
        Facet<StudentBody>(student).Broken->DestroyComponent();
    }
    Facet<StudentIdentity>(student).Slave = false;
    Facet<StudentMethods>(student).BecomeRagdoll();
    Facet<StudentFate>(student).DeathType = DeathType::Mystery;
    StudentGlobals::SetStudentSlave(Facet<StudentIdentity>(student).StudentID, false);
}

}  // namespace

// `Teachers` is indexed by class number, so the students must already carry their `Class` when
// this runs.
void StudentManagerScript::AssignTeachers() {
    ForEachStudent(1, [&](StudentScript& student) {
        Facet<StudentSchool>(student).MyTeacher = Teachers[Facet<StudentIdentity>(student).Class];
    });
}

// Spawns those still to come, then moves everyone who can attend to their destination. Teachers
// are only teleported; the others first go through TakeSeat and get their mover started at walking
// speed, so that they carry on from there.
void StudentManagerScript::SkipTo8() {
    SpawnUntilEveryoneTried();
    ForEachStudent(1, [](StudentScript& student) {
        if (!ReadyForClass(student)) return;
        if (!Facet<StudentIdentity>(student).Teacher) {
            TakeSeat(student);
            Facet<StudentMethods>(student).StartMover(kWalkSpeed);
        }
        Facet<StudentMethods>(student).TeleportToDestination();
        Facet<StudentMethods>(student).TeleportToDestination();
    });
}

// Puts the school in class at once. Teachers go to their podium; the others go to their seats,
// play the sitting clip and are halted, where SkipTo8 would leave them walking. The prompts are
// refreshed last, because they depend on flags that TakeSeat clears.
void StudentManagerScript::AttendClass() {
    // Whether the ring is off her finger is the event's own to know, running or not.
    if (RingEvent) RingEvent->ReturnRing();
    SpawnUntilEveryoneTried();
    ForEachStudent(1, [&](StudentScript& student) {
        if (!ReadyForClass(student)) return;
        if (Facet<StudentIdentity>(student).Teacher) {
            // The gym teacher and the nurse are sorted out before `Class` is used as an index into
            // the podiums. They, and a teacher whose class has an empty podium entry, stand at
            // their own seat instead.
            const bool has_class = Facet<StudentIdentity>(student).StudentID != GymTeacherID &&
                                   Facet<StudentIdentity>(student).StudentID != NurseID;
            const Ref<Node> podium = has_class ? Podiums->List[Facet<StudentIdentity>(student).Class] : nullptr;
            return StandAt(student, podium ? *podium : *Facet<StudentDay>(student).Seat);
        }
        TakeSeat(student);
        Facet<StudentBody>(student).CharacterAnimation->Play(Facet<StudentClips>(student).SitAnim);
        Halt(student);
        // A wet student is put into gym wear first; the club attire is looked at only after that,
        // so a student with both goes through both changes.
        if (Facet<StudentMishaps>(student).Wet) DryOff(student);
        if (Facet<StudentClothes>(student).ClubAttire) Facet<StudentMethods>(student).ChangeClubwear();
    });
    // Whoever was still on the phone can be spoken to now.
    UpdateStudents();
}

// Stops the school in three separate steps for each student, since their conditions differ. Those
// pinning her down are not frozen, which lets Seize call this and still give its four witnesses
// clips of their own.
void StudentManagerScript::StopMoving() {
    Stop = true;
    ForEachStudent(1, [&](StudentScript& student) {
        if (!Facet<StudentFate>(student).Dying && !Facet<StudentWitness>(student).PinningDown &&
            Facet<StudentMethods>(student).Alive())
            Freeze(student);
        // Checked apart from freezing, so that a dying or pinning witness still reports the mask.
        // It comes before LetSlaveDie, because it asks whether the student is alive.
        if (Facet<StudentMethods>(student).Alive() && Facet<StudentWitness>(student).SawMask)
            Police->MaskReported = true;
        // One who has died already must not be counted a second time.
        if (Facet<StudentIdentity>(student).Slave && Facet<StudentMethods>(student).Alive()) LetSlaveDie(student);
    });
}

void StudentManagerScript::ResumeMovement() {
    ForEachStudent(1, [](StudentScript& student) {
        Facet<StudentMethods>(student).StartMover(kWalkSpeed);
        Facet<StudentDay>(student).Routine = true;
    });
}

// Sends everyone but the teachers back to their routine as if they had seen nothing. Clearing the
// murder and corpse flags also matters to the prompts, which hide talking while either is set.
void StudentManagerScript::StopFleeing() {
    ForEachStudent(1, [](StudentScript& student) {
        if (Facet<StudentIdentity>(student).Teacher) return;
        Facet<StudentMethods>(student).HeadForBlock();
        Facet<StudentBody>(student).Pathfinding->Speed = kWalkSpeed;
        Facet<StudentWitness>(student).WitnessedCorpse = Facet<StudentWitness>(student).WitnessedMurder =
            Facet<StudentSenses>(student).Alarmed = false;
        Facet<StudentWitness>(student).Fleeing = Facet<StudentWitness>(student).Reacted =
            Facet<StudentWitness>(student).Witness = false;
        Facet<StudentDay>(student).Routine = true;
    });
}

void StudentManagerScript::WipePendingRep() {
    ForEachStudent(2, [](StudentScript& student) { Facet<StudentWitness>(student).PendingRep = 0; });
}

void StudentManagerScript::UpdateBooths() {
    // Entries of the array may be empty, so each is tested before use.
    for (const Ref<ChangingBoothScript>& booth : ChangingBooths) {
        if (booth) booth->CheckZelvireClub();
    }
}

void StudentManagerScript::UpdatePerception() {
    ForEachStudent(1, [](StudentScript& student) { Facet<StudentMethods>(student).UpdatePerception(); });
}

void StudentManagerScript::StopHesitating() {
    ForEachStudent(1, [](StudentScript& student) {
        // Any running timer is set to 1, whether it stood at 30 or at 0.5, while one at 0 stays
        // there, so this does not alarm a calm student.
        if (Facet<StudentSenses>(student).AlarmTimer > 0) Facet<StudentSenses>(student).AlarmTimer = 1;
        Facet<StudentSenses>(student).Hesitation = 0;
    });
}

// Brings the location down to the floor of its storey, within the range from ground to roof. A
// height of 9.7 gives 2 whole storeys and becomes 8; -0.5 rounds down to -4 and is clamped to 0;
// 17 becomes 16 and is clamped to 12.
void StudentManagerScript::LowerCorpsePosition() {
    CorpseLocation->SetY(
        Clamp(std::floor(CorpseLocation->Position().y / kStoreyHeight) * kStoreyHeight, 0, kRoofHeight));
}

void StudentManagerScript::RemovePapersFromDesks() {
    ForEachStudent(1, [](StudentScript& student) { HideAll({Facet<StudentDay>(student).MyPaper}); });
}

void StudentManagerScript::ChangeOccultLeader() {
    // The leader may not have been spawned, for instance after dying, and then the entry is empty.
    if (Students[kOccultLeaderID]) Facet<StudentMethods>(Students[kOccultLeaderID]).AttachRiggedAccessory();
}

void StudentManagerScript::AttackOnTitan() {
    // The manager keeps the mode as well as applying it, because SpawnStudent copies this flag to
    // students who arrive later. `DK`, `Spooky` and `Sans` below work in the same way.
    AoT = true;
    ForEachStudent(2, [](StudentScript& student) {
        if (!Facet<StudentIdentity>(student).Teacher) Facet<StudentMethods>(student).AttackOnTitan();
    });
}

void StudentManagerScript::Kong() {
    DK = true;
    ForEachStudent(1, [](StudentScript& student) { Facet<StudentFace>(student).DK = true; });
}

void StudentManagerScript::Spook() {
    Spooky = true;
    ForEachStudent(2, [](StudentScript& student) {
        // Only the girls are changed here, although the flag is handed to every student spawned
        // later.
        if (!Facet<StudentIdentity>(student).Male) Facet<StudentMethods>(student).Spook();
    });
}

void StudentManagerScript::BadTime() {
    Sans = true;
    ForEachStudent(2, [](StudentScript& student) {
        // This only reveals the button. Its label comes with the next UpdateStudents or UpdateMe,
        // where OfferModes reads `Sans`.
        Facet<StudentBody>(student).Prompt->HideButton[kPromptA] = false;
        Facet<StudentFace>(student).BadTime = true;
    });
}

}  // namespace zv
