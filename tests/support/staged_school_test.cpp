/*
 * Stages small scenes in the loaded school. Stage comes first, since it loads the scene that the
 * other helpers change; Stand, PlaceHer and DrawKnife then arrange people, and the larger helpers
 * are built from them. Waiting goes through Await, which speeds up game time. Pictures are taken
 * only if a folder is set in the environment.
 */
#include "support/staged_school_test.h"
#include "engine/scene/behaviour.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clothes.h"
#include "school/student/student_day.h"
#include "school/student/student_errand.h"
#include "school/student/student_fate.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/time/clock_script.h"

#include "engine/render/camera.h"
#include "player/camera/orbit_camera.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/weapons/weapon_script.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

// How many times faster game time runs in Await: Pass(2) is a run of 0.4 seconds at scale 5.
constexpr float kHaste = 5;

}  // namespace

StagedSchoolTest::~StagedSchoolTest() {
    // The runtime holds a plain pointer to painter_, which is destroyed right after this body, so
    // the pointer is withdrawn first.
    GetRuntime().SetPainter(nullptr);
}

void StagedSchoolTest::Stage(std::vector<int> cast) {
    EnterSchoolLate();
    // The clock belongs to the scene, so it can be stopped only once the school is loaded.
    Clock().StopTime = true;
    Manager().ForEachStudent(1, [&](StudentScript& student) {
        if (std::ranges::count(cast, Facet<StudentIdentity>(student).StudentID) == 0)
            Facet<Behaviour>(student).GetNode().SetPosition(kUp * 100.0f).SetActive(false);
    });
    // The glare with which the day opens.
    Pass(1.5f);
}

StudentScript& StagedSchoolTest::Stand(int id, const Vec3& position, float yaw) {
    StudentScript& student = Student(id);
    // Only the entry of the current phase is replaced, by a new mark at the wanted spot. Both this
    // and the action must be set before HeadForBlock, and PlaceAt relies on the CurrentDestination
    // that results.
    Facet<StudentDay>(student).Destinations[Facet<StudentDay>(student).Phase] =
        GetScene().NewNode("Mark", position, {0, yaw, 0});
    Facet<StudentDay>(student).Actions[Facet<StudentDay>(student).Phase] = StudentActionType::AtLocker;
    Facet<StudentClothes>(student).DressCode = false;
    Facet<StudentMethods>(student).HeadForBlock();
    Facet<Behaviour>(student).GetNode().PlaceAt(*Facet<StudentDay>(student).CurrentDestination);
    RunSeconds(0.4f);
    return student;
}

void StagedSchoolTest::PlaceHer(const Vec3& position, float yaw) {
    Facet<Behaviour>(Zelvire()).GetNode().SetPose(position, Euler(0, yaw, 0));
    // The camera gets the same yaw as she does, and Snap spares the test the time it would take to
    // swing round.
    Facet<ZelvireScreen>(Zelvire()).OrbitCamera->SetAngles(yaw, 8);
    Facet<ZelvireScreen>(Zelvire()).OrbitCamera->Snap();
    RunFrames(2);
}

void StagedSchoolTest::DrawKnife() {
    for (WeaponScript* weapon : GetScene().FindAll<WeaponScript>()) {
        if (weapon->WeaponID != kKnifeID) continue;
        weapon->Prompt->SetFill(kPromptY, 0);
        // One knife is enough, even if the scene has several.
        break;
    }
    ASSERT_TRUE(RunUntil([&] { return Facet<ZelvireMethods>(Zelvire()).Armed(); }, 1));
}

StudentScript& StagedSchoolTest::SendBrokenAfter(int broken_id, int other, int target, float watch_at) {
    // The store is written before Stage, because Stage loads the school.
    SchoolGlobals::KidnapVictim = broken_id;
    StudentGlobals::SetStudentSlave(broken_id, true);
    Stage({broken_id, other});
    Stand(other, InCorridor(1), kWest);
    StudentScript& broken = Student(broken_id);
    // Two metres west of the other, who stands at x = 1 and faces this way.
    Facet<Behaviour>(broken).GetNode().SetPosition(InCorridor(-1));
    DrawKnife();
    Facet<StudentErrand>(broken).HuntTarget = Student(target);
    Facet<StudentMethods>(broken).GoCommitMurder();
    // This runs two frames, so the hunt is already under way when the caller gets the student
    // back.
    PlaceHer(InCorridor(watch_at), kEast);
    return broken;
}

void StagedSchoolTest::Stab(StudentScript& victim) {
    if (!Facet<ZelvireMethods>(Zelvire()).Armed()) DrawKnife();
    // A point 0.7 behind the victim, with the victim's own yaw, so that she faces the back. For a
    // victim at x = 1 who faces kEast, she stands at x = 0.3.
    PlaceHer(Facet<Behaviour>(victim).GetNode().TransformPoint(kForward * -0.7f),
             Facet<Behaviour>(victim).GetNode().EulerAngles().y);
    ASSERT_TRUE(RunUntil(
        [&] {
            // Repeated at each check until she acts. A struggle counts as well as an attack, since
            // the victim may resist.
            Facet<StudentBody>(victim).Prompt->SetFill(kPromptX, 0);
            return Facet<ZelvireActions>(Zelvire()).Attacking || Facet<ZelvireActions>(Zelvire()).Struggling;
        },
        1));
}

void StagedSchoolTest::LayCorpse(int id, const Vec3& position) {
    StudentScript& victim = Stand(id, position, 0);
    // The cause of death is recorded before the body goes limp, and the pass of two seconds lets
    // it come to rest.
    Facet<StudentFate>(victim).DeathType = DeathType::Weapon;
    Facet<StudentMethods>(victim).BecomeRagdoll();
    Pass(2);
}

bool StagedSchoolTest::Await(const std::function<bool()>& condition, float seconds) {
    // The limit is divided by the same factor, so callers think in game seconds. Afterwards the
    // scale is 1, whatever it was before.
    Time::SetScale(kHaste);
    const bool met = RunUntil(condition, seconds / kHaste);
    Time::SetScale(1);
    return met;
}

void StagedSchoolTest::Pass(float seconds) {
    // The condition is never met, so the wait lasts its full length.
    Await([] { return false; }, seconds);
}

void StagedSchoolTest::Shot(std::string_view name) {
    const char* folder = std::getenv("ZELVIRE_SHOTS");
    if (!folder) return;
    // Made for the first picture and kept for later ones, so a run without pictures needs no
    // graphics.
    if (!painter_) painter_ = std::make_unique<ScenePainter>([] { NeedGraphics(); });
    GetRuntime().SetPainter(painter_.get());
    GetRuntime().RunFrame(true);
    WriteFile(fmt::format("{}/{}.png", folder, name), painter_->ReadPicture().EncodePng());
}

void StagedSchoolTest::Shot(std::string_view name, const StudentScript& subject, const Vec3& offset) {
    // The offset is in the subject's own space: the default one looks from the front and a little
    // to the side, whichever way the subject faces.
    Node& eye = GetScene().NewNode("Onlooker", Facet<Behaviour>(subject).GetNode().TransformPoint(offset));
    eye.LookAt(Facet<StudentMethods>(subject).Position() + kUp * 0.9f);
    eye.Add<Camera>().Depth = 0.5f;
    Shot(name);
    // Removed at once, so that later pictures do not look through it.
    eye.Destroy();
}

}  // namespace zv
