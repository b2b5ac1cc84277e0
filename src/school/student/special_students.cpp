/*
 * Adjusts a student at set-up by id, club and hairstyle, mostly by overwriting clips, props and
 * schedule blocks. ApplySpecialRules goes through the id rules first, then the one branch for the
 * student's club, then hairstyle and armband. Later steps overwrite earlier ones, so the order
 * decides which idle clip remains. Deaths and kidnappings kept in the globals change some
 * schedules.
 */
#include "school/student/special_students.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_clips.h"
#include "school/student/student_clothes.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_school.h"
#include "school/student/student_wardrobe.h"
#include "state/globals/dating_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

constexpr int kCoupled = 2;
constexpr int kRinakasHairstyle = 20;
constexpr int kArmbandWearers[] = {21, 26, 34, 35, 36, 41};
constexpr int kRedBookReaders[] = {kRavozaID, 19, kRinakaID};

/// A null clip stays as it is.
struct Manner {
    int ID;
    const char* Idle;
    const char* Walk;
    const char* Club;
    const char* Activity;
};

constexpr Manner kMartialArtists[] = {
    {21, "pose_03", nullptr, "pose_03", nullptr},        {22, nullptr, nullptr, "idle_20", "kick_24"},
    {23, nullptr, nullptr, "sit_04", "kick_24"},         {24, nullptr, nullptr, "f02_idle_20", "f02_kick_23"},
    {25, nullptr, nullptr, "f02_sit_05", "f02_kick_23"},
};

// The club and activity clips are left out of these rows and so are null, which keeps the
// student's own.
constexpr Manner kClublessGirls[] = {
    {kRinakaID, "f02_tsunIdle_00", "f02_tsunWalk_00"}, {34, "f02_idleGirly_00", "f02_walkGirly_00"},
    {36, "f02_idleChill_00", "f02_walkChill_00"},      {39, "f02_idleDelinquent_00", "f02_walkDelinquent_00"},
    {40, "f02_idleGirly_00", "f02_walkGirly_00"},      {41, "f02_idleConfident_00", "f02_walkConfident_00"},
};

// Replaces just the clips named in the student's row: id 22 gets idle_20 for the club and kick_24
// for the activity but keeps its idle and walk. An id without a row changes nothing.
void TakeManner(StudentScript& student, std::span<const Manner> manners) {
    const auto manner = std::ranges::find(manners, Facet<StudentIdentity>(student).StudentID, &Manner::ID);
    if (manner == manners.end()) return;
    if (manner->Idle) Facet<StudentClips>(student).IdleAnim = manner->Idle;
    if (manner->Walk) Facet<StudentClips>(student).WalkAnim = manner->Walk;
    if (manner->Club) Facet<StudentClips>(student).ClubAnim = manner->Club;
    if (manner->Activity) Facet<StudentClips>(student).ActivityAnim = manner->Activity;
}

bool IsAmong(std::span<const int> ids, const StudentScript& student) {
    return std::ranges::find(ids, Facet<StudentIdentity>(student).StudentID) != ids.end();
}

void ApplyIdRules(StudentScript& student) {
    const int id = Facet<StudentIdentity>(student).StudentID;
    // One branch of this chain at most applies to a student. The rival's prefix and the red book
    // are tested separately below, so they can come on top of it.
    if ((id == kVivedaID || id == kSuitorID) && DatingGlobals::SuitorProgress == kCoupled) {
        // Each of the two takes the other's entry in Students as partner.
        Facet<StudentSchool>(student).Partner =
            Facet<StudentSchool>(student).StudentManager->Students[id == kVivedaID ? kSuitorID : kVivedaID];
        Facet<StudentMethods>(student).Reschedule(kLunchBlock, "Cuddle", "Cuddle");
    } else if (id == kTexterID) {
        Facet<StudentBody>(student).SmartPhone->Get<AudioSource>()->PlayOnEnable = true;
        Facet<StudentClips>(student).PatrolAnim = "f02_texting_00";
    } else if (id == kRingOwnerID || id == kRingOwnersFriendID) {
        const int other = id == kRingOwnerID ? kRingOwnersFriendID : kRingOwnerID;
        // Either friend mourns if the other is dead or kidnapped, while AreBothFriendsDead counts
        // deaths alone.
        if (StudentGlobals::GetStudentDead(other) || StudentGlobals::GetStudentKidnapped(other)) {
            Facet<StudentMethods>(student).Reschedule(kMorningBlock, "Mourn", "Mourn");
        }
    } else if (id == kOccultLeaderID) {
        Facet<StudentIdentity>(student).Shy = true;
    }
    if (id == Facet<StudentSchool>(student).StudentManager->RivalID)
        Facet<StudentIdentity>(student).RivalPrefix = "Rival ";
    if (IsAmong(kRedBookReaders, student)) {
        Facet<StudentBody>(student).OccultBook->Get<Renderer>()->GetMaterial().MainTexture =
            Facet<StudentBody>(student).Wardrobe->RedBookTexture;
    }
}

