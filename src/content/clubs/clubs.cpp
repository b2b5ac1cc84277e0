// The clubs: the manager's benefits and checks, its window, the rooms' sounds and the two activities.

#include "content/clubs/clubs.h"

#include "content/day/features.h"
#include "content/day/school_day.h"
#include "crime/cleaning/blood_cleaner_script.h"
#include "crime/hiding/tranq_case_script.h"
#include "crime/police/end_of_day_script.h"
#include "crime/police/police_script.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/audio/jukebox_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_school.h"
#include "social/clubs/club_ambience_script.h"
#include "social/clubs/club_manager_script.h"
#include "social/clubs/club_window_script.h"
#include "social/clubs/computer_games_script.h"
#include "social/events/refrigerator_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

// One room's sound. The club's enum name is also used to find the room in the world, so no
// position is stored here.
struct RoomSound {
    ClubType Club;
    const char* Sound;
    /// The room's full volume, and how far the music dips while she is in it. They are one, so that both have faded
    /// together when she leaves, and the room is not left sounding through the school.
    float Level;
};

// Each row names its club, so unlike the club texts the order here does not matter. A club without
// a row would get no ambience.
constexpr RoomSound kRoomSounds[] = {
    {ClubType::Cooking, "club_cooking", 0.6f},
    {ClubType::Drama, "club_drama", 0.6f},
    {ClubType::Occult, "club_occult", 0.7f},
    {ClubType::Art, "club_art", 0.55f},
    {ClubType::LightMusic, "club_light_music", 0.7f},
    {ClubType::MartialArts, "club_martial_arts", 0.6f},
    {ClubType::Photography, "club_photography", 0.55f},
    {ClubType::Science, "club_science", 0.6f},
    {ClubType::Sports, "club_sports", 0.55f},
    {ClubType::Gardening, "club_gardening", 0.55f},
    {ClubType::Gaming, "club_gaming", 0.6f},
};

/// What the martial-arts leader tells his students while they spar.
constexpr const char* kQuotes[] = {
    "A fall is only the floor teaching you where it is. Thank it, and stand up.",
    "Your opponent is not the one in front of you. It is the one who wanted to stay in bed this morning.",
    "Breathe out when you strike, breathe in when you bow, and never hold your breath when you lose.",
    "Strength is what you carry. Discipline is how long you can carry it.",
};

/// The two clubs with members of the student table, whose leaders watch over them at the day's end.
constexpr ClubType kWatchedClubs[] = {ClubType::Occult, ClubType::MartialArts};

// Lists the ids from first to last, both included, behind a leading 0, so the first member is at
// index 1. Members(21, 23) gives 0, 21, 22, 23; if first is greater than last, the 0 stands alone.
Array<int> Members(int first, int last) {
    Array<int> ids{0};
    for (int id = first; id <= last; ++id) ids.Add(id);
    return ids;
}

// Drops the leading slot that Members adds, by starting at 1, so 0, 21, 22 becomes 21, 22 and a
// list holding just that slot becomes empty.
Array<int> Everyone(const Array<int>& members) {
    Array<int> ids;
    for (int n = 1; n < members.Size(); ++n) ids.Add(members[n]);
    return ids;
}

void AddRoomSounds(SchoolDay& day) {
    for (const RoomSound& room : kRoomSounds) {
        Node& place = day.World.Place(EnumName(room.Club) + "Ambience");
        auto& ambience = place.Add<ClubAmbienceScript>();
        // Volume starts at 0, so that a room is silent until the ambience script raises it.
        ambience.MyAudio = place.Add<AudioSource>(room.Sound).Looping().WithVolume(0);
        ambience.ClubDip = ambience.MaxVolume = room.Level;
        ambience.Zelvire = Facet<Behaviour>(day.The<ZelvireScript>()).GetNode();
        day.Link(ambience.Jukebox);
    }
}

