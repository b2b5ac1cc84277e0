// Where each student starts, idles, eats and cleans. The schedules in assets/json/students.json say when.

#include "content/school/builders.h"
#include "engine/core/grid.h"
#include "engine/scene/scene.h"
#include "school/grounds.h"

namespace zv::school {
namespace {

// Ids index the lists directly, from 0, the protagonist, to 100.
constexpr int kIds = SchoolWorld::kLastId + 1;
constexpr int kLastStudent = 92;
constexpr int kNurse = 93;
constexpr int kCoach = 100;

using Ids = std::initializer_list<int>;

/// Fills one of the lists that go by student id.
class ListBuilder : public Site {
public:
    // The reference to list.List is taken before the list is replaced below. It stays valid
    // because the assignment changes the same object in place.
    ListBuilder(const Site& parent, std::string_view name, SpotList& list)
        : Site(parent.Within(name)), list_(list.List) {
        // The entries start out empty, which is how Unset tells who still needs a spot.
        list = {Root(), Array<Ref<Node>>(kIds)};
    }

    void Set(int id, const Ref<Node>& spot) { list_[id] = spot; }
    void Set(int id, At at, float yaw) { Set(id, Within("Spot", at, yaw).Root()); }
    /// Gives them the places of that name, from the `first` on.
    void Seat(Ids ids, std::string_view places, int first = 0) {
        // Ids are paired with places in the order given: the first id gets place `first`, the next
        // one the place after it. Place throws if there are too few.
        for (const int id : ids) Set(id, World().Place(places, first++));
    }
    /// Stands them in a ring, facing each other.
    void Circle(const std::vector<int>& ids, At middle) {
        // The ring grows with the group: three stand 0.7 from the middle, six stand 1.0.
        const float radius = 0.4f + 0.1f * ids.size();
        for (size_t n = 0; n < ids.size(); ++n) {
            const float yaw = 40 + n * 360.0f / ids.size();
            // Stepping back from the middle against the yaw makes the student face it. Three
            // students get the yaws 40, 160 and 280.
            Set(ids[n], middle - Euler(0, yaw, 0) * kForward * radius, yaw);
        }
    }
    /// The ids, from `first` to `last`, that have nothing yet.
    std::vector<int> Unset(int first, int last) const {
        std::vector<int> ids;
        for (int id = first; id <= last; ++id) {
            if (!list_[id]) ids.push_back(id);
        }
        return ids;
    }
    void FillFrom(const SpotList& other) {
        // Shares the other list's nodes instead of making new ones, so that list has to be
        // complete first.
        for (const int id : Unset(0, kIds - 1)) Set(id, other.List[id]);
    }
    void Fill(Node& spot) {
        // Everyone without a spot gets this same node.
        for (const int id : Unset(0, kIds - 1)) Set(id, spot);
    }

private:
    Array<Ref<Node>>& list_;
};

// Gives a spot to every id from 0 to 100. The lists that end with FillFrom(world.Hangouts) depend
// on that to have no gaps.
void Hangouts(ListBuilder list) {
    const SchoolWorld& world = list.World();
    list.Set(0, world.Spots.Exit);
    list.Seat({1}, "ReadingSeat");
    list.Circle({2, 3, 4, 5, 6, 7}, {-8.5, 9});
    list.Circle({8, 9, 10, 11, 12}, {8.5, 9});
    list.Set(13, world.Spots.MaleStalkSpot);
    list.Seat({14, 15}, "GamerSeat");
    list.Set(16, {-6, kRoofY, -22}, 0);
    list.Circle({17, 18}, {-9, -9});
    list.Seat({19}, "LibrarySeat");
    list.Set(20, {-49, 2.9}, 0);
    list.Circle({21, 22, 23, 24, 25}, {-8, 37});
    list.Circle({26, 27, 28, 29, 30, 31}, {8, 37});
    list.Set(32, {33, -24}, 120);
    list.Circle({33, 34, 40}, {9, -10});
    // Starts at seat 1 because student 19 has seat 0.
    list.Seat({52, 54, 63}, "LibrarySeat", 1);
    list.Seat({68, 71}, "StudySeat");
    // Corridors are never empty before lessons; some come from far off and hurry in at the last minute.
    list.Circle({46, 49, 51}, {-20, 4, -12});
    list.Circle({56, 57, 64}, {20, 4, 12});
    list.Circle({65, 77, 79}, {-20, 8, 12});
    list.Circle({83, 84, 88}, {-8, 0, -20});
    list.Circle({47, 55, 66}, {8, -46});
    list.Circle({73, 80, 87}, {3, 45});

    list.Set(kNurse, world.Seats[1].List[1]);
    int teacher = kNurse;
    // Counts up from the nurse: 94 gets the desk of class 11, 95 that of 12, and so on to 100, the
    // coach, who gets desk 0. Reordering the codes would give teachers other desks.
    for (const int code : {11, 12, 21, 22, 31, 32, 0}) list.Set(++teacher, world.FacultyDesks[code]);

    // Everybody else chats in threes.
    const At corners[] = {{-8, -38},     {-3.2, 26},  {26.6, 4, 20},  {-26.6, 4, -20}, {-2, 4, -27},
                          {20, 8, 30},   {12, -42},   {26.6, 8, -20}, {-26.6, 8, 20},  {2.6, 4, -25},
                          {-13, -13},    {13, 5.5},   {-26.6, 4, 20}, {26.6, 4, -20},  {-26.6, 8, -20},
                          {26.6, 8, 20}, {-26.6, 20}, {3, 29},        {-12, 12, 21}};
    // This must come after the assignments above, because it collects whoever they left out.
    const std::vector<int> others = list.Unset(1, kLastStudent);
    for (size_t n = 0; n < others.size(); n += 3) {
        // The last group may be short. With the assignments above 34 students are left, who fill
        // 12 of the 19 corners: 35, 36 and 37 share the first, and 92 stands alone. Taking
        // students out of the groups above uses up more corners, and there must be one for every
        // three.
        list.Circle({others.begin() + n, others.begin() + std::min(n + 3, others.size())}, corners[n / 3]);
    }
}

void LunchSpots(ListBuilder list) {
    const SchoolWorld& world = list.World();
    list.Seat({1}, "RavozaLunchSeat");
    list.Seat({33}, "RinakaLunchSeat");
    list.Seat({18, 17}, "RingBenchSeat");
    list.Seat({2, 3, 4, 5, 6, 7}, "NorthRoofSeat");
    // Eleven students take seats 0 to 10 here, so the free seats further down must start beyond
    // them.
    list.Seat({8, 9, 10, 11, 12, 13, 21, 22, 23, 24, 25}, "CafeteriaSeat");
    list.Seat({26, 27, 28, 29, 30, 31}, "OccultSeat");
    list.Seat({14, 15}, "TerraceSeat");
    list.Seat({19, 36, 41}, "LoungeSeat", 1);
    list.Seat({20, 34, 40, 35}, "CourtyardSeat");
    list.Seat({37}, "ReadingSeat", 1);
    list.Set(16, {12, kRoofY, -21}, 0);
    list.Set(32, {26, kRoofY, 27}, 60);
    list.Set(39, {41.2, -29}, 45);

    // Seat 11 is given to nobody here. The range needs at least 12 cafeteria seats to exist.
    std::vector<Ref<Node>> free(world.Places("CafeteriaSeat").begin() + 12, world.Places("CafeteriaSeat").end());
    for (const char* places : {"RoofSeat", "AlcoveSeat"})
        free.insert(free.end(), world.Places(places).begin(), world.Places(places).end());
    auto seat = free.begin();
    // Hands out the free seats by rising id: first the cafeteria, then the roof, then the alcoves.
    // The 52 students left, 38 and 42 to 92, need as many seats, as nothing here checks for the
    // end.
    for (const int id : list.Unset(1, kLastStudent)) list.Set(id, *seat++);
    // The protagonist and the staff have no lunch seat, so they stay where they idle.
    list.FillFrom(world.Hangouts);
}

void Clubs(ListBuilder list) {
    list.Circle({2, 6, 7, 42, 58}, {26.6, 14.4});
    list.Circle({3, 9, 45, 61, 76}, {25.4, 4, -15.8});
    list.Circle({4, 10, 59, 74, 82}, {26, 4, 14.2});
    list.Circle({5, 11, 44, 50, 89}, {11, 4, 27.4});
    list.Circle({8, 12, 60, 62, 81}, {26.4, 8, 13.6});
    list.Circle({43, 69, 78, 85}, {24.8, 8, -10.5});
    list.Circle({53, 72, 75}, {-62, 8});
    list.Circle({48, 67, 70, 86}, {0, 60});
    list.Seat({21, 22, 23, 24, 25}, "MartialArtsSpot");
    list.Seat({26}, "OccultLeader");
    // Seats 1 to 5, the same ones these students have at lunch; there seat 0 is for 26, who has a
    // place of her own here.
    list.Seat({27, 28, 29, 30, 31}, "OccultSeat", 1);
    list.FillFrom(list.World().Hangouts);
}

void Patrols(ListBuilder list) {
    // Makes a new route at each call. A `side` of -1 mirrors it in x and swaps the turns, so that
    // two floors need not be walked the same way round.
    const auto round_floor = [&](float y, float side) -> Node& {
        return list.Route("CorridorRoute", {{side * 12, y, -19, 0},
                                            {side * 19, y, 6, side * -90},
                                            {side * -6, y, 19, 180},
                                            {side * -19, y, -12, side * 90}});
    };
    list.Set(16,
             list.Route("RoofRoute",
                        {{-10, kRoofY, -20, 0}, {20, kRoofY, -8, -90}, {6, kRoofY, 20, 180}, {-20, kRoofY, 8, 90}}));
    list.Set(36, round_floor(4, 1));
    list.Set(41, round_floor(8, -1));
    list.Set(39, list.Route("YardRoute", {{41.2, 0, -29, 45}, {39.5, 0, -8, 90}, {34, 0, 20, -90}, {20, 0, -20, 0}}));
    list.Seat({kNurse}, "NurseRoute");
    list.Seat({kCoach}, "CoachRoute");
    // The route is made once and shared by everyone who has no patrol of their own.
    list.Fill(round_floor(0, -1));
}

/// The phone turns up at the rival's desk, and she retraces her day from there.
void SearchPatrols(ListBuilder list) {
    // The empty first point is a placeholder, which the next line moves to the desk. It has to
    // stay first for Child(0) to find it.
    Node& route = list.Route("SearchRoute", {{}, {-20, 4, -12, 0}, {-6, 0, 6, -45}, {48, 0, 11, 90}, {0, 0, -24, 180}});
    route.Child(0).PlaceAt(list.World().Place("BesideRivalDesk"));
    list.Fill(route);
}

/// They come up the avenue in a loose column, lowest ids first, and leave its middle free.
void SpawnPositions(ListBuilder list) {
    for (int id = 0; id <= kLastStudent; ++id) {
        const float side = id % 2 ? 1 : -1;
        // Students 2 and 33 swap places in the column: 33 walks third, and 2 takes the place
        // further back.
        const int rank = id == 33 ? 2 : id == 2 ? 33 : id;
        // Ranks are 0.52 apart, so rank 10 starts at -55.2. Odd ids keep to the +x side and even
        // ones to the -x side, each from 1.5 off the middle.
        const float z = -50 - rank * 0.52f;
        // Within 1.5 of the gate the sideways spread shrinks from 3.8 to 2.4, to fit the narrower
        // opening.
        const bool is_in_gateway = std::abs(z - kGateZ) < 1.5f;
        list.Set(id, {side * (1.5f + Scatter(id) * (is_in_gateway ? 2.4f : 3.8f)), z}, 0);
    }
    list.FillFrom(list.World().Hangouts);
}

void Grid(ListBuilder list, At corner, Vec2 pitch, int columns, float yaw) {
    // Fills row by row. With 13 columns id 15 is in column 2 of row 1, so its hiding spot is {-12
    // + 2 * 2, 4 + 1} = {-8, 5}.
    for (int id = 0; id < kIds; ++id)
        list.Set(id, corner + Vec3(id % columns * pitch.x, 0, RowOf(id, columns) * pitch.y), yaw);
}

void CleaningRoutes(Site site) {
    SchoolWorld& world = site.World();
    // Seven entries, so that the routes can be numbered from 1 to 6. Entry 0 stays empty except in
    // Toilets, where it is the washroom.
    for (Array<Ref<Node>>* routes : {&world.Windows, &world.Desks, &world.Floors, &world.Toilets, &world.Rooftops})
        routes->Resize(7);
    world.Toilets[0] = world.Place("WashroomRoute");
    for (int number = 1; number <= 6; ++number) {
        // Two routes to a floor: 1 and 2 on the ground floor, 3 and 4 above it, 5 and 6 on the
        // next. Odd numbers are on the -x or -z side, even ones opposite.
        const int floor = (number - 1) / 2;
        const float y = floor * kStorey, side = number % 2 ? -1 : 1, out = side * 90;
        // An index into the places by order of building: the classrooms for the odd routes come
        // first, by floor, and those for the even ones start at kRoofFloor. Route 4 takes number 1
        // + kRoofFloor.
        const int classroom = floor + (number % 2 ? 0 : kRoofFloor);
        world.Desks[number] = world.Place("DeskRoute", classroom);
        world.Toilets[number] = world.Place(number % 2 ? "BoysToiletRoute" : "GirlsToiletRoute", floor);
        const float sill = side * 18.55f;
        // The points look inwards, at the windows on the courtyard.
        world.Windows[number] = site.Route(
            "WindowRoute", {{sill, y, -8, -out}, {sill, y, -4, -out}, {sill, y, 4, -out}, {sill, y, 8, -out}});
        world.Floors[number] = site.Route(
            "FloorRoute",
            {{-12, y, side * 20, 90}, {-4, y, side * 20, 90}, {4, y, side * 20, 90}, {12, y, side * 20, -90}});
        // They wipe a blackboard, then beat the erasers over the roof's edge.
        Node& roof = site.Route("RooftopRoute", {{}, {side * 29.2f, kRoofY, floor == 0 ? 12 : floor * -6.0f - 4, out}});
        // Replaces the empty first point with the blackboard of the same classroom. The second is
        // at z = 12, -10 or -16, depending on the floor, so that cleaners from different floors
        // stand apart at the edge.
        roof.Child(0).PlaceAt(world.Place("BoardSpot", classroom));
        world.Rooftops[number] = roof;
    }

    Node& random = site.Root().GetScene().NewTemplate("RandomPatrol");
    for (const Side side : {Side::North, Side::East, Side::South, Side::West})
        random.AddChild("Point", DirectionOf(side) * 20.0f);
    world.RandomPatrol = random;
}

void SingleSpots(Site site) {
    SchoolWorld& world = site.World();
    SchoolSpots& spots = world.Spots;
    // Makes a plain node that is not listed as a named place, because these spots are reached
    // through fields. It takes world positions, as before_locker shows, so the site must be at the
    // origin and unturned.
    const auto spot = [&](const char* name, At at, float yaw = 0) -> Node& {
        return site.Within(name, at, yaw).Root();
    };
    const auto before_locker = [&](const char* name, int id) -> Node& {
        const Node& locker = *world.ShoeLockers[id].Root;
        // Half a metre in front of the locker, turned round to face it.
        return spot(name, locker.Position() + locker.Forward() * 0.5f, locker.EulerAngles().y + 180);
    };
    spots.MaleStalkSpot = spot("MaleStalkSpot", {-14.6, 13.4}, 125);
    spots.FemaleStalkSpot = spot("FemaleStalkSpot", {-13.4, -14.6}, 38);
    spots.MaleCoupleSpot = spot("MaleCoupleSpot", {-0.3, kRoofY, 19.2}, 180);
    spots.FemaleCoupleSpot = spot("FemaleCoupleSpot", {0.3, kRoofY, 19.2}, 180);
    spots.RavozaLocker = before_locker("RavozaLocker", 1);
    spots.SuitorLocker = before_locker("SuitorLocker", 13);
    spots.MournSpot = world.Place("ForecourtSeat", 1);
    spots.SlaveSpot = world.Place("LobbySeat", 1);
    spots.ShameSpot = world.Place("BackLawnSeat", 1);
    spots.BrokenSpot = world.Place("BackLawnSeat", 4);
    spots.GoAwaySpot = spot("GoAwaySpot", {0, 44});
    spots.EdgeOfGrid = spot("EdgeOfGrid", {0, kSouthmostZ}, 180);
    spots.CorpseLocation = spot("CorpseLocation", kZero);
    spots.FollowerLookAtTarget = spot("FollowerLookAtTarget", kZero);
    spots.Papers = spot("Papers", kZero);

    // The empty entry 0 makes the debug menu's numbers, 1 to 10, the indices.
    world.TeleportSpots = {nullptr,
                           spot("Teleport", {0, -36}),
                           world.Seats[SchoolWorld::kProtagonistClass].List[SchoolWorld::kProtagonistSeat],
                           spot("Teleport", {-44, 20}, 90),
                           spot("Teleport", {0, -47}, 180),
                           spot("Teleport", {-9.5, 4, 26}, 20),
                           spot("Teleport", {63, 109}, 45),
                           spot("Teleport", {10.6, 28.6}),
                           spot("Teleport", {47, 8}, 90),
                           spot("Teleport", {-66, 12}),
                           spot("Teleport", {0, kRoofY, -25}, 180)};
    for (const At& at : {At(-39.5, -30), At(39.5, 30), At(20, 8, 30), At(-20, 4, -30)}) site.Mark("NemesisSpawn", at);
}

void MeetSpots(Site site) {
    SchoolWorld& world = site.World();
    const auto spot = [&](At at, float yaw) -> Node& { return site.Within("Spot", at, yaw).Root(); };
    const std::pair<const char*, Node&> places[] = {
        {"The Rooftop", world.Place("RooftopSpot")},
        {"The Fountain", *world.Spots.FountainSpot},
        {"The Storage Room", world.Place("StorageMeeting")},
        {"The Rooftop Fan", world.Place("FanMeeting")},
        {"The Gymnasium", spot({-57, 48}, 180)},
        {"The Pool", spot({50, kStorey, 31}, 0)},
        {"The Garden", spot({-52, -3.6}, 180)},
        {"The East Grove", spot({45.5, -42.4}, 180)},
        {"The West Grove", spot({-45.5, -42.4}, 180)},
        {"Behind the School", spot({-14.5, 36}, 90)},
    };
    // Both lists start with an unused entry 0 and are then filled together, so a spot and its name
    // share a number from 1 to 10.
    world.MeetSpots = {site.Root(), {nullptr}};
    world.MeetSpotNames = {""};
    for (const auto& [name, node] : places) {
        world.MeetSpots.List.Add(node);
        world.MeetSpotNames.Add(name);
    }
    // The two groves and the place behind the school. Whoever offers help stands one metre ahead
    // of the meeting spot, facing back to it. The numbers follow the order of `places`, so a new
    // entry has to go in with care.
    for (int number = 8; number <= 10; ++number) {
        const Node& meeting = *world.MeetSpots.List[number];
        site.Mark("OfferHelp", meeting.Position() + meeting.Forward() + kUp, meeting.EulerAngles().y + 180);
    }
}

}  // namespace

void LaySpots(Site site) {
    SchoolWorld& world = site.World();
    world.Podiums.Root = site.Within("Podiums").Root();
    // The order from here on matters. Hangouts reads the stalk spot set here, the cleaning spots
    // need the floor routes, and lunch, clubs and spawn positions fill their gaps from Hangouts.
    SingleSpots(site);
    MeetSpots(site.Within("MeetSpots"));
    CleaningRoutes(site.Within("Cleaning"));

    ListBuilder lockers(site, "Lockers", world.Lockers);
    for (int id = 0; id < kIds; ++id) lockers.Set(id, world.ShoeLockers[id].Root);
    Hangouts({site, "Hangouts", world.Hangouts});
    LunchSpots({site, "LunchSpots", world.LunchSpots});
    Clubs({site, "Clubs", world.Clubs});
    Patrols({site, "Patrols", world.Patrols});
    SearchPatrols({site, "SearchPatrols", world.SearchPatrols});
    // Everyone starts with the same route, the first one for floors.
    ListBuilder(site, "CleaningSpots", world.CleaningSpots).Fill(*world.Floors[1]);
    SpawnPositions({site, "SpawnPositions", world.SpawnPositions});
    Grid({site, "HidingSpots", world.HidingSpots}, {-12, 4}, {2, 1}, 13, 0);
    Grid({site, "GoAwaySpots", world.GoAwaySpots}, {-15, 58}, {2.5f, 1.8f}, 13, 0);
    // The negative pitch makes the rows run towards -z, away from the building, with seven to a
    // row.
    Grid({site, "EntranceVectors", world.EntranceVectors}, {-1.5, -36}, {0.5f, -0.5f}, 7, 0);
}

}  // namespace zv::school
