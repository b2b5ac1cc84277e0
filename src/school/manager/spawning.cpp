/*
 * Decides who comes to school, where they sit and what they are given on arrival. SpawnStudent is
 * the common path: it counts the attempt, turns away those who cannot attend, makes the student,
 * shares the manager's references and modes with it and records its seat. The loops at the end
 * walk `SpawnID` through the ids, and the kidnap victim is brought in by the same path from a spot
 * of its own.
 */
#include "engine/scripting.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/cleaning_manager_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_face.h"
#include "school/student/student_identity.h"
#include "school/student/student_school.h"
#include "social/tasks/task_manager_script.h"
#include "state/globals/mission_mode_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

constexpr int kClassrooms[] = {11, 12, 21, 22, 31, 32};
constexpr int kSeatsInAClass = 15;
constexpr int kLowestReputationAtSchool = -99;
constexpr float kCourtyardReach = 17;
constexpr float kFountainReach = 2.5f;
constexpr float kLockerStandOff = 0.5f;

// Draws positions until one falls outside the fountain's square. That square is 5 by 5 in a
// courtyard of 34 by 34, so about one draw in fifty is repeated.
Node& NewHidingSpot(const StudentManagerScript& manager) {
    Vec3 position = StudentManagerScript::GetRandomPosition();
    while (StudentManagerScript::IsPositionInRestrictedArea(position))
        position = StudentManagerScript::GetRandomPosition();
    return Instantiate(*manager.EmptyObject, position, kNoRotation, manager.HidingSpots->GetNode());
}

}  // namespace

Vec3 StudentManagerScript::GetRandomPosition() {
    return Vec3{Random::Range(-kCourtyardReach, kCourtyardReach), 0, Random::Range(-kCourtyardReach, kCourtyardReach)};
}

bool StudentManagerScript::IsPositionInRestrictedArea(const Vec3& position) {
    // Both distances have to be small: (1, 2) lies within the square, while (1, 5) does not.
    return std::abs(position.x) < kFountainReach && std::abs(position.z) < kFountainReach;
}

void StudentManagerScript::PlaceMarkers() {
    LockerPositions.Resize(Lockers->List.Size());
    for (int id = 1; id < Lockers->List.Size(); ++id) {
        const Node& locker = *Lockers->List[id];
        // The marker stands half a unit out along the locker's forward direction and is turned by
        // 180 degrees, so that whoever takes its pose faces the locker.
        LockerPositions[id] = Instantiate(*EmptyObject, locker.Position() + locker.Forward() * kLockerStandOff,
                                          locker.Rotation() * Euler(0, 180, 0), Lockers->GetNode());
    }
    for (int id = 1; id < HidingSpots->List.Size(); ++id) HidingSpots->List[id] = NewHidingSpot(*this);
}

bool StudentManagerScript::HasSeat(const StudentJson& row) const {
    // Each test guards the next: the class index, then the class's list, then the seat index, then
    // the seat itself.
    return Seats.HasIndex(row.Class) && Seats[row.Class] && Seats[row.Class]->List.HasIndex(row.Seat) &&
           Seats[row.Class]->List[row.Seat];
}

bool StudentManagerScript::CanSpawnStudent(int id) const {
    // An entry that is already filled is refused, so trying the same id twice does not make a
    // second student.
    if (!Students.HasIndex(id) || Students[id]) return false;
    if (StudentGlobals::GetStudentDead(id) || StudentGlobals::GetStudentKidnapped(id) ||
        StudentGlobals::GetStudentArrested(id) || StudentGlobals::GetStudentExpelled(id)) {
        return false;
    }
    const StudentJson& row = JSON->Students[id];
    // The limit itself still attends: a reputation of -99 passes and -100 does not.
    return row.Success && row.Name != "Unknown" && row.Name != "Reserved" &&
           StudentGlobals::GetStudentReputation(id) >= kLowestReputationAtSchool;
}

int StudentManagerScript::GenerateRandomStudent(int id) {
    HidingSpots->List[id] = NewHidingSpot(*this);
    for (const Ref<ListScript>& routes : {Patrols, CleaningSpots}) {
        routes->List[id] = Instantiate(*RandomPatrol, kZero, kNoRotation, routes->GetNode());
    }
    // A mission target gets 0, which SpawnStudent makes from `StudentChan`; the others draw at
    // random.
    return MissionModeGlobals::MissionMode && MissionModeGlobals::MissionTarget == id ? 0 : Random::Range(0, 2);
}

