/*
 * Sets up the StudentManagerScript with what it needs to fill the school: names, the two student
 * templates, places to go, duties and links to the player. AddStudents makes the manager first,
 * and the helpers then copy places from the SchoolWorld into its fields, adding list, grading and
 * locker scripts to the world's nodes on the way. The player's script must exist by then, with its
 * Police already set, because that reference is copied from it and not looked up again.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/day/student_template.h"
#include "content/figures/student_figure.h"
#include "content/player/prompt.h"
#include "content/school/name_pools.h"
#include "content/ui/interface.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "school/lockers/zelvire_shoe_locker_script.h"
#include "school/love/love_manager_script.h"
#include "school/manager/cleaning_manager_script.h"
#include "school/manager/grading_paper_script.h"
#include "school/manager/student_manager_script.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

constexpr int kStudentsTotal = 92;
constexpr int kTeachersTotal = 8;

// Wraps a list of spots in a ListScript on the list's root node. A list without a root gives null,
// and the manager's field stays empty. Each call adds a component, so a list should pass through
// here once.
Ref<ListScript> ListOf(const SpotList& spots) {
    if (!spots.Root) return nullptr;
    auto& list = spots.Root->Add<ListScript>();
    list.List = spots.List;
    return list;
}

void WireLists(StudentManagerScript& manager, const SchoolWorld& world) {
    manager.SpawnPositions = world.SpawnPositions.List;
    manager.EntranceVectors = ListOf(world.EntranceVectors);
    manager.Lockers = ListOf(world.Lockers);
    manager.Hangouts = ListOf(world.Hangouts);
    manager.LunchSpots = ListOf(world.LunchSpots);
    manager.Clubs = ListOf(world.Clubs);
    manager.HidingSpots = ListOf(world.HidingSpots);
    manager.GoAwaySpots = ListOf(world.GoAwaySpots);
    manager.Patrols = ListOf(world.Patrols);
    manager.SearchPatrols = ListOf(world.SearchPatrols);
    manager.CleaningSpots = ListOf(world.CleaningSpots);
    manager.MeetSpots = ListOf(world.MeetSpots);
    manager.Podiums = ListOf(world.Podiums);
    // A group of seats without a root still takes its place as null, so the numbering holds: if
    // the second of three has none, the third is still at index 2.
    for (const SpotList& seats : world.Seats) manager.Seats.Add(ListOf(seats));
    manager.RandomPatrol = world.RandomPatrol;
    manager.RivalDeskCollider = world.Place("RivalDesk").Get<Collider>();
}

// Copies the single spots field by field under the same names. A spot added to SchoolSpots stays
// unset in the manager until it has a line here too.
void WireSpots(StudentManagerScript& manager, const SchoolSpots& spots) {
    manager.SuitorConfessionSpot = spots.SuitorConfessionSpot;
    manager.RivalConfessionSpot = spots.RivalConfessionSpot;
    manager.ConfessionWaypoint = spots.ConfessionWaypoint;
    manager.ConfessionSpot = spots.ConfessionSpot;
    manager.FemaleCoupleSpot = spots.FemaleCoupleSpot;
    manager.MaleCoupleSpot = spots.MaleCoupleSpot;
    manager.FemaleStalkSpot = spots.FemaleStalkSpot;
    manager.MaleStalkSpot = spots.MaleStalkSpot;
    manager.FemaleVomitSpot = spots.FemaleVomitSpot;
    manager.MaleVomitSpot = spots.MaleVomitSpot;
    manager.FemaleWashSpot = spots.FemaleWashSpot;
    manager.MaleWashSpot = spots.MaleWashSpot;
    manager.ChangeSpot = spots.ChangeSpot;
    manager.BatheSpot = spots.BatheSpot;
    manager.FastBatheSpot = spots.FastBatheSpot;
    manager.RavozaLocker = spots.RavozaLocker;
    manager.SuitorLocker = spots.SuitorLocker;
    manager.RomanceSpot = spots.RomanceSpot;
    manager.SuitorSpot = spots.SuitorSpot;
    manager.FountainSpot = spots.FountainSpot;
    manager.BrokenSpot = spots.BrokenSpot;
    manager.MournSpot = spots.MournSpot;
    manager.ShameSpot = spots.ShameSpot;
    manager.SlaveSpot = spots.SlaveSpot;
    manager.SacrificeSpot = spots.SacrificeSpot;
    manager.Exit = spots.Exit;
    manager.CorpseLocation = spots.CorpseLocation;
    manager.FollowerLookAtTarget = spots.FollowerLookAtTarget;
    manager.Papers = spots.Papers;
}

/// Each facing her: two beside her, who hold her arms, and two behind her, who press on her shoulders.
void AddPinDownSpots(StudentManagerScript& manager, Node& zelvire) {
    // Index 0 is left empty so that the four spots are numbered 1 to 4.
    manager.PinDownSpots.Add(nullptr);
    for (const Vec3& place : {Vec3(-0.75f, 0, 0), Vec3(0.75f, 0, 0), Vec3(-0.4f, 0, -0.5f), Vec3(0.4f, 0, -0.5f)}) {
        // The spots are her children, so they move and turn with her. Seen from a spot she lies in
        // the direction -place, and its yaw is what turns the holder to her: from (0.4, 0, -0.5)
        // that is the direction (-0.4, 0, 0.5), about 39 degrees off straight ahead.
        manager.PinDownSpots.Add(zelvire.AddChild("PinDownSpot", place, {0, YawOf(-place), 0}));
    }
}

void AddDuties(SchoolDay& day, StudentManagerScript& manager) {
    const SchoolWorld& world = day.World;
    manager.CleaningManager = day.Add<CleaningManagerScript>("CleaningManager");
    manager.CleaningManager->Windows = world.Windows;
    manager.CleaningManager->Desks = world.Desks;
    manager.CleaningManager->Floors = world.Floors;
    manager.CleaningManager->Toilets = world.Toilets;
    manager.CleaningManager->Rooftops = world.Rooftops;

    for (const Ref<Node>& desk : world.FacultyDesks) {
        // A missing desk is entered as null, so that FacultyDesks keeps the same indices as the
        // world's list. The check below then skips it before Last() is used.
        manager.FacultyDesks.Add(desk ? &desk->Add<GradingPaperScript>() : nullptr);
        if (!desk) continue;
        manager.FacultyDesks.Last()->Chair = desk->Find("Chair");
        manager.FacultyDesks.Last()->Paper = desk->Find("Paper");
    }
}

void AddShoeLockers(SchoolDay& day) {
    for (const ShoeLocker& locker : day.World.ShoeLockers) {
        // The lockers get an Animation component where they have a root; entries without one are
        // passed over.
        if (locker.Root) locker.Root->Add<Animation>();
    }
    // Entry 0 is the player's own locker. It is used without a check, so the world must supply at
    // least this entry, with a root.
    Node& hers = *day.World.ShoeLockers[0].Root;
    auto& locker = hers.Add<ZelvireShoeLockerScript>();
    locker.Prompt = AddPrompt(hers, {.A = "Change Shoes", .Offset = {0, 1.1f, 0.1f}, .Reach = 1.2f});
    day.Link(locker.Zelvire);
}

}  // namespace

void AddStudents(SchoolDay& day) {
    Scene& scene = day.GetScene();
    auto& manager = day.Add<StudentManagerScript>("StudentManager");
    manager.StudentsTotal = kStudentsTotal;
    manager.TeachersTotal = kTeachersTotal;
    manager.JSON = day.Add<JsonScript>("JSON");
    // The JSON script and the manager are given the same pools, so a name's index means the same
    // to both. The same holds for the last names.
    manager.JSON->FirstNames = manager.FirstNames = pools::FirstNames();
    manager.JSON->LastNames = manager.LastNames = pools::LastNames();
    manager.MaleNames = pools::MaleNames();
    manager.ColorNames = pools::ColorNames();
    manager.ErrorLabel = InterfaceOf(scene).Overlay.Text("", {0, -120}, text::kSubtitle);

    // Both templates are complete before anything is wired, and the manager keeps one reference to
    // each. The flag is `male`, so false builds the girl.
    manager.StudentChan = BuildStudentTemplate(scene, false);
    manager.StudentKun = BuildStudentTemplate(scene, true);
    manager.EmptyObject = scene.NewTemplate("EmptyObject");
    AddRiggedAccessorySources(scene);

    WireLists(manager, day.World);
    WireSpots(manager, day.World.Spots);
    AddDuties(day, manager);
    AddShoeLockers(day);

    ZelvireScript& zelvire = day.The<ZelvireScript>();
    // The player and the manager each hold the other: this is her side, and manager.Zelvire below
    // is the other.
    Facet<ZelvireSchool>(zelvire).StudentManager = manager;
    AddPinDownSpots(manager, Facet<Behaviour>(zelvire).GetNode());
    manager.Zelvire = zelvire;
    // A copy of the reference as it is now. If Police were set on her later, the manager would
    // still hold the old value.
    manager.Police = Facet<ZelvireSchool>(zelvire).Police;
    day.Link(manager.Clock, manager.Reputation);

    manager.LoveManager = day.Add<LoveManagerScript>("LoveManager");
}

}  // namespace zv