void WireActivities(SchoolDay& day, ClubManagerScript& clubs) {
    ZelvireScript& zelvire = day.The<ZelvireScript>();
    // Slot 0 belongs to no club; filling it lets the vantages be indexed by ClubType, from 1 to
    // Gaming.
    clubs.ClubVantages.Add(nullptr);
    for (int club = 1; club <= static_cast<int>(ClubType::Gaming); ++club)
        clubs.ClubVantages.Add(day.World.Place(EnumName(static_cast<ClubType>(club)) + "Vantage"));
    for (const Ref<Node>& spot : day.World.Places("MartialArtsActivitySpot")) clubs.Club6ActivitySpots.Add(spot);
    // The leader's id opens each range, so the leader is at index 1 and the members' ids have to
    // follow it without a gap.
    clubs.Club3IDs = Members(ClubManagerScript::kOccultLeader, 31);
    clubs.Club6IDs = Members(ClubManagerScript::kMartialArtsLeader, 25);
    // Made from the id lists, so these must come after them.
    clubs.Club3Students = Everyone(clubs.Club3IDs);
    clubs.Club6Students = Everyone(clubs.Club6IDs);
    for (const char* quote : kQuotes) clubs.MotivationalQuotes.Add(Speech(Speaker::Boy, quote));
    clubs.OccultAmbience = "ritual_chant";
    clubs.MyAudio = clubs.GetNode().Add<AudioSource>();
    AddRitual(day, clubs);

    Node& camera = Facet<ZelvireScreen>(zelvire).MainCamera->GetNode();
    clubs.MainCamera = Facet<ZelvireScreen>(zelvire).OrbitCamera;
    // Added switched off, so the camera does not listen until the listener is enabled.
    camera.Add<AudioListener>().SetEnabled(false);
    clubs.ShoulderCamera = Facet<ZelvireScreen>(zelvire).ShoulderCamera;
    clubs.PromptBar = InterfaceOf(day.GetScene()).PromptBar;
    // These are looked up by name at once, so the cards and the heart monitor have to be built
    // before the clubs are.
    Node& hud = day.Hud().GetNode();
    clubs.Clock = hud.FindDescendant("ClockCard");
    clubs.Reputation = hud.FindDescendant("ReputationCard");
    clubs.Heartrate = day.GetScene().Find("HeartMonitor");
}

void WireEndOfDay(SchoolDay& day, ClubManagerScript& clubs) {
    const ClubTexts texts = MakeClubTexts();
    // Runs later because the scripts it asks for may not exist yet. It holds day and clubs by
    // reference, so both must outlive it, but takes its own copy of the names, as texts is gone
    // once this function returns.
    day.Later([&day, &clubs, names = texts.Names] {
        EndOfDayScript& account = day.The<EndOfDayScript>();
        account.ClubManager = clubs;
        // Both arrays grow in step, so the same index finds a club and its name.
        for (const ClubType club : kWatchedClubs) {
            account.ClubArray.Add(club);
            account.ClubNames.Add(names[club]);
        }
        PoliceScript& police = day.The<PoliceScript>();
        police.ClubManager = clubs;
        clubs.Police = police;
        clubs.Darkness = police.Darkness;
        clubs.BloodCleaner = day.The<BloodCleanerScript>();
        clubs.Refrigerator = day.The<RefrigeratorScript>();
        clubs.TranqCase = day.The<TranqCaseScript>();
        clubs.Container = day.The<StudentManagerScript>().Container;
        clubs.ShedDoor = day.The<StudentManagerScript>().ShedDoor;
    });
}

}  // namespace

void AddClubs(SchoolDay& day) {
    auto& clubs = day.The<ClubManagerScript>();
    StudentManagerScript& manager = day.The<StudentManagerScript>();
    clubs.StudentManager = manager;
    clubs.ClubWindow = AddClubWindow(day, clubs);
    clubs.ComputerGames = AddComputerGames(day);
    WireActivities(day, clubs);
    WireEndOfDay(day, clubs);
    AddRoomSounds(day);
    // Both figures must already be on the student manager and carry a StudentScript, through which
    // the club manager is handed to them.
    for (const Ref<Node>& figure : {manager.StudentChan, manager.StudentKun})
        Facet<StudentSchool>(figure->Get<StudentScript>()).ClubManager = clubs;
}

}  // namespace zv