void StudentManagerScript::SpawnStudent(int id) {
    // Counts attempts, not arrivals, so a student who is refused or has no seat counts too.
    // SpawnUntilEveryoneTried relies on this to come to an end.
    ++NPCsSpawned;
    ForceSpawn = false;
    if (!CanSpawnStudent(id)) return;
    const StudentJson& row = JSON->Students[id];
    if (!HasSeat(row)) {
        LogError("{}: student {} stays at home, since class {} has no seat {}.", StudentJson::FilePath, id, row.Class,
                 row.Seat);
        return;
    }

    const bool generated = row.Name == "Random";
    const int gender = generated ? GenerateRandomStudent(id) : row.Gender;
    NewStudent = Instantiate(gender != 0 ? *StudentKun : *StudentChan, SpawnPositions[id]->Position());
    StudentScript& student = *NewStudent->Get<StudentScript>();
    Students[id] = student;

    CosmeticScript& looks = *Facet<StudentBody>(student).Cosmetic;
    looks.LoveManager = LoveManager;
    looks.StudentManager = Facet<StudentSchool>(student).StudentManager = this;
    looks.StudentID = Facet<StudentIdentity>(student).StudentID = id;
    looks.JSON = Facet<StudentSchool>(student).JSON = JSON;
    looks.Randomize = Randomize;

    if (generated) {
        // GenerateRandomStudent has just put a fresh route at this index, so it must have run
        // before.
        Facet<StudentDay>(student).CleaningSpot = CleaningSpots->List[id];
        Facet<StudentDay>(student).CleaningRole = kFloorRole;
    }
    Facet<StudentSchool>(student).WitnessCamera = WitnessCamera;
    // Modes switched on earlier reached only the students present then, so a newcomer gets them
    // here.
    Facet<StudentFace>(student).AoT = AoT;
    Facet<StudentFace>(student).DK = DK;
    Facet<StudentFace>(student).Spooky = Spooky;
    Facet<StudentFace>(student).BadTime = Sans;
    Facet<StudentIdentity>(student).Rival = id == RivalID;
    OccupySeat(id);
    if (TaskManager) TaskManager->UpdateTaskStatus();
}

void StudentManagerScript::SpawnSlave() {
    const int victim = SpawnID = SchoolGlobals::KidnapVictim;
    if (SpawnPositions.HasIndex(victim)) {
        ForceSpawn = true;
        // The victim appears at the slave's spot because SpawnStudent reads its position from this
        // array. The usual one is kept and put back only if nobody was spawned.
        const Ref<Node> usual_position = std::exchange(SpawnPositions[victim], SlaveSpot);
        // Has to come before the spawn, because CanSpawnStudent turns away the dead.
        StudentGlobals::SetStudentDead(victim, false);
        SpawnStudent(victim);
        if (Students[victim]) {
            Facet<StudentIdentity>(Students[victim]).Slave = true;
        } else {
            SpawnPositions[victim] = usual_position;
        }
    }
    StudentGlobals::SetStudentSlave(victim, false);
    SchoolGlobals::KidnapVictim = 0;
}

void StudentManagerScript::SpawnTheRest() {
    for (; SpawnID <= NPCsTotal; ++SpawnID) SpawnStudent(SpawnID);
}

void StudentManagerScript::SpawnUntilEveryoneTried() {
    // The slave's early spawn counts, so this leaves the last id to the start's own round.
    for (; NPCsSpawned < NPCsTotal && SpawnID <= NPCsTotal; ++SpawnID) SpawnStudent(SpawnID);
}

void StudentManagerScript::OccupySeat(int id) {
    const StudentJson& row = JSON->Students[id];
    seats_taken_.insert({row.Class, row.Seat});
}

// Gives the student at `SpawnID` the first free seat, going through the classes in order, so
// `SpawnID` must already point at that student. If all 90 seats are taken, its row stays
// unchanged.
void StudentManagerScript::FindUnoccupiedSeat() {
    for (const int classroom : kClassrooms) {
        for (int seat = 1; seat <= kSeatsInAClass; ++seat) {
            // The insert both tests and claims: it fails for a pair already in the set, and
            // otherwise the seat is taken from then on.
            if (!seats_taken_.insert({classroom, seat}).second) continue;
            JSON->Students[SpawnID].Class = classroom;
            JSON->Students[SpawnID].Seat = seat;
            return;
        }
    }
}

}  // namespace zv
