// How a freshly spawned figure becomes one particular student.

#include "crime/bodies/broken_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/charms.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/looks/cosmetic_script.h"
#include "school/looks/pieces.h"
#include "school/manager/cleaning_manager_script.h"
#include "school/manager/grading_paper_script.h"
#include "school/manager/student_manager_script.h"
#include "school/senses/detection_marker_script.h"
#include "school/student/special_students.h"
#include "school/student/student_script.h"
#include "school/student/student_wardrobe.h"
#include "school/time/school_atmosphere.h"
#include "state/globals/club_globals.h"
#include "state/globals/game_globals.h"
#include "state/globals/mission_mode_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/student_globals.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

// Staff are told apart by class number: below this is the coach, above it are the teachers with a
// class and a desk.
constexpr int kNurseClass = 1;
constexpr float kTeacherScale = 1.1f;
constexpr float kGrudgePenalty = 10;
constexpr Color kRavozaOutline{1, 0, 1, 1};
constexpr Color kStrangerOutline{0, 1, 0, 1};
constexpr Color kGrudgeOutline{1, 1, 0, 1};

void SetUpSenses(StudentScript& student) {
    if (ClubGlobals::Club == ClubType::Occult) student.Perception = 0.5f;
    // Vision grows as the atmosphere falls. At an atmosphere of 0.5 `Paranoia` is 1.5, so a
    // student sees 15 far, or 7.5 if the stealth charm is worn.
    student.Paranoia = 2 - SchoolGlobals::SchoolAtmosphere;
    student.VisionDistance = (PlayerGlobals::CharmEquipped == kStealthCharm ? 5 : 10) * student.Paranoia;

    const Scene& scene = student.GetScene();
    // Without a marker template or the detection camera no marker is made, so later code has to
    // allow for a null `DetectionMarker`. A scene that has the camera must have the panel too.
    if (!student.Marker || !scene.Find("DetectionCamera")) return;
    Node& panel = *scene.Find("DetectionPanel");
    student.DetectionMarker =
        Instantiate(*student.Marker, panel.Position(), kNoRotation, panel).Get<DetectionMarkerScript>();
    student.DetectionMarker->Target = student.GetNode();
}

// `row` is the entry in the table itself, so a persona drawn here stays in the table. The name
// remains "Random", and `Start` goes by it when it hands out cleaning duty.
void TakeIdentity(StudentScript& student, StudentJson& row) {
    if (row.Name == "Random") {
        row.Persona = static_cast<PersonaType>(Random::Range(1, 7));
        if (row.Persona == PersonaType::Heroic) row.Strength = Random::Range(1, 5);
    }
    student.ScheduleBlocks = row.ScheduleBlocks;
    student.OriginalPersona = student.Persona = row.Persona;
    student.Class = row.Class;
    student.Crush = row.Crush;
    // A member of a club that has closed is treated as having none, here and wherever `Club` is
    // asked later.
    student.Club = ClubGlobals::GetClubClosed(row.Club) ? ClubType::None : row.Club;
    student.HairVolume = row.HairVolume;
    student.Strength = row.Strength;
    student.Hairstyle = row.Hairstyle;
    student.Accessory = row.Accessory;
    student.Name = row.Name;
    // Class and seat in the row must both exist in the manager's lists.
    student.Seat = student.StudentManager->Seats[row.Class]->List[row.Seat];
    student.GetNode().SetName(fmt::format("Student_{} ({})", student.StudentID, student.Name));
}

// Needs the persona from `TakeIdentity`. A persona not named here keeps the poses it came with,
// and a grudge replaces them later.
void ChooseCameraPoses(StudentScript& student) {
    using enum PersonaType;
    const PersonaType persona = student.Persona;
    if (persona == Loner || persona == Coward) student.CameraAnims = student.CowardAnims;
    if (persona == Evil) student.CameraAnims = student.EvilAnims;
    if (persona == SocialButterfly || persona == Lovestruck) student.CameraAnims = student.SocialAnims;
    if (persona == TeachersPet || persona == Heroic || persona == Strict) student.CameraAnims = student.HeroAnims;
}

