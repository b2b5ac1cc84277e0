/*
 * Exercises the clubs through their manager: benefits given and withdrawn, members and grudges
 * counted, computer bonuses, the sound of the club rooms, and what is in force when a day begins.
 * Joining stores the club in ClubGlobals and then asks the manager to activate the benefit. Much
 * of the state lives in globals that outlast a round of a loop, so the table tests clear it before
 * the next case. Expected results sit in tables of cases, with functions or references that read
 * the live value when they are checked.
 */
#include <functional>

#include "crime/cleaning/blood_cleaner_script.h"
#include "crime/hiding/container_script.h"
#include "crime/hiding/tranq_case_script.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/widgets.h"
#include "player/items/glove_script.h"
#include "player/items/inventory_script.h"
#include "player/items/mask_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_school.h"
#include "school/audio/jukebox_script.h"
#include "school/doors/door_script.h"
#include "school/lockers/changing_booth_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_witness.h"
#include "social/clubs/club_ambience_script.h"
#include "social/clubs/club_manager_script.h"
#include "social/clubs/computer_games_script.h"
#include "state/globals/class_globals.h"
#include "state/globals/club_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/student_globals.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

constexpr int kOccultLeader = ClubManagerScript::kOccultLeader, kMartialArtsLeader = 21;
constexpr int kOccultMember = 28, kMartialArtist = 23;

class Clubs : public StagedSchoolTest {
protected:
    // Hides the inherited Manager, which gives the student manager; here that one is reached
    // through the club manager's StudentManager.
    ClubManagerScript& Manager() { return The<ClubManagerScript>(); }
    bool Offered(const Behaviour& thing, const PromptScript& prompt) { return thing.IsEnabled() && prompt.IsEnabled(); }
    // Not the opposite of Offered: a thing that is on while its prompt is off satisfies neither,
    // so a half-done switch fails both ways.
    bool Withheld(const Behaviour& thing, const PromptScript& prompt) {
        return !thing.IsEnabled() && !prompt.IsEnabled();
    }
    WeaponScript& Weapon(int id) { return *Facet<ZelvireSchool>(Zelvire()).WeaponManager->Weapons[id]; }
    void Join(ClubType club) {
        // The club is stored first because activation takes no argument and has to find the club
        // there.
        ClubGlobals::Club = club;
        Manager().ActivateClubBenefit();
    }
};

