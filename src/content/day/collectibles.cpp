/*
 * Puts out fifteen manga and two sets of ten tapes, one item to each listed room. The position in
 * a room list decides an item's id, and AddCollectible finds it a place, then gives it a mesh, a
 * script and a prompt. Rooms are looked up by name in the finished world, so a renamed room has to
 * be renamed here as well. Items that look alike share one mesh.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "engine/core/diagnostics.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "player/prompts/prompt_script.h"
#include "school/props/collectible_script.h"

namespace zv {
namespace {

using namespace paint;

// Divides the position in the list to pick a cover: the Infirmary is at position 7, has id 8, and
// gets cover 7 / 5 = 1. Only three covers are built, so a sixteenth room would index past them.
constexpr int kMangaInSeries = 5;

/// By id, from 1: five about charm, five about horror, five about enlightenment.
constexpr const char* kMangaRooms[] = {"Library",          "Cafeteria",        "Drama Club",       "Sewing Room",
                                       "Light Music Club", "Occult Club",      "Biology Lab",      "Infirmary",
                                       "Workshop",         "Audiovisual Room", "Calligraphy Room", "Tea Room",
                                       "Language Lab",     "Science Club",     "Art Club"};
// Ids follow the order of the list, so a room put in the middle renumbers all those after it.
constexpr const char* kTapeRooms[] = {"Meeting Room",     "Student Council",    "Chemistry Lab", "Broadcasting Room",
                                      "Photography Club", "Cooking Club",       "Computer Lab",  "Counselor's Office",
                                      "Faculty Room",     "Headmaster's Office"};
/// By id, from 1: the caretaker's recordings, scattered round the school.
constexpr const char* kBasementTapeRooms[] = {"Caretaker's Room", "Storage Room",   "Classroom 3-1", "Classroom 3-2",
                                              "Classroom 1-1",    "Newspaper Club", "Lounge",        "Classroom 2-1",
                                              "Classroom 2-2",    "Garden Shed"};

/// On a corner of the room's first table, where nothing else stands. In a room without one it lies on the floor.
Vec3 TableCorner(const SchoolRoom& room) {
    constexpr float kInset = 0.15f;
    // The first collider whose node has a fitting name wins, so the order of the children settles
    // which table is used. Names such as "Side Desk" pass through the ending test.
    for (const BoxCollider* solid : room.Root->GetAllInChildren<BoxCollider>()) {
        const std::string& name = solid->GetNode().Name();
        if (name != "Table" && name != "Counter" && !name.ends_with("Desk")) continue;
        const Vec3 half = solid->Size() / 2.0f;
        // The corner is worked out in the table's own space and transformed afterwards, so it
        // stays on the top of a table that is turned. With a size of 1.2 by 0.8 and its centre at
        // zero, the item lies at x 0.45, z 0.25.
        return solid->GetNode().TransformPoint(solid->Center() + Vec3(half.x - kInset, half.y, half.z - kInset));
    }
    return room.Root->Position();
}

MeshPtr MangaMesh(int series) {
    MeshBuilder b;
    b.Paint(kChalk).Box({0, 0.014f, 0}, {0.155f, 0.028f, 0.215f});
    b.Paint(kVermilion).Box({-0.079f, 0.015f, 0}, {0.006f, 0.03f, 0.22f});
    // The texture holds three covers side by side. Series 1 takes u from 1/3 to 2/3; the cast
    // keeps the division from rounding down to 0.
    const float u = static_cast<float>(series) / 3;
    b.Paint(kWhite).Use(Material::Textured("objects/manga_covers")).UvRect({u, 0}, {u + 1.0f / 3, 1});
    return b.Panel({0, 0.03f, 0}, {0.16f, 0.22f}, kUp).Build("Manga");
}

MeshPtr CassetteMesh(uint32_t label) {
    MeshBuilder b;
    b.Paint(kInk).BevelBox({0, 0.01f, 0}, {0.16f, 0.02f, 0.1f}, 0.004f);
    // The flat parts lie just above the shell's top at 0.02, so that they do not flicker against
    // it. The stripe and the reels share the height 0.022 but never meet: the stripe begins at z
    // 0.022 and the reels end at 0.015.
    b.Paint(kPaper).Panel({0, 0.021f, 0.008f}, {0.14f, 0.068f}, kUp);
    b.Paint(label).Panel({0, 0.022f, 0.031f}, {0.14f, 0.018f}, kUp);
    b.Paint(kSlate).MirrorX([&] { b.Disc({0.035f, 0.022f, 0}, 0.015f, kUp, 8); });
    return b.Build("Cassette");
}

void AddCollectible(SchoolDay& day, const char* kind, int id, const char* room, MeshPtr mesh, const char* verb) {
    // Each id adds 47 degrees of turn, so the items do not all lie square to their tables: id 1 is
    // turned by 47, id 8 by 376, which is 16.
    Node& node =
        day.GetScene().NewNode(fmt::format("{} {}", kind, id), TableCorner(day.World.Room(room)), Vec3(0, 47 * id, 0));
    node.Add<MeshRenderer>(std::move(mesh)).CullDistance = 15;
    auto& collectible = node.Add<CollectibleScript>();
    collectible.Name = kind;
    collectible.ID = id;
    collectible.Prompt = AddPrompt(node, {.A = verb, .Offset = {0, 0.2f, 0}, .Reach = 1.7f});
}

}  // namespace

void AddCollectibles(SchoolDay& day) {
    const MeshPtr covers[] = {MangaMesh(0), MangaMesh(1), MangaMesh(2)};
    for (int n = 0; n < std::ssize(kMangaRooms); ++n)
        AddCollectible(day, "Manga", n + 1, kMangaRooms[n], covers[n / kMangaInSeries], "Take Manga");
    const MeshPtr tape = CassetteMesh(kTeal), basement_tape = CassetteMesh(kVermilion);
    for (int n = 0; n < std::ssize(kTapeRooms); ++n)
        AddCollectible(day, "Tape", n + 1, kTapeRooms[n], tape, "Take Tape");
    for (int n = 0; n < std::ssize(kBasementTapeRooms); ++n)
        AddCollectible(day, "BasementTape", n + 1, kBasementTapeRooms[n], basement_tape, "Take Tape");
}

}  // namespace zv
