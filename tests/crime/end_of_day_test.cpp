/*
 * Stages deaths and club troubles, ends the day and checks both what the account says and what the
 * saved globals hold afterwards. HearAccount starts the fade, turns the pages until the day's
 * script is gone and returns the text it gathered, in which ExpectTold looks for phrases. Names
 * that belong to the staged students are therefore read before the account is heard. Globals
 * outlast a staging: some tests rely on that to see the next day, while others clear them or use
 * different students for each case.
 */
#include <functional>

#include "crime/bodies/broken_script.h"
#include "crime/bodies/ragdoll_script.h"
#include "crime/police/end_of_day_script.h"
#include "crime/police/police_script.h"
#include "crime/traps/fan_cover_script.h"
#include "engine/input/input_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/projector.h"
#include "engine/scripting.h"
#include "engine/ui/label.h"
#include "player/items/mask_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"
#include "school/props/light_switch_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_witness.h"
#include "state/globals/club_globals.h"
#include "state/globals/game_globals.h"
#include "state/globals/home_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/school_globals.h"
#include "state/globals/student_globals.h"
#include "support/staged_school_test.h"

namespace zv {
namespace {

constexpr int kVictim = 2, kOther = 3;

class EndOfDay : public StagedSchoolTest {
protected:
    /// Ends the day and turns every page until she is home. Returns all that the account said.
    std::string HearAccount() {
        std::string account, last;
        Police().BeginFadingOut();
        // The Ref turns false when the script goes with its scene, and that ends the loop. The
        // limit of 3000 frames stops an account that never finishes.
        const Ref<EndOfDayScript> day = Police().EndOfDay;
        for (int frame = 0; day && frame < 3000; ++frame) {
            // Setting the scale on every frame undoes whatever change the day's own scripts make
            // to it.
            Time::SetScale(10);
            // The button is down on even frames and up on odd ones, so every second frame brings a
            // new press.
            InputState::Current().Scripted.Buttons.Set(Button::A, frame % 2 == 0);
            // The text is taken only when it changes, so a page that stays up for many frames is
            // recorded once.
            if (day->Label->Text != last) account += (last = day->Label->Text) + "\n";
            RunFrames(1);
        }
        InputState::Current().Scripted.Buttons.Set(Button::A, false);
        // This also catches a loop that ran into its limit, and prints how far the account had
        // come.
        EXPECT_TRUE(HomeGlobals::Night) << account;
        return account;
    }
    static void ExpectTold(const std::string& account, std::string_view words) {
        EXPECT_NE(account.find(words), std::string::npos) << words << " is not in:\n" << account;
    }
};

TEST_F(EndOfDay, APushFromTheRoofBringsTheFenceAndCountsOnce) {
    // Yesterday's victim.
    StudentGlobals::SetStudentDying(kOther, true);
    StudentGlobals::SetStudentDead(kOther, true);
    Stage({kVictim});
    const Vec3 edge = GetScene().Find("RooftopSpot Place")->Position();
    StudentScript& victim = Stand(kVictim, edge, kWest);
    // The push has to be on offer before the loop below can complete the prompt.
    Facet<StudentMethods>(victim).OfferPush();
    PlaceHer(edge + kRight * 0.9f, kWest);
    ASSERT_TRUE(RunUntil(
        [&] {
            // The comma operator completes the prompt first and then yields RoofPush, so the push
            // is tried again each frame until she begins it.
            return Facet<StudentBody>(victim).Prompt->SetFill(kPromptA, 0), Facet<ZelvireState>(Zelvire()).RoofPush;
        },
        1));
    Pass(2.5f);
    Shot("roof_push", victim, {2.5f, 1.5f, -1.5f});
    ASSERT_TRUE(Await([&] { return Facet<ZelvireActions>(Zelvire()).CanMove; }, 8));
    Pass(3);
    // On the ground below, not through it.
    EXPECT_NEAR(Facet<StudentBody>(victim).Ragdoll->Position().y, 0.3f, 0.3f);
    // Her shoes came off once, and she set them down once.
    EXPECT_EQ(std::ranges::distance(GetScene().FindAll<ShoePairScript>()), 1);
    EXPECT_FALSE(Facet<ZelvireRig>(Zelvire()).Shoes[0]->IsActiveSelf());

    const std::string account = HearAccount();
    ExpectTold(account, "appears to have fallen to their death");
    ExpectTold(account, "erects a fence");
    EXPECT_TRUE(StudentGlobals::GetStudentDead(kVictim));
    // Two students are dead by now, but kOther died before this day was staged, so only one kill
    // is added.
    EXPECT_EQ(PlayerGlobals::Kills, 1);

    // The fence stands only after a new staging, which shows that it was saved with the day's
    // outcome.
    Stage({});
    EXPECT_TRUE(GetScene().Find("RoofFence"));
    PlaceHer(edge + kRight * 3.0f, kWest + 30);
    Shot("roof_fence");
}

TEST_F(EndOfDay, ThePoliceNameOnlyBodiesThatAreLeftAndArrestTheOwnerOfThePrints) {
    constexpr int kFramed = 4;
    Stage({kVictim, kOther});
    LayCorpse(kVictim, InCorridor(-10));
    LayCorpse(kOther, {0, 0, -84});
    const std::string left = Facet<StudentIdentity>(Student(kOther)).Name;
    // The first corpse is taken off the police's list, so the account must speak of one corpse and
    // name only the other student.
    Police().RemoveCorpse(Facet<StudentBody>(Student(kVictim)).Ragdoll);
    WeaponScript& bat = *Facet<ZelvireSchool>(Zelvire()).WeaponManager->Weapons[kBatID];
    // The bat becomes evidence by hand: blood that shows, and the prints of a student who is
    // neither of the victims.
    bat.Blood->SetEnabled(true);
    bat.FingerprintID = kFramed;

    const std::string account = HearAccount();
    ExpectTold(account, "The police discover the corpse of " + left + ".");
    ExpectTold(account, "that is stained with blood.");
    ExpectTold(account, "they have arrested the perpetrator");
    EXPECT_TRUE(StudentGlobals::GetStudentArrested(kFramed));
}

TEST_F(EndOfDay, PrintsOfAStudentOfWhomNothingIsLeftAreADeadSuspects) {
    Stage({kVictim});
    LayCorpse(kVictim, InCorridor(0));
    const std::string name = Facet<StudentIdentity>(Student(kVictim)).Name;
    // After this no whole body is left to discover, yet the prints must still lead to the victim's
    // name.
    Facet<StudentBody>(Student(kVictim)).Ragdoll->Dismember();
    WeaponScript& bat = *Facet<ZelvireSchool>(Zelvire()).WeaponManager->Weapons[kBatID];
    bat.Blood->SetEnabled(true);
    // The prints on the weapon are the victim's own, so the suspect is dead and the case ends as a
    // murder-suicide instead of an arrest.
    bat.FingerprintID = kVictim;

    const std::string account = HearAccount();
    ExpectTold(account, "The police find the fingerprints of " + name + " on the weapon.");
    ExpectTold(account, name + " is dead. The police cannot perform an arrest.");
    ExpectTold(account, "The police conclude that a murder-suicide took place");
}

TEST_F(EndOfDay, TheDevelopersKeyFinishesTheDayAtOnceAndOnce) {
    Stage({kVictim});
    LayCorpse(kVictim, InCorridor(0));
    Police().BeginFadingOut();
    const Ref<EndOfDayScript> day = Police().EndOfDay;
    int frame = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            Time::SetScale(10);
            InputState::Current().Scripted.Buttons.Set(Button::A, ++frame % 2 == 0);
            // The pages are turned only up to this one, so that the key is pressed in the middle
            // of an account with more to tell.
            return day->GetNode().IsActive() && day->Label->Text == "The police arrive at school.";
        },
        60));
    // With the button let go, only the key can move the day on.
    InputState::Current().Scripted.Buttons.Set(Button::A, false);
    InputState::Current().SetKey(Key::Backspace, true);
    RunFrames(1);
    // The key is still down for this second update. If the day were finished twice, the kill would
    // be counted twice and Kills would be 2.
    day->UpdateScene();
    InputState::Current().SetKey(Key::Backspace, false);
    // The account stays at the page where the key was pressed; the remaining pages are skipped,
    // but their results are saved.
    EXPECT_EQ(day->Label->Text, "The police arrive at school.");
    EXPECT_EQ(PlayerGlobals::Kills, 1);
    EXPECT_TRUE(HomeGlobals::Night);
}