void JoinMartialArts(StudentScript& student) {
    Facet<StudentSchool>(student).ChangingBooth =
        Facet<StudentSchool>(student).StudentManager->ChangingBooths[ClubType::MartialArts];
    Facet<StudentClothes>(student).DressCode = true;
    // Numbers the members from 1: the leader's own id gives 1 and the next id gives 2.
    Facet<StudentIdentity>(student).ClubMemberID =
        Facet<StudentIdentity>(student).StudentID - (kMartialArtsLeaderID - 1);
    TakeManner(student, kMartialArtists);
}

void JoinOccult(StudentScript& student) {
    if (Facet<StudentIdentity>(student).StudentID == kOccultLeaderID) {
        // Copies the idle clip as it is now; a later change to IdleAnim, such as the one for the
        // hairstyle, doesn't reach ClubAnim.
        Facet<StudentClips>(student).ClubAnim = Facet<StudentClips>(student).IdleAnim;
        // The leader's morning goes to the club once both friends are dead; one death is not
        // enough.
        if (AreBothFriendsDead()) Facet<StudentMethods>(student).Reschedule(kMorningBlock, "Club", "Club");
    } else if (Facet<StudentIdentity>(student).Male) {
        (*Facet<StudentBody>(student).CharacterAnimation)[Facet<StudentClips>(student).SadFaceAnim].Weight = 1;
    }
}

void BecomeRinaka(StudentScript& student) {
    Facet<StudentBody>(student)
        .SmartPhone->SetLocalPosition({-0.0075f, -0.0025f, -0.0075f})
        .SetLocalEulerAngles({5, -150, 170});
    Facet<StudentBody>(student).SmartPhone->Get<Renderer>()->GetMaterial().MainTexture =
        Facet<StudentBody>(student).Wardrobe->RinakaPhoneTexture;
    // Fills the existing slots without resizing: slot 0 gets f02_Task33_Line0, slot 1
    // f02_Task33_Line1. The clip number is the array index, so the order of the slots matters.
    for (int phase = 0; phase < Facet<StudentClips>(student).TaskAnims.Size(); ++phase) {
        Facet<StudentClips>(student).TaskAnims[phase] = fmt::format("f02_Task33_Line{}", phase);
    }
}

}  // namespace

bool AreBothFriendsDead() {
    return StudentGlobals::GetStudentDead(kRingOwnerID) && StudentGlobals::GetStudentDead(kRingOwnersFriendID);
}

// Runs once the student's id, club, hairstyle and ordinary clips are set, since it reads the first
// three and overwrites some of the last.
void ApplySpecialRules(StudentScript& student) {
    ApplyIdRules(student);
    if (Facet<StudentIdentity>(student).Club == ClubType::MartialArts) {
        JoinMartialArts(student);
    } else if (Facet<StudentIdentity>(student).Club == ClubType::Occult) {
        JoinOccult(student);
    } else if (Facet<StudentIdentity>(student).Club == ClubType::None) {
        TakeManner(student, kClublessGirls);
        if (Facet<StudentIdentity>(student).StudentID == kRinakaID) BecomeRinaka(student);
    }
    // Comes after TakeManner so that the hairstyle wins: a clubless girl with id 34 and this
    // hairstyle ends up with this idle but keeps the walk from her row.
    if (Facet<StudentBody>(student).Cosmetic->Hairstyle == kRinakasHairstyle)
        Facet<StudentClips>(student).IdleAnim = "f02_tsunIdle_00";
    // Ids 34, 36 and 41 are also in kClublessGirls; without a club they get the clips of that
    // table and no armband.
    if (Facet<StudentIdentity>(student).Club != ClubType::None && IsAmong(kArmbandWearers, student))
        Facet<StudentBody>(student).Armband->SetActive(true);
}

}  // namespace zv