void MeetTheSchool(StudentScript& student) {
    const StudentManagerScript& manager = *student.StudentManager;
    // Has to come first, since the subtitle and the cameras below are reached through it.
    student.Zelvire = manager.Zelvire;
    student.Police = manager.Police;
    student.Clock = manager.Clock;
    student.Reputation = manager.Reputation;
    student.Subtitle = Facet<ZelvireSchool>(student.Zelvire).Subtitle;
    student.ShoulderCamera = Facet<ZelvireScreen>(student.Zelvire).ShoulderCamera;
    student.CameraEffects = Facet<ZelvireScreen>(student.Zelvire).CameraEffects;
}

// The clips set up here have layer numbers of their own, 2 to 5 for a boy and 2 to 9 for a girl,
// and the nurse adds one on 1. A new clip needs a free number if it is not to share a layer.
void SetUpOverlays(StudentScript& student) {
    Animation& animation = *student.CharacterAnimation;
    animation.Overlay(student.AngryFaceAnim, 2);
    if (student.Male) {
        // `Start` has set this speed from the ID already, and here its sign is turned. A boy with
        // ID 12 gets 0.92 there and ends with -0.92, so this must run after it.
        animation[student.LeanAnim].Speed *= -1;
        animation.Overlay(student.CarryAnim, 5);
        animation.Overlay("scaredFace_00", 4);
        animation.Overlay(student.SadFaceAnim, 3);
        return;
    }
    animation[student.ChangeAnim].Speed = 1.5f;
    animation[student.GameAnim].Speed = 2;
    animation["f02_wetIdle_00"].Speed = 1.25f;
    animation.Overlay("f02_topHalfTexting_00", 9);
    animation.Overlay(student.CarryAnim, 8);
    animation.Overlay(student.SocialSitAnim, 7);
    animation.Overlay(student.ShyAnim, 6);
    animation[student.FistAnim].Layer = 5;
    animation.Overlay(student.WetAnim, 4);
    animation.Overlay(student.BentoAnim, 3);
}

void TakeCleaningDuty(StudentScript& student) {
    CleaningManagerScript& duties = *student.StudentManager->CleaningManager;
    // The answer is left in the manager's own `Spot` and `Role`, so it is copied at once, before
    // another student's call can replace it.
    duties.GetRole(student.StudentID);
    student.CleaningSpot = duties.Spot;
    student.CleaningRole = duties.Role;
}

void BecomeSlave(StudentScript& student) {
    // All four staircases must be in the scene, as the result of the search is used unchecked.
    const auto stairs = [&](const char* name) { return student.GetScene().Find(name)->Get<Collider>(); };
    student.NEStairs = stairs("NEStairs");
    student.NWStairs = stairs("NWStairs");
    student.SEStairs = stairs("SEStairs");
    student.SWStairs = stairs("SWStairs");
    student.IdleAnim = student.BrokenAnim;
    student.WalkAnim = student.BrokenWalkAnim;
    student.Phone->SetActive(false);
    student.OnPhone = student.Safe = student.Shy = false;
    // Being `Indoors` keeps `FollowSchedule` from sending the slave to the entrance and the
    // lockers.
    student.Distracted = student.Indoors = true;
    // With every block ending at 0 the clock is past them all, so the schedule moves on pass by
    // pass until it rests in the last block.
    for (ScheduleBlock& block : student.ScheduleBlocks) block.Time = 0;
}