TEST_F(Clubs, EachClubsBenefitComesWithJoiningAndGoesWithQuitting) {
    Stage({});
    ClubManagerScript& clubs = Manager();
    // Slot 0 of the masks is skipped, and the size test keeps a list without masks from passing
    // unexamined.
    const auto masks_and_gloves = [&](bool on) {
        bool all = on ? Offered(*clubs.Gloves, *clubs.Gloves->Prompt) : Withheld(*clubs.Gloves, *clubs.Gloves->Prompt);
        for (int id = 1; id < clubs.Masks.Size(); ++id)
            all &= on ? Offered(*clubs.Masks[id], *clubs.Masks[id]->Prompt)
                      : Withheld(*clubs.Masks[id], *clubs.Masks[id]->Prompt);
        return all && clubs.Masks.Size() > 1;
    };
    // Read before any club is joined, so the occult benefit is checked as a drop of 0.5 from
    // whatever she started with.
    const float numbness = Facet<ZelvireMotion>(Zelvire()).Numbness;
    const auto booth_offered = [&](ClubType club) {
        return Manager().StudentManager->ChangingBooths[club]->Prompt->IsEnabled();
    };
    ComputerGamesScript& games = *clubs.ComputerGames;
    struct Case {
        ClubType Club;
        std::function<bool()> On, Off;
    };
    // Art and martial arts have no Off check, because their booths are brought up to date by
    // UpdateBooths at the end of the round, once the club is None.
    const Case cases[] = {
        {ClubType::Drama, [&] { return masks_and_gloves(true); }, [&] { return masks_and_gloves(false); }},
        {ClubType::Occult, [&] { return Facet<ZelvireMotion>(Zelvire()).Numbness == numbness - 0.5f; },
         [&] { return Facet<ZelvireMotion>(Zelvire()).Numbness == numbness && ClubGlobals::Club == ClubType::None; }},
        {ClubType::Art, [&] { return booth_offered(ClubType::Art); }, nullptr},
        {ClubType::MartialArts, [&] { return booth_offered(ClubType::MartialArts); }, nullptr},
        {ClubType::LightMusic, [&] { return Offered(*clubs.Container, *clubs.Container->Prompt); },
         [&] { return Withheld(*clubs.Container, *clubs.Container->Prompt); }},
        {ClubType::Science, [&] { return clubs.BloodCleaner->Prompt->IsEnabled(); },
         [&] { return Withheld(*clubs.BloodCleaner, *clubs.BloodCleaner->Prompt); }},
        {ClubType::Sports, [&] { return Facet<ZelvireMotion>(Zelvire()).RunSpeed == 6; },
         [&] { return Facet<ZelvireMotion>(Zelvire()).RunSpeed == 5; }},
        {ClubType::Gardening,
         [&] { return !clubs.ShedDoor->Locked && clubs.ShedDoor->Prompt->LabelText(kPromptA) == "     Open"; },
         [&] { return clubs.ShedDoor->Locked && clubs.ShedDoor->Prompt->LabelText(kPromptA) == "     Locked"; }},
        {ClubType::Gaming,
         [&] {
             return games.GetNode().IsActive() && games.ComputerGames[1]->IsEnabled() &&
                    games.ComputerGames[8]->IsEnabled();
         },
         [&] {
             return !games.GetNode().IsActive() && !games.ComputerGames[1]->IsEnabled() &&
                    ClassGlobals::LanguageBonus == 0;
         }},
    };
    for (const Case& club : cases) {
        SCOPED_TRACE(EnumName(club.Club));
        // A club left over from the round before would make this case meaningless, so the test
        // stops here.
        ASSERT_EQ(ClubGlobals::Club, ClubType::None);
        // The benefit must be absent beforehand, or its presence after joining would prove
        // nothing.
        EXPECT_FALSE(club.On()) << "it is granted before she joins";
        Join(club.Club);
        EXPECT_TRUE(club.On());
        // Plants a bonus for quitting to clear. The check for the gaming club looks for 0
        // afterwards; the other cases ignore it.
        ClassGlobals::LanguageBonus = 1;
        clubs.DeactivateClubBenefit();
        if (club.Off) {
            EXPECT_TRUE(club.Off());
        }
        // The occult check above already expects quitting to clear the club. Setting it here as
        // well keeps the next round from depending on that, and UpdateBooths needs it to withdraw
        // the booth.
        ClubGlobals::Club = ClubType::None;
        Manager().StudentManager->UpdateBooths();
    }
}

TEST_F(Clubs, ASportsToolAlarmsNobodyWhileSheBelongsAndAlarmsAgainOnceSheQuits) {
    Stage({});
    // The bat is in her hands before she joins, so the flag has to change on a weapon already
    // carried, not just on one picked up later.
    Weapon(kBatID).BePickedUp();
    ASSERT_TRUE(Weapon(kBatID).Suspicious);
    Join(ClubType::Sports);
    EXPECT_FALSE(Weapon(kBatID).Suspicious);
    Manager().DeactivateClubBenefit();
    EXPECT_EQ(ClubGlobals::Club, ClubType::None);
    EXPECT_TRUE(Weapon(kBatID).Suspicious);
}

TEST_F(Clubs, QuittingTheGardenersLeavesTheShedOpenOnlyToHerWithTheKey) {
    Stage({});
    // Without the key, quitting locks the shed again; with it, the shed stays open. The second
    // round starts from the shed locked by the first, so joining has to unlock it.
    for (const bool key : {false, true}) {
        SCOPED_TRACE(key);
        Facet<ZelvireSchool>(Zelvire()).Inventory->ShedKey = key;
        Join(ClubType::Gardening);
        Manager().DeactivateClubBenefit();
        EXPECT_EQ(Manager().ShedDoor->Locked, !key);
        ClubGlobals::Club = ClubType::None;
    }
}

