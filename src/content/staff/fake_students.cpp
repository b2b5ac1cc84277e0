#include "content/day/features.h"
#include "content/day/school_day.h"
#include "crime/bodies/broken_script.h"
#include "engine/animation/animation.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/layers.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/staff/fake_student_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"
#include "school/student/student_school.h"
#include "social/talk/talking_script.h"
#include "state/enums.h"

namespace zv {
namespace {

/// The clubs with nobody of the student table to lead them. The spare rows that the stand-ins are dressed from all look
/// alike, so each is given a look of its own, at random.
struct StandIn {
    ClubType Club;
    int Row;
};
constexpr StandIn kStandIns[] = {{ClubType::Photography, 91}, {ClubType::Sports, 92}};

void AddStandIn(SchoolDay& day, const StandIn& stand_in) {
    StudentManagerScript& manager = day.The<StudentManagerScript>();
    ZelvireScript& zelvire = day.The<ZelvireScript>();
    const Node& place = day.World.Place(EnumName(stand_in.Club) + "Leader");
    Node& root = Instantiate(*manager.StudentChan, place.Position(), place.Rotation());
    root.SetName(EnumName(stand_in.Club) + "ClubLeader");
    // Out of the students' layer, so that no noise, bucket or door takes it for one who walks about.
    root.SetLayerOfTree(kSceneryLayer);

    StudentScript& student = *root.Get<StudentScript>();
    Facet<Behaviour>(student).SetEnabled(false);
    // A student's start poses it only when seen or read; this one's never runs.
    Facet<StudentBody>(student).CharacterAnimation->AlwaysAnimate = false;
    Facet<StudentSchool>(student).StudentManager = manager;
    Facet<StudentSchool>(student).JSON = manager.JSON;
    Facet<StudentIdentity>(student).StudentID = stand_in.Row;
    // Its row is a spare one with no name, and the editor's list shows this one.
    Facet<StudentIdentity>(student).Name = EnumName(stand_in.Club) + " Club Leader";
    Facet<StudentSchool>(student).Zelvire = zelvire;
    Facet<StudentSchool>(student).Subtitle = Facet<ZelvireSchool>(zelvire).Subtitle;
    Facet<StudentSchool>(student).ShoulderCamera = Facet<ZelvireScreen>(zelvire).ShoulderCamera;
    Facet<StudentDay>(student).OnPhone = Facet<StudentDay>(student).Distracted = Facet<StudentDay>(student).Safe =
        false;
    Facet<StudentBody>(student).Phone->SetActive(false);
    // A student's start takes the broken mind from all but a slave; without it this one would mutter a slave's lines.
    Facet<StudentBody>(student).Broken->DestroyComponent();
    Facet<StudentBody>(student).Prompt->HideButton[kPromptX] = true;
    root.Get<TalkingScript>()->Fake = true;

    CosmeticScript& looks = *Facet<StudentBody>(student).Cosmetic;
    looks.StudentManager = manager;
    looks.LoveManager = manager.LoveManager;
    looks.JSON = manager.JSON;
    looks.StudentID = stand_in.Row;
    looks.Randomize = true;

    auto& leader = root.Add<FakeStudentScript>();
    leader.StudentManager = manager;
    leader.DialogueWheel = Facet<StudentSchool>(student).DialogueWheel;
    leader.Zelvire = zelvire;
    leader.Student = student;
    leader.Prompt = Facet<StudentBody>(student).Prompt;
    leader.Club = stand_in.Club;
}

}  // namespace

void AddClubStandIns(SchoolDay& day) {
    day.Later([&day] {
        for (const StandIn& stand_in : kStandIns) AddStandIn(day, stand_in);
    });
}

}  // namespace zv