void BecomeRavoza(StudentScript& student) {
    // Gives his marker a red that cannot be seen, its alpha being 0.
    if (student.DetectionMarker) student.DetectionMarker->Tex->Tint = kRed.WithAlpha(0);
    Facet<ZelvireSchool>(student.Zelvire).Ravoza = student.GetNode();
    student.SetOutlineColor(kRavozaOutline);
    student.ShowOutlines(true);
    student.Prompt->ButtonActive = {};
    // In mission mode he stays in the scene as an inactive figure at the origin.
    if (student.StudentManager->MissionMode) student.GetNode().SetPosition(kZero).SetActive(false);
}

// Later marks paint over earlier ones: the stranger's outline gives way to that of a grudge, and
// both to the red of a mission target.
void RememberEarlierDays(StudentScript& student) {
    const int id = student.StudentID;
    if (id == kRavozaID) {
        BecomeRavoza(student);
    } else if (!StudentGlobals::GetStudentPhotographed(id)) {
        student.ShowOutlines(false);
        student.SetOutlineColor(kStrangerOutline);
    }

    if (StudentGlobals::GetStudentGrudge(id)) {
        // Cowards and evil students bear the grudge too, but it costs no reputation and does not
        // show in their outline.
        if (student.Persona != PersonaType::Coward && student.Persona != PersonaType::Evil) {
            student.ChangeReputation(-kGrudgePenalty);
            student.SetOutlineColor(kGrudgeOutline);
        }
        student.Grudge = true;
        student.CameraAnims = student.EvilAnims;
    }

    // Must run after `DisableEffects`, which hides the empty eyes of a girl who is no slave.
    if (StudentGlobals::GetStudentBroken(id)) {
        const CosmeticScript& looks = *student.Cosmetic;
        HideAll({looks.LeftEyeRenderer->GetNode(), looks.RightEyeRenderer->GetNode(), looks.LeftIrisLight,
                 looks.RightIrisLight});
        ShowAll({student.LeftEmptyEye, student.RightEmptyEye}, true);
        student.Shy = true;
    }

    if (MissionModeGlobals::MissionMode && MissionModeGlobals::MissionTarget == id) {
        student.SetOutlineColor(kRed);
        student.ShowOutlines(true);
    }
}

}  // namespace

void StudentScript::Start() {
    // A second call does nothing, so clip layers, reputation and duties are not dealt with twice.
    if (Started) return;
    StudentJson& row = JSON->Students[StudentID];

    // So that no two walk in step or sway alike.
    ClipState& walk = (*CharacterAnimation)[WalkAnim];
    walk.Time = Random::Range(0.0f, walk.Length());
    (*CharacterAnimation)[LeanAnim].Speed = 0.8f + 0.01f * static_cast<float>(StudentID);
    // Relies on the order of `ClubType`: clubs after `Gaming` keep their usual idle clip.
    if (!GameGlobals::LoveSick && SchoolAtmosphere::Type() == SchoolAtmosphereType::Low &&
        row.Club <= ClubType::Gaming) {
        IdleAnim = ParanoidAnim;
    }
    Hearts->EmissionEnabled = false;
    Prompt->OwnerType = PromptOwnerType::Person;

    SetUpSenses(*this);
    TakeIdentity(*this, row);
    ChooseCameraPoses(*this);
    MeetTheSchool(*this);
    LeftEyeOrigin = LeftEye->LocalPosition();
    RightEyeOrigin = RightEye->LocalPosition();
    // Both lists run alongside the schedule, one entry a block, so that `Phase` can index all
    // three. The entrance goes into the first, so there must be at least one block.
    Destinations.Resize(ScheduleBlocks.Size());
    Actions.Resize(ScheduleBlocks.Size());
    Destinations[0] = StudentManager->EntranceVectors->List[StudentID];
    PickRandomAnim();
    // Kept before `BecomeSlave` can put the broken walk in its place.
    OriginalWalkAnim = WalkAnim;
    if (Persona == PersonaType::Evil) ScaredAnim = EvilWitnessAnim;

    // Comes after `SetUpSenses`, whose `Paranoia` it uses, and before the checks of `Teacher`
    // further down.
    if (!Male && IsStaff(Club)) BecomeTeacher();
    SetUpOverlays(*this);
    // A boy's template carries its effects hidden already, but not the mind that a slave is left with.
    if (!Male) {
        DisableEffects();
    } else if (!Slave && Broken) {
        Broken->DestroyComponent();
    }
    ApplySpecialRules(*this);
    if (!Teacher && Name != "Random") TakeCleaningDuty(*this);
    GetDestinations();
    // A copy of the actions as `GetDestinations` left them, taken before the special modes below
    // get their turn.
    OriginalActions = Actions;

    if (AoT) AttackOnTitan();
    if (Slave) BecomeSlave(*this);
    if (Spooky) Spook();
    Prompt->HideButton[kPromptA] = Prompt->HideButton[kPromptX] = true;
    RememberEarlierDays(*this);
    // Staff count as indoors at once, so they skip the entrance and the shoe lockers.
    if (Teacher) {
        Indoors = true;
    } else {
        HeadForBlock();
    }
    CharacterAnimation->AlwaysAnimate = false;
    Started = true;

    if (Name == "Delinquent") {
        (*CharacterAnimation)[CarryAnim].Weight = (*CharacterAnimation)[AngryFaceAnim].Weight = 1;
        Weapon->SetActive(true);
    }
}