TEST_F(Clubs, TheCountOfAClubLeavesOutTheGoneAndTheDisgraced) {
    Stage({});
    ClubManagerScript& clubs = Manager();
    clubs.CheckClub(ClubType::Occult);
    EXPECT_EQ(clubs.ClubMembers, 6);
    EXPECT_FALSE(clubs.LeaderDead || clubs.LeaderMissing);

    // A reputation of -99 still counts and -100 does not. Of the six, 28 is disgraced, 29
    // kidnapped and 30 dead, which leaves three, and she makes four as a member herself.
    StudentGlobals::SetStudentReputation(27, -99);
    StudentGlobals::SetStudentReputation(28, -100);
    StudentGlobals::SetStudentKidnapped(29, true);
    StudentGlobals::SetStudentDead(30, true);
    ClubGlobals::Club = ClubType::Occult;
    clubs.CheckClub(ClubType::Occult);
    EXPECT_EQ(clubs.ClubMembers, 4) << "the leader, 27, 31 and she";
    EXPECT_FALSE(clubs.LeaderDead);

    // A disgraced leader is reported as dead, not as missing.
    StudentGlobals::SetStudentReputation(kOccultLeader, -100);
    clubs.CheckClub(ClubType::Occult);
    EXPECT_TRUE(clubs.LeaderDead);
    EXPECT_FALSE(clubs.LeaderMissing);

    // A leader shut in the case is the other way round: missing, but not dead.
    clubs.TranqCase->Occupied = true;
    clubs.TranqCase->VictimID = kMartialArtsLeader;
    clubs.CheckClub(ClubType::MartialArts);
    EXPECT_EQ(clubs.ClubMembers, 5);
    EXPECT_TRUE(clubs.LeaderMissing);
    EXPECT_FALSE(clubs.LeaderDead);

    // A club of no list counts only her, not the list checked before it.
    ClubGlobals::Club = ClubType::Cooking;
    clubs.CheckClub(ClubType::Cooking);
    EXPECT_EQ(clubs.ClubMembers, 1);
}

TEST_F(Clubs, AGrudgeOfAMemberOrTheLeaderIsTheirClubsAlone) {
    Stage({});
    ClubManagerScript& clubs = Manager();
    // A member's grudge marks the club alone, while the leader's, further down, marks both the
    // club and the leader.
    Facet<StudentWitness>(Student(kOccultMember)).Grudge = true;
    clubs.CheckGrudge(ClubType::Occult);
    EXPECT_TRUE(clubs.ClubGrudge);
    EXPECT_FALSE(clubs.LeaderGrudge);
    // The flag is still true from the occult check, so each check has to start afresh for this to
    // come out false.
    clubs.CheckGrudge(ClubType::MartialArts);
    EXPECT_FALSE(clubs.ClubGrudge);

    Facet<StudentWitness>(Student(kMartialArtsLeader)).Grudge = true;
    clubs.CheckGrudge(ClubType::MartialArts);
    EXPECT_TRUE(clubs.ClubGrudge && clubs.LeaderGrudge);

    // The occult club's grudge does not follow her into a club of no list.
    clubs.CheckGrudge(ClubType::Occult);
    clubs.CheckGrudge(ClubType::Gaming);
    EXPECT_FALSE(clubs.ClubGrudge || clubs.LeaderGrudge);
    // Only the leader of this club was given a grudge, and checking the club must not pass it on
    // to the members.
    EXPECT_FALSE(Facet<StudentWitness>(Student(kMartialArtist)).Grudge);
}

TEST_F(Clubs, EachComputerGrantsItsOwnBonusAndTheSubjectCursorWraps) {
    Stage({});
    ComputerGamesScript& games = *Manager().ComputerGames;
    struct Grant {
        int Game, Subject;
        // A reference to the stored global, so the table shows the value after each activation and
        // not the one from when it was built.
        const Stored<int>& Bonus;
    };
    const Grant grants[] = {
        {1, 1, ClassGlobals::BiologyBonus},        {1, 2, ClassGlobals::ChemistryBonus},
        {1, 3, ClassGlobals::LanguageBonus},       {1, 4, ClassGlobals::PsychologyBonus},
        {2, 1, ClassGlobals::PhysicalBonus},       {3, 1, PlayerGlobals::CharismaBonus},
        {4, 1, PlayerGlobals::NumbnessBonus},      {5, 1, PlayerGlobals::SocialBonus},
        {6, 1, PlayerGlobals::StealthBonus},       {7, 1, PlayerGlobals::SpeedBonus},
        {8, 1, PlayerGlobals::EnlightenmentBonus},
    };
    for (const Grant& grant : grants) {
        SCOPED_TRACE(testing::Message() << grant.Game << "/" << grant.Subject);
        games.GameID = grant.Game;
        games.Subject = grant.Subject;
        games.ActivateBenefit();
        int granted = 0;
        // Adds up all the bonuses in the table. With this grant's own bonus at 1, a total of 1
        // means that no other was given along with it.
        for (const Grant& other : grants) granted += other.Bonus;
        EXPECT_EQ(grant.Bonus, 1);
        EXPECT_EQ(granted, 1);
        // Clears the bonus so that the next round's total starts from 0.
        games.DeactivateAllBenefits();
    }
    // Subjects run from 1 to 4, so 0 wraps to 4 and 5 to 1, while 3 stays. The highlight drops 100
    // a row from 200: subject 1 is at 100, 3 at -100 and 4 at -200.
    for (const auto& [from, to, height] : {std::tuple{0, 4, -200.0f}, {5, 1, 100.0f}, {3, 3, -100.0f}}) {
        games.Subject = from;
        games.UpdateHighlight();
        EXPECT_EQ(games.Subject, to);
        EXPECT_EQ(games.Highlight->LocalPosition().y, height);
    }
}

