/*
 * Sets up the kidnapping in the storage room: a tranquilizer vial to steal, a zone that fills the
 * room, a checklist on the HUD and an instrument case to hide a body in. The zone and the case get
 * the same player and the same door, so both judge one room. AddKidnapping creates the pieces and
 * joins them; the student manager then refers to the zone, and her school facet to the case.
 */
#include "content/crime/small_things.h"
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "crime/hiding/tranq_case_script.h"
#include "crime/hiding/tranq_detector_script.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/ui/widgets.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "school/doors/door_script.h"
#include "school/manager/student_manager_script.h"

namespace zv {
namespace {

using namespace paint;

// A flight case for a double bass, lengthwise along z.
constexpr Vec3 kCase{0.9f, 0.62f, 1.6f};
// The lid is part of its own mesh and sits on top of kCase, so the shut case stands 0.76 high.
constexpr float kLidHeight = 0.14f, kWall = 0.04f;

/// The steel corners and rim of a shell that reaches from y 0 to `height`.
void Fittings(MeshBuilder& b, float height, float rim) {
    b.Paint(kSteel);
    b.MirrorX([&] { b.Box({kCase.x / 2 - 0.015f, rim, 0}, {0.05f, 0.035f, kCase.z + 0.02f}); });
    b.MirrorZ([&] {
        b.Box({0, rim, kCase.z / 2 - 0.015f}, {kCase.x, 0.035f, 0.05f});
        b.MirrorX([&] {
            // The corners are 1 cm taller than the shell and stand 1 cm out from its sides, so
            // that the steel covers the painted faces.
            b.Box({kCase.x / 2 - 0.02f, height / 2, kCase.z / 2 - 0.02f}, {0.06f, height + 0.01f, 0.06f});
        });
    });
}

MeshPtr CaseMesh() {
    MeshBuilder b;
    b.FloorShadow(kZero, {kCase.x, kCase.z}).Paint(kNavy);
    b.MirrorX([&] { b.Box({(kCase.x - kWall) / 2, kCase.y / 2, 0}, {kWall, kCase.y, kCase.z}); });
    b.MirrorZ([&] { b.Box({0, kCase.y / 2, (kCase.z - kWall) / 2}, {kCase.x, kCase.y, kWall}); });
    // The bed lies on the floor of the shell, from 0.01 to 0.11; the mesh has no top, as the lid
    // closes it.
    b.Paint(0x8E2434).Box({0, 0.06f, 0}, {kCase.x - 0.06f, 0.1f, kCase.z - 0.06f});
    Fittings(b, kCase.y, kCase.y - 0.012f);
    b.Paint(kGold).MirrorZ([&] { b.BevelBox({kCase.x / 2, kCase.y - 0.07f, 0.45f}, {0.04f, 0.1f, 0.1f}, 0.01f); });
    b.Paint(kInk).BevelBox({kCase.x / 2 + 0.02f, 0.36f, 0}, {0.04f, 0.04f, 0.26f}, 0.01f);
    return b.Build("BassCase");
}

MeshPtr LidMesh() {
    MeshBuilder b;
    // Pushed out by half the width, so that the origin lies on the hinge edge. AddCase puts that
    // edge at x -0.45, and the latches are on the other side, at 0.45.
    b.Push({kCase.x / 2, 0, 0}).Paint(kNavy).Box({0, kLidHeight / 2, 0}, {kCase.x, kLidHeight, kCase.z});
    b.Paint(0x8E2434).Box(kZero, {kCase.x - 0.1f, 0.02f, kCase.z - 0.1f});
    Fittings(b, kLidHeight, 0.024f);
    // The instrument's stencil.
    const float top = kLidHeight + 0.003f;
    b.Paint(kPaper).Disc({0, top, -0.34f}, 0.25f).Disc({0, top, 0}, 0.19f).Panel({0, top, 0.38f}, {0.06f, 0.5f}, kUp);
    b.Disc({0, top, 0.64f}, 0.055f);
    return b.Build("BassCaseLid");
}

TranqCaseScript& AddCase(SchoolDay& day) {
    // Takes just the position of its place, so turning that marker would not turn the case.
    Node& root = WithModel(day.GetScene().NewNode("TranqCase", day.World.Place("TranqCase").Position()), CaseMesh());
    root.Add<BoxCollider>(kCase, kUp * kCase.y / 2.0f);
    auto& box = root.Add<TranqCaseScript>();
    box.Hinge = WithModel(root.AddChild("Lid", {-kCase.x / 2, kCase.y, 0}), LidMesh());
    box.Prompt = AddPrompt(root, {.A = "Hide Body", .Offset = {0, 1.1f, 0}});
    box.MyAudio = root.Add<AudioSource>().At(2, 12);
    return box;
}

void AddChecklist(const Ui& hud, TranqDetectorScript& zone) {
    zone.Checklist = hud.Anchored(Edge::Left).Panel("KidnappingChecklist", {300, -20});
    const Ui card = *zone.Checklist;
    card.DarkCard({}, {540, 400});
    zone.KidnappingLabel = card.Text(std::string(TranqDetectorScript::kTitle), {0, 145}, text::kLight.Wrapped(490));
    zone.KidnappingLabel->Size.y = 76;
    zone.KidnappingLabel->Tint = palette::kGold;
    float y = 132;
    // `y` is kept between calls and lowered before use, so the order of the calls is the order on
    // the card: 78, 24, -30, -84 and -138. Each row starts with the "No" sprite and returns it,
    // for the script to change as a need is met.
    const auto row = [&](const char* need) -> Sprite& {
        y -= 54;
        card.Text(need, {-170, y}, text::kLight.Sized(30).Left());
        return card.Sprite("No", {-212, y}, {42, 42});
    };
    zone.TranquilizerIcon = row("Tranquilizer stolen");
    zone.FollowerIcon = row("One girl following");
    zone.BiologyIcon = row("Biology rank 1");
    zone.SyringeIcon = row("Syringe in hand");
    zone.DoorIcon = row("Door closed");
}

}  // namespace

void AddKidnapping(SchoolDay& day) {
    auto& zelvire = day.The<ZelvireScript>();
    const Ref<DoorScript> door = day.World.Door("Storage Room").Root->Get<DoorScript>();

    Node& vial = AddVial(day.World.Place("CabinetShelf"), "Tranquilizer", {0.09f, 0, 0}, VialMesh(kWater, kChalk));
    auto& tranquilizer = vial.Add<TranquilizerScript>();
    tranquilizer.Zelvire = zelvire;
    // AddVial has already put the prompt on the vial.
    tranquilizer.Prompt = vial.Get<PromptScript>();

    const Bounds room = day.World.Room("Storage Room").Box;
    Node& volume = day.GetScene().NewNode("TranqDetector", room.Center() - kUp * 0.2f);
    auto& zone = volume.Add<TranqDetectorScript>();
    // Stops 0.15 short of the walls on each side, so that somebody just outside them is not
    // counted as being in the room.
    zone.MyCollider = volume.Add<BoxCollider>(room.Size() - Vec3(0.3f, 0, 0.3f)).AsZone();
    zone.Zelvire = zelvire;
    zone.Door = door;
    zone.TranqClips = {"tranq_sigh", "tranq_sigh_2"};
    AddChecklist(day.Hud(), zone);
    day.The<StudentManagerScript>().TranqDetector = zone;

    // TranqCase must be assigned first, since the next two statements reach the script through it.
    Facet<ZelvireSchool>(zelvire).TranqCase = AddCase(day);
    Facet<ZelvireSchool>(zelvire).TranqCase->Zelvire = zelvire;
    Facet<ZelvireSchool>(zelvire).TranqCase->Door = door;
}

}  // namespace zv