void StudentScript::BecomeTeacher() {
    GetNode().SetLocalScale(kTeacherScale);
    StudentManager->Teachers[Class] = this;
    SatchelCollider->GetNode().SetActive(false);
    DiaryCollider->SetEnabled(false);

    // Replaces the distance from `SetUpSenses`, so the stealth charm does not shorten the sight of
    // staff. With a `Paranoia` of 1.5 the coach sees 24 far and the others 18.
    VisionDistance = (Class < kNurseClass ? 16 : 12) * Paranoia;
    if (Class == kNurseClass) {
        PatrolAnim = "f02_idle_00";
        GetNode().SetName("Nurse");
        // Her own figure never blinks; nothing else of hers needs a class of its own.
        CharacterAnimation->Overlay("f02_noBlink_00", 1, 1);
    } else {
        // The desk and the teacher are tied together both ways. The nurse has none, so code that
        // uses `GradingPaper` has to reckon with her.
        GradingPaper = StudentManager->FacultyDesks[Class];
        GradingPaper->LeftHand = LeftItemParent;
        GradingPaper->Character = Character;
        GradingPaper->Teacher = this;
        GetNode().SetName(Class > kNurseClass ? fmt::format("Teacher_{}", Class) : "Coach");
    }
    if (Class < kNurseClass) {
        PatrolAnim = "f02_stretch_00";
        IdleAnim = "f02_tsunIdle_00";
    }

    StruggleAnim = "f02_teacherStruggleB_00";
    StruggleWonAnim = "f02_teacherStruggleWinB_00";
    StruggleLostAnim = "f02_teacherStruggleLoseB_00";
    // `Spawned` keeps `Walk` from moving her to a spawn position when she first sets off.
    OriginallyTeacher = Spawned = Teacher = true;
    // Staff are at work from the start, not walking in with their phones out.
    Phone->SetActive(false);
    OnPhone = Distracted = Safe = false;
}

// `Start` calls this for girls only; a boy just loses his `Broken` component there, on the same
// terms as below.
void StudentScript::DisableEffects() {
    LiquidProjector->SetEnabled(false);
    for (const auto* props : {&ElectroSteam, &WashSteam, &Bones}) ShowAll(*props, false);
    for (const Ref<ParticleSystem>& emitter : FireEmitters) emitter->GetNode().SetActive(false);
    UnWet();
    HideAll({SmartPhone, Note});
    // A slave keeps the empty eyes and the `Broken` component, so nothing after this line may be
    // needed for slaves.
    if (Slave) return;
    HideAll({LeftEmptyEye, RightEmptyEye});
    if (Broken) Broken->DestroyComponent();
}

}  // namespace zv