TEST_F(Clubs, EachClubRoomIsHeardNearItsMiddleAndDipsTheMusicWhileSheStays) {
    Stage({});
    const std::vector<ClubAmbienceScript*> rooms = GetScene().FindAll<ClubAmbienceScript>();
    // A fixed count, because the loop below would pass without checking anything if no rooms were
    // found.
    ASSERT_EQ(rooms.size(), 11u);
    for (ClubAmbienceScript* room : rooms) {
        SCOPED_TRACE(room->GetNode().Name());
        const Vec3 middle = room->GetNode().Position();
        // Close to the middle but not on it, and for three seconds, so that the volume and the
        // music's dip have time to rise.
        PlaceHer(middle + Vec3(1.5f, 0, 0), kEast);
        RunSeconds(3);
        EXPECT_TRUE(room->MyAudio->IsPlaying());
        EXPECT_GT(room->MyAudio->Volume, 0.25f);
        EXPECT_GT(room->Jukebox->ClubDip, 0.25f);
        // Out of earshot, and still on its floor: not through a wall or off the building.
        const auto outside = [&] {
            const Vec3 her = Facet<ZelvireMethods>(Zelvire()).Position();
            return std::abs(her.y - middle.y) < 0.05f && Distance(her, middle) > 4.2f;
        };
        // A wall or a drop may spoil one side, so four are tried. She is put 4.6 away and must end
        // up more than 4.2 away, which allows for being pushed back a little as she settles.
        for (const Vec3& away : {Vec3(4.6f, 0, 0), Vec3(-4.6f, 0, 0), Vec3(0, 0, 4.6f), Vec3(0, 0, -4.6f)}) {
            PlaceHer(middle + away, kEast);
            RunSeconds(0.3f);
            if (outside()) break;
        }
        // If no side worked, the test stops here rather than blame the sound for where she stands.
        ASSERT_TRUE(outside());
        // The room lets go of the jukebox at the end of its fade, so the volume and the dip can be
        // compared with exactly 0 after this, not before.
        EXPECT_TRUE(RunUntil([&] { return !room->EffectJukebox; }, 12));
        EXPECT_EQ(room->MyAudio->Volume, 0);
        EXPECT_EQ(room->Jukebox->ClubDip, 0);
    }
}

TEST_F(Clubs, HerClubsBenefitIsOnWhenTheDayBegins) {
    struct Case {
        ClubType Club;
        std::function<bool()> On;
    };
    const Case cases[] = {
        {ClubType::Occult, [&] { return Facet<ZelvireMotion>(Zelvire()).Numbness == 0.5f; }},
        {ClubType::Sports, [&] { return Facet<ZelvireMotion>(Zelvire()).RunSpeed == 6; }},
        {ClubType::Gardening, [&] { return !Manager().ShedDoor->Locked; }},
        {ClubType::Gaming, [&] { return Manager().ComputerGames->ComputerGames[3]->IsEnabled(); }},
    };
    for (const Case& club : cases) {
        SCOPED_TRACE(EnumName(club.Club));
        // The club is stored before the school is staged and Join is not used, so the benefit can
        // come only from the start of the day. Staging afresh for each case also spares
        // withdrawing the previous one.
        ClubGlobals::Club = club.Club;
        Stage({});
        EXPECT_TRUE(club.On());
    }
}

}  // namespace
}  // namespace zv