TEST_F(EndOfDay, TheSpecialDeathsAreExplainedAndTheirBodiesStillNamed) {
    // Each day's dead stay dead, so every day has its own cast.
    constexpr int kShocked = 4, kSeen = 5, kWitness = 6, kBroken = 8, kTarget = 9;
    struct Case {
        const char* Name;
        /// Stages the day, and tells what the account must say of it.
        std::function<std::vector<std::string>()> Play;
    };
    // Play returns the expected words, and the table does not hold them itself, because they
    // contain names that are known only once the day is staged.
    const Case cases[] = {
        {"poison",
         [&]() -> std::vector<std::string> {
             Stage({kVictim, kOther});
             LayCorpse(kVictim, InCorridor(-10));
             // What the rival's poisoned lunch leaves.
             Facet<StudentBody>(Student(kVictim)).Ragdoll->Poisoned = Police().PoisonScene = true;
             LayCorpse(kOther, {0, 0, -84});
             std::vector<std::string> names{Facet<StudentIdentity>(Student(kVictim)).Name,
                                            Facet<StudentIdentity>(Student(kOther)).Name};
             // The account is expected to name the dead in alphabetical order, whichever was laid
             // down first.
             std::ranges::sort(names);
             // The paramedics' page deals with the poisoned student, but her body still lies
             // there, so the list of corpses must name her along with the other one.
             return {"The police and the paramedics arrive at school.",
                     "The paramedics attempt to resuscitate the poisoned student, but they are unable to revive her. "
                     "The police treat the incident as a murder case, and search the school for any other victims.",
                     "The police discover the corpses of " + names[0] + " and " + names[1] + "."};
         }},
        {"electrocution",
         [&]() -> std::vector<std::string> {
             Stage({kShocked});
             auto& light_switch = The<LightSwitchScript>();
             StudentScript& girl = Stand(kShocked, light_switch.ElectrocutionSpot->TransformPoint(kForward * -2.0f), 0);
             // The death is not set by hand. The light is off, the panel is released and she is
             // wet, and the shock has to follow from what she then does.
             light_switch.SetLight(false);
             light_switch.Panel->Release();
             Facet<StudentMethods>(girl).GetWet();
             // This has to be an EXPECT: a fatal ASSERT returns without a value, which does not
             // compile in a function that returns a vector.
             EXPECT_TRUE(Await([&] { return !Facet<StudentMethods>(girl).Alive(); }, 40));
             // Her death has a page of its own, so the search after it must report no corpses.
             return {"The police arrive at school.",
                     "The police determine that " + Facet<StudentIdentity>(girl).Name +
                         " died from being electrocuted. The police treat her death as a possible murder, and search "
                         "the school for any other victims.",
                     "The police are unable to locate any corpses on school grounds."};
         }},
        {"mask",
         [&]() -> std::vector<std::string> {
             Stage({kSeen, kWitness});
             MaskScript& mask = *GetScene().FindFirst<MaskScript>(Search::All);
             // The mask and its prompt are both switched on by hand before the prompt is
             // completed, so that she puts the mask on within the next frames.
             mask.SetEnabled(true);
             mask.Prompt->SetEnabled(true);
             mask.Prompt->SetFill(kPromptA, 0);
             RunFrames(2);
             EXPECT_TRUE(Facet<ZelvireHands>(Zelvire()).Mask);
             StudentScript& victim = Stand(kSeen, InCorridor(0), kEast);
             // The witness stands four units along the corridor and faces the victim, so the
             // stabbing is seen while the mask is on.
             Stand(kWitness, InCorridor(4), kWest);
             Stab(victim);
             EXPECT_TRUE(Await([&] { return Facet<ZelvireActions>(Zelvire()).CanMove; }, 8));
             return {"The police are unable to locate any murder weapons.",
                     "Witnesses state that the killer was wearing a mask. As a result, the police are unable to "
                     "identify the murderer. To prevent this from ever happening again, the Headmaster decides to ban "
                     "all masks from the school from this day forward.",
                     "The police do not have enough evidence to perform an arrest."};
         }},
        {"murder-suicide",
         [&]() -> std::vector<std::string> {
             StudentScript& broken = SendBrokenAfter(kBroken, kTarget, kTarget, -8);
             // Only the broken student's death is awaited. That the target died too shows in the
             // account, which must name both.
             EXPECT_TRUE(Await([&] { return !Facet<StudentMethods>(broken).Alive(); }, 60));
             std::vector<std::string> names{Facet<StudentIdentity>(broken).Name,
                                            Facet<StudentIdentity>(Student(kTarget)).Name};
             std::ranges::sort(names);
             return {"The police arrive at school, and discover what appears to be the scene of murder-suicide.",
                     "The police discover the corpses of " + names[0] + " and " + names[1] + ".",
                     "The police find the fingerprints of " + Facet<StudentIdentity>(broken).Name + " on the weapon.",
                     Facet<StudentIdentity>(broken).Name + " is dead. The police cannot perform an arrest.",
                     "The police conclude that a murder-suicide took place, but are unable to take any further "
                     "action."};
         }},
    };
    for (const Case& day : cases) {
        SCOPED_TRACE(day.Name);
        // Play must run before the account is heard, since it stages the day and reads the names
        // while the students are still there.
        const std::vector<std::string> told = day.Play();
        const std::string account = HearAccount();
        for (const std::string& words : told) ExpectTold(account, words);
        // Name is a plain character pointer, and the string_view makes this compare the letters
        // and not the addresses. Only the mask day may bring the ban.
        EXPECT_EQ(GameGlobals::MasksBanned, day.Name == std::string_view("mask"));
        // Otherwise the ban would last into the next day, which expects none.
        GameGlobals::MasksBanned = false;
    }
}

