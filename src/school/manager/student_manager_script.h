#pragma once

#include <set>
#include <string>

#include "crime/fwd.h"
#include "engine/core/math.h"
#include "engine/physics/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "modes/pose/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "school/manager/list_script.h"
#include "school/student/student_ids.h"
#include "social/fwd.h"
#include "state/tables/student_json.h"

namespace zv {

class GhostScript;
class JsonScript;
class QualityManagerScript;

/// Arrays by class code have this many slots: the staff codes and the classrooms 11 to 32.
inline constexpr int kClassCodeSlots = 33;

/// Spawns and holds everyone at school, knows their places, and gives them the orders that concern them all.
class StudentManagerScript : public Behaviour {
public:
    /// After the tables and the clock.
    static constexpr int kOrder = -100;

    /// By id; an absent student's entry is empty.
    Array<Ref<StudentScript>> Students = Array<Ref<StudentScript>>(kStudentSlots);
    /// By class code.
    Array<Ref<StudentScript>> Teachers = Array<Ref<StudentScript>>(kClassCodeSlots);
    /// Those who saw a murder and may pin her down, from entry 1 to `Witnesses`.
    Array<Ref<StudentScript>> WitnessList = Array<Ref<StudentScript>>(1);
    /// The one student who is reporting a crime.
    Ref<StudentScript> Reporter;

    // The rest of the school. The portrait studio has none of it.
    WIRED(JsonScript, JSON);
    Ref<ZelvireScript> Zelvire;
    Ref<ClockScript> Clock;
    Ref<PoliceScript> Police;
    Ref<ReputationScript> Reputation;
    Ref<GateScript> Gate;
    Ref<CleaningManagerScript> CleaningManager;
    Ref<LoveManagerScript> LoveManager;
    Ref<TaskManagerScript> TaskManager;
    Ref<QualityManagerScript> QualityManager;
    Ref<WitnessCameraScript> WitnessCamera;
    Ref<TranqDetectorScript> TranqDetector;
    Ref<PickpocketMinigameScript> PickpocketMinigame;
    Ref<TallLockerScript> CommunalLocker;
    /// The girl whom only photographs show.
    Ref<GhostScript> GhostChan;
    Ref<EmergencyExitScript> EmergencyExit;
    Ref<CabinetDoorScript> CabinetDoor;
    Ref<DoorScript> ShedDoor, FemaleVomitDoor;
    Ref<ContainerScript> Container;
    Ref<TrashCanScript> TrashCan;
    Ref<FountainScript> Fountain;
    Ref<RingEventScript> RingEvent;
    Ref<OfferHelpScript> OfferHelp;
    Ref<PoseModeScript> PoseMode;
    Ref<ParticleSystem> FemaleDrownSplashes;
    Ref<zv::SelectiveGrayscale> SelectiveGreyscale, SmartphoneSelectiveGreyscale, HandSelectiveGreyscale;
    Ref<Label> ErrorLabel;
    Ref<Collider> RivalDeskCollider;
    Ref<Node> Portal, LovestruckCamera, Papers;
    /// By club.
    Array<Ref<ChangingBoothScript>> ChangingBooths;
    /// By class code.
    Array<Ref<GradingPaperScript>> FacultyDesks;

    // Places.
    Ref<ListScript> MeetSpots, SearchPatrols, CleaningSpots, Patrols, GoAwaySpots, HidingSpots, LunchSpots, Hangouts;
    Ref<ListScript> EntranceVectors, Lockers, Podiums, Clubs;
    /// By class code.
    Array<Ref<ListScript>> Seats;
    Array<Ref<Node>> LockerPositions, SpawnPositions, PinDownSpots;
    Ref<Node> FollowerLookAtTarget, SuitorConfessionSpot, RivalConfessionSpot, ConfessionWaypoint, ConfessionSpot;
    Ref<Node> FemaleCoupleSpot, FemaleStalkSpot, FemaleVomitSpot, FemaleWashSpot;
    Ref<Node> MaleCoupleSpot, MaleStalkSpot, MaleVomitSpot, MaleWashSpot;
    Ref<Node> CorpseLocation, FastBatheSpot, BatheSpot, ChangeSpot, SacrificeSpot, FountainSpot, RavozaLocker,
        SuitorLocker;
    Ref<Node> RomanceSpot, SuitorSpot, BrokenSpot, MournSpot, ShameSpot, SlaveSpot, Exit;

    // Templates.
    Ref<Node> StudentChan, StudentKun, PortraitChan, PortraitKun, RandomPatrol, EmptyObject;
    Array<std::string> ColorNames, MaleNames, FirstNames, LastNames;

    int StudentsTotal = 13, TeachersTotal = 6, NPCsTotal = 0, NPCsSpawned = 0, SpawnID = 0;
    int RivalID = kVivedaID, SuitorID = kSuitorID, NurseID = kNurseID, GymTeacherID = kGymTeacherID;
    int Witnesses = 0, PinPhase = 0, Frame = 0, LowDetailThreshold = 0;
    float PinTimer = 0;
    Ref<Node> NewStudent;
    bool FirstUpdate = false, MurderTakingPlace = false, ZelvireDying = false, ZelvireLate = false, PinningDown = false,
         Stop = false;
    bool TakingPortraits = false, Randomize = false, DisableFarAnims = false, MissionMode = false, ForceSpawn = false;
    bool NoGravity = false, NoSpeech = false, Spooky = false, Pose = false, Sans = false, AoT = false, DK = false;

    void Start() override;
    void Update() override;

    /// Calls `action` on each student who is there, from that id on.
    template <class Action>
    void ForEachStudent(int first_id, Action action) {
        for (int id = first_id; id < Students.Size(); ++id) {
            if (Students[id]) action(*Students[id]);
        }
    }

    // spawning.cpp
    void SetAtmosphere();
    bool CanSpawnStudent(int id) const;
    void SpawnStudent(int id);
    int GenerateRandomStudent(int id);
    void OccupySeat(int id);
    void FindUnoccupiedSeat();
    void SkipTo8();
    static Vec3 GetRandomPosition();
    static bool IsPositionInRestrictedArea(const Vec3& position);

    // prompts.cpp
    void UpdateStudents();
    void UpdateMe(int id);
    void EnablePrompts();
    void DisablePrompts();

    // pin_down.cpp
    /// Puts the student at the end of `WitnessList`.
    void AddWitness(StudentScript& witness);
    void PinDownCheck();

    // commands.cpp
    void AssignTeachers();
    void StopMoving();
    void ResumeMovement();
    void AttendClass();
    void StopFleeing();
    void WipePendingRep();
    void UpdateBooths();
    void UpdatePerception();
    void StopHesitating();
    void LowerCorpsePosition();
    void RemovePapersFromDesks();
    void ChangeOccultLeader();
    void AttackOnTitan();
    void Kong();
    void Spook();
    void BadTime();

private:
    void PlaceMarkers();
    void SpawnSlave();
    void SpawnTheRest();
    void SpawnUntilEveryoneTried();
    void UpdatePortraitStudio();
    void UpdateWitnesses();
    void UpdatePinDown();
    bool HasSeat(const StudentJson& row) const;

    /// Class codes and seat numbers.
    std::set<std::pair<int, int>> seats_taken_;
    /// The portrait studio's sitter before `NewStudent`.
    Ref<Node> last_sitter_;
};

}  // namespace zv