TEST_F(EndOfDay, AClubWithoutItsLeaderOrEnoughMembersDisbandsAndOneThatFearsHerThrowsHerOut) {
    constexpr int kOccultLeader = 26, kMartialArtsLeader = 21;
    // Closed lists every club that must have shut by the end of the day, and Kicked is the one
    // that throws her out, or None.
    struct Case {
        std::function<void()> Arrange;
        std::vector<std::string_view> Told;
        std::vector<ClubType> Closed;
        ClubType Kicked;
    };
    const Case cases[] = {
        {[&] {
             ClubGlobals::Club = ClubType::Occult;
             // The leader of her own club bears the grudge, so she is expelled while the club
             // itself stays open.
             Facet<StudentWitness>(Student(kOccultLeader)).Grudge = true;
             StudentGlobals::SetStudentDead(kMartialArtsLeader, true);
         },
         {"Zelvire-chan receives a text message from the president of the Occult Club. Zelvire-chan is no longer a "
          "member of the Occult Club, and is not welcome in the Occult Club room.",
          "The leader of the Martial Arts Club is dead. The remaining members of the club decide to disband the club."},
         {ClubType::MartialArts},
         ClubType::Occult},
        {[&] {
             // She belongs to a club that closes, so she ends up without one although nobody threw
             // her out; hence the None below.
             ClubGlobals::Club = ClubType::MartialArts;
             StudentGlobals::SetStudentMissing(kOccultLeader, true);
             for (const int id : {22, 23}) StudentGlobals::SetStudentDead(id, true);
         },
         {"The leader of the Occult Club has gone missing. The Occult Club cannot operate without its leader. The club "
          "disbands.",
          "The Martial Arts Club no longer has enough members to remain operational. The school forces the club to "
          "disband."},
         {ClubType::Occult, ClubType::MartialArts},
         ClubType::None},
        {[&] {
             ClubGlobals::Club = ClubType::MartialArts;
             // Student 24 is not the leader, yet one member's grudge is enough to expel her, and
             // no club closes.
             Facet<StudentWitness>(Student(24)).Grudge = true;
         },
         {"There is someone in the Martial Arts Club who hates and fears Zelvire-chan."},
         {},
         ClubType::MartialArts},
    };
    for (const Case& day : cases) {
        // The last expected sentence labels the case, so Told must not be empty.
        SCOPED_TRACE(day.Told.back());
        // The cases share their students, so the deaths, closures and expulsions of one must be
        // wiped before the next is staged.
        GameGlobals::DeleteAll();
        ClubGlobals::DeleteAll();
        StudentGlobals::DeleteAll();
        Stage({});
        // This comes after staging, because a grudge is set on a student who has to be there
        // already.
        day.Arrange();
        const std::string account = HearAccount();
        for (const std::string_view told : day.Told) ExpectTold(account, told);
        // She loses her club in every case, twice by expulsion and once because it closes.
        EXPECT_EQ(ClubGlobals::Club, ClubType::None);
        for (const ClubType club : {ClubType::Occult, ClubType::MartialArts}) {
            // Both clubs are compared each time, so a club that is missing from Closed must still
            // be open.
            EXPECT_EQ(ClubGlobals::GetClubClosed(club), std::ranges::count(day.Closed, club) == 1) << EnumName(club);
            EXPECT_EQ(ClubGlobals::GetClubKicked(club), club == day.Kicked) << EnumName(club);
        }
    }
}

}  // namespace
}  // namespace zv
