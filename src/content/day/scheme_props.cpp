/*
 * Builds the small props that schemes turn on, places most of them relative to furniture in the
 * school world, and gives them their prompts and scripts. AddSchemeProps looks up the schemes
 * script at once and passes it down, so that script, the student manager and ZelvireScript must
 * exist before it runs. References that may not be ready yet, such as the alarm disc or the
 * subtitle, go through Link and Later and are filled in when the day finishes. The cigarette pack
 * stands apart: it is a template that needs only the scene.
 */
#include "content/day/scheme_props.h"

#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/day/senses.h"
#include "content/items/carried.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "content/props/set_piece.h"
#include "content/ui/interface.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/audio/jukebox_script.h"
#include "school/lockers/tall_locker_script.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/time/clock_script.h"
#include "social/schemes/audio_software_script.h"
#include "social/schemes/exam_props.h"
#include "social/schemes/myth_tree_script.h"
#include "social/schemes/ring_script.h"
#include "social/schemes/rival_bag_script.h"
#include "social/schemes/rival_phone_script.h"
#include "social/schemes/rummage_spot_script.h"
#include "social/schemes/schemes_script.h"
#include "social/subtitles/subtitle_script.h"

namespace zv {
namespace {

using namespace paint;

constexpr float kSheetThickness = 0.002f;
// An A4 page in metres, shared by the answer sheet and the stack of copies.
constexpr Vec2 kSheet{0.21f, 0.297f};
constexpr float kGapAside = 0.3f;
constexpr float kRingBox = 0.03f;

// The origin lies on the sheet's underside, so the node can be put straight onto a surface. Print
// and stamp are flat panels 0.5 to 0.8 mm above the paper, each layer at its own height, because
// panels at the same height would flicker through one another.
MeshPtr SheetMesh(uint32_t stamp, std::string name) {
    MeshBuilder b;
    b.Paint(kChalk).Box({0, kSheetThickness / 2, 0}, {kSheet.x, kSheetThickness, kSheet.y});
    b.Paint(kSlate);
    // The lines run from z 0.1 down to 0.1 - 8 × 0.024 = -0.092, well within the page's half
    // length of 0.1485.
    for (int line = 0; line < 9; ++line)
        b.Panel({-0.02f, kSheetThickness + 0.0005f, 0.1f - line * 0.024f}, {0.13f, 0.004f}, kUp);
    // Three nested squares make a frame 7 mm wide, (0.05 - 0.036) / 2, around a solid centre. Each
    // has to lie above the one before, or the larger square would hide the smaller.
    b.Paint(stamp).Panel({0.065f, kSheetThickness + 0.0006f, 0.105f}, {0.05f, 0.05f}, kUp);
    b.Paint(kChalk).Panel({0.065f, kSheetThickness + 0.0007f, 0.105f}, {0.036f, 0.036f}, kUp);
    b.Paint(stamp).Panel({0.065f, kSheetThickness + 0.0008f, 0.105f}, {0.026f, 0.026f}, kUp);
    return b.Build(std::move(name));
}

MeshPtr CigarettesMesh() {
    MeshBuilder b;
    b.Paint(kVermilion).BevelBox({0, 0.045f, 0}, {0.058f, 0.09f, 0.024f}, 0.003f);
    b.Paint(kChalk).Box({0, 0.083f, 0}, {0.06f, 0.016f, 0.026f});
    b.Paint(kGold).Panel({0, 0.05f, -0.0125f}, {0.04f, 0.03f});
    // Two stand proud of the open lid.
    b.Paint(kChalk).Cylinder({-0.012f, 0.08f, 0}, {-0.012f, 0.104f, 0}, 0.0045f, 8);
    // The lid's top is at 0.083 + 0.008 = 0.091, so this one shows 7 mm and the one before it 13
    // mm.
    b.Paint(kGold).Cylinder({0.006f, 0.08f, 0}, {0.006f, 0.098f, 0}, 0.0045f, 8);
    return b.Build("Cigarettes");
}

// The mesh hangs from its origin: the body reaches from y -0.31 to -0.03 and the handle loops up
// to 0.03. A position given for the bag is therefore a point near its top, not the floor beneath
// it.
MeshPtr ToteBagMesh() {
    MeshBuilder b;
    b.Paint(kBlossom).BevelBox({0, -0.17f, 0}, {0.06f, 0.28f, 0.34f}, 0.02f);
    b.Paint(kChalk).Box({0.031f, -0.12f, 0}, {0.002f, 0.08f, 0.16f});
    b.Paint(kVermilion).Disc({0.033f, -0.12f, 0}, 0.025f, kRight, 12);
    b.Paint(kInk).Tube({{0, -0.04f, -0.12f}, {0, 0.03f, -0.06f}, {0, 0.03f, 0.06f}, {0, -0.04f, 0.12f}}, 0.008f);
    return b.Build("RivalBag");
}

MeshPtr WaveformMesh() {
    MeshBuilder b;
    b.Paint(kInk).Glow().Panel({}, {0.4f, 0.22f}, kForward);
    b.Paint(kLeaf);
    for (int bar = 0; bar < 24; ++bar) {
        const float height = 0.02f + 0.15f * Scatter(bar + 40);
        // Bar 0 sits at x -0.184 and bar 23 at 0.184, which centres the row on the screen of width
        // 0.4.
        b.Panel({-0.184f + bar * 0.016f, 0, 0.001f}, {0.01f, height}, kForward);
    }
    b.Paint(kVermilion).Panel({0.04f, 0, 0.002f}, {0.004f, 0.2f}, kForward);
    return b.Build("AudioWaveform");
}

// Each sheet is 1.5 mm thick and lies 2 mm above the last, so they do not cut into one another.
// Turns of 0, 4 and 8 degrees let the lower edges show.
MeshPtr PaperStackMesh() {
    MeshBuilder b;
    for (int n = 0; n < 3; ++n)
        b.Paint(kChalk)
            .Push({0.004f * n, 0.002f * n, -0.003f * n}, {0, n * 4.0f, 0})
            .Box({}, {kSheet.x, 0.0015f, kSheet.y})
            .Pop();
    return b.Build("Copies");
}

/// The filing cabinet's second drawer, left a hand's width open with its folders showing.
MeshPtr AjarDrawerMesh() {
    // These are measured in the cabinet's own space, because the node is later added to it without
    // an offset. The drawer box fills z from kFront, 0.293, to 0.413.
    constexpr float kY = 0.82f, kFront = 0.293f, kOut = 0.12f;
    MeshBuilder b;
    b.Paint(0xB4C4C6).Box({0, kY, kFront + kOut / 2}, {0.42f, 0.26f, kOut});
    b.Paint(0xA3B4B7).Panel({0, kY, kFront + kOut + 0.001f}, {0.44f, 0.28f}, kForward);
    b.Paint(kSlate).Panel({0, kY - 0.03f, kFront + kOut + 0.003f}, {0.16f, 0.03f}, kForward);
    // The folders are centred on the box's top at y 0.95, so about half of their 5 cm height
    // shows. They stand at z 0.323, 0.358 and 0.393, short of the drawer's front.
    for (int folder = 0; folder < 3; ++folder) {
        b.Paint(folder == 1 ? kGold : kPaper)
            .Push({0, kY + 0.13f, kFront + 0.03f + folder * 0.035f}, {-6.0f + folder * 5, 0, 0})
            .Box({}, {0.36f, 0.05f, 0.006f})
            .Pop();
    }
    return b.Build("AjarDrawer");
}

// Makes a top node from world coordinates, which is why callers first pass their offsets through a
// piece of furniture's TransformPoint.
Node& NewProp(SchoolDay& day, std::string_view name, const Vec3& at, const Vec3& euler, MeshPtr mesh) {
    Node& node = day.GetScene().NewNode(name, at, euler);
    node.Add<MeshRenderer>(std::move(mesh)).CullDistance = 20;
    return node;
}

void AddRing(SchoolDay& day) {
    const Node& girl = *day.The<StudentManagerScript>().StudentChan;
    for (const Ref<Node>& accessory : girl.GetInChildren<CosmeticScript>(Search::All)->FemaleAccessories) {
        // The list may hold empty entries, so the null test has to come before the name is read.
        if (!accessory || accessory->Name() != "Ring") continue;
        PromptScript& prompt = AddPrompt(*accessory, {.A = "Take Ring", .Offset = {0, 0.1f, 0}, .Reach = 1.2f});
        // Only her ring on the lunch table can be taken.
        prompt.DisableAtStart = true;
        accessory->Add<RingScript>().Prompt = prompt;
        // The lunch event switches it on with the prompt.
        accessory->Add<BoxCollider>(Vec3(kRingBox)).AsTrigger().SetEnabled(false);
    }
}

void AddRivalBag(SchoolDay& day, SchemesScript& shop) {
    const Node& desk = day.World.Place("RivalDesk");
    // The bag takes its place and its turn from the desk once, here. It is not the desk's child,
    // so moving the desk afterwards would leave it behind.
    Node& bag = NewProp(day, "RivalBag", desk.TransformPoint({0.4f, -0.05f, 0}), desk.EulerAngles(), ToteBagMesh());
    auto& planting = bag.Add<RivalBagScript>();
    planting.Prompt =
        AddPrompt(bag, {.A = "Plant Cigarettes", .B = "Plant Ring", .Offset = {0, 0.15f, 0}, .Reach = 1.4f});
    planting.Schemes = shop;
    day.Link(planting.Clock);
}

void AddRivalDesk(SchoolDay& day, SchemesScript& shop) {
    Node& desk = day.World.Place("RivalDesk");
    auto& planting = desk.Add<RivalDeskScript>();
    planting.Prompt = AddPrompt(desk, {.A = "Plant Answers", .Offset = {0, 0.2f, 0}, .Reach = 1.4f});
    // Only the button is hidden here; the prompt itself stays enabled, unlike those of the ring
    // and the door gap, which start disabled as a whole.
    planting.Prompt->HideButton[kPromptA] = true;
    planting.Schemes = shop;
    day.Link(planting.Clock);
}

// The phone already belongs to the communal locker, so it is only given its renderer and prompt
// here, while the place to return it is a new node. The manager's locker and the locker's phone
// are followed at once and must be set by now.
void AddRivalPhone(SchoolDay& day) {
    Node& changing = day.World.Place("CommunalLocker");
    auto& phone = *day.The<StudentManagerScript>().CommunalLocker->RivalPhone;
    phone.MyRenderer = phone.GetNode().GetInChildren<Renderer>(Search::All);
    phone.Prompt = AddPrompt(phone.GetNode(), {.A = "Take Phone", .Offset = {0.1f, 0, 0}, .Reach = 2});

    // At the locker's foot, as if it had slipped off the shelf.
    Node& spot = day.GetScene().NewNode("StolenPhoneSpot", changing.TransformPoint({0.35f, 0.012f, 0.45f}),
                                        changing.EulerAngles() + Vec3(0, 25, 90));
    auto& back = spot.Add<StolenPhoneSpotScript>();
    back.Prompt = AddPrompt(spot, {.A = "Return Phone", .Offset = {0, 0.2f, 0}, .Reach = 1.4f});
    back.Prompt->DisableAtStart = true;
    back.RivalPhone = phone.GetNode();
}

/// At a piece of furniture whose front faces +z, searched from 70 cm before it.
RummageSpotScript& AddRummageSpot(SchoolDay& day, int id, const Node& furniture) {
    Node& spot = day.GetScene().NewNode(fmt::format("RummageSpot {}", id), furniture.TransformPoint({0, 1, 0.2f}));
    spot.Add<AudioSource>("rummage_rustle").At(2, 15).Loop = true;
    auto& rummage = spot.Add<RummageSpotScript>();
    rummage.ID = id;
    rummage.Prompt = AddPrompt(spot, {.A = "Rummage", .Offset = {0, 0.2f, 0}, .Reach = 1.6f});
    // Stands 0.7 in front of the furniture and is turned by 180 degrees, so whoever takes up this
    // place faces what is searched.
    rummage.Target = day.GetScene().NewNode(fmt::format("RummageTarget {}", id), furniture.TransformPoint({0, 0, 0.7f}),
                                            furniture.EulerAngles() + Vec3(0, 180, 0));
    // AddSenses gives the rig its alarm disc, and it runs after these props are built, so the
    // reference can be copied only at the day's end.
    day.Later([&day, &rummage] { rummage.AlarmDisc = Facet<ZelvireRig>(day.The<ZelvireScript>()).AlarmDisc; });
    day.Link(rummage.Zelvire, rummage.Clock);
    return rummage;
}

/// The faculty room's answer sheet, the archive's door gap and the first rummaging spot step through together.
void AddExamProps(SchoolDay& day, SchemesScript& shop) {
    // The list must reach index 21 and that desk must have a child named Paper, since both are
    // followed straight away.
    const Node& teacher_desk = *day.World.FacultyDesks[21];
    const Node& paper = *teacher_desk.Find("Paper");
    // One mesh serves the sheet on the desk, the script's OriginalMesh and the sheet at the door,
    // so the three look alike.
    const MeshPtr sheet_mesh = SheetMesh(kVermilion, "AnswerSheet");
    Node& sheet = NewProp(day, "AnswerSheet", paper.TransformPoint({0.3f, 0.001f, 0}),
                          teacher_desk.EulerAngles() + Vec3(0, 8, 0), sheet_mesh);
    auto& answers = sheet.Add<AnswerSheetScript>();
    answers.Prompt = AddPrompt(sheet, {.A = "Take Answer Sheet", .Offset = {0, 0.15f, 0}, .Reach = 1.5f});
    answers.MyMesh = sheet.Get<MeshRenderer>();
    answers.OriginalMesh = sheet_mesh;
    answers.Schemes = shop;
    day.Link(answers.Clock);

    const SchoolDoor& archive = day.World.Door("Archive", 1);
    const Node& doorway = *archive.Root;
    // Its +z leads under the door into the room.
    const Vec3 inward = Flat(day.World.Room("Archive", 1).Root->Position() - doorway.Position());
    // Towards the leaf's latch side, so that its buttons stand apart from the door's own.
    Node& gap = day.GetScene().NewNode("DoorGap", doorway.Position(), {0, YawOf(inward), 0});
    gap.Translate({kGapAside, 0, 0});
    gap.Add<AudioSource>("door_gap_slide").At(1, 12);
    auto& slot = gap.Add<DoorGapScript>();
    slot.Prompt = AddPrompt(gap, {.A = "Slide Answer Sheet", .Offset = {0, 0.35f, -0.3f}, .Reach = 1.5f});
    slot.Prompt->DisableAtStart = true;
    // Lifts the papers 1 mm above the gap's own level. The copies get 2 mm more, since their
    // lowest sheet is centred on its node and reaches 0.75 mm below it.
    const Vec3 flat(0, 0.001f, 0);
    Node& slid_in = gap.AddChild("SheetSlidIn", flat + Vec3(0, 0, -0.2f));
    slid_in.Add<MeshRenderer>(sheet_mesh);
    Node& copies = gap.AddChild("Copies", flat + Vec3(0.08f, 0.002f, 0.26f), {0, 20, 0});
    copies.Add<MeshRenderer>(PaperStackMesh());
    // Entry 0 stays empty, so index 1 is the single sheet and index 2 the copies.
    slot.Papers = {nullptr, slid_in, copies};
    slot.Schemes = shop;
    answers.DoorGap = slot;

    RummageSpotScript& drawers =
        AddRummageSpot(day, RummageSpotScript::kAnswerSheetSpot, day.World.Place("FacultyCabinet"));
    // Only this spot has its Phase set and a door gap to refer to; those made in
    // AddOtherRummageSpots get just the schemes script.
    drawers.Phase = 1;
    day.World.Place("FacultyCabinet").AddChild("AjarDrawer").Add<MeshRenderer>(AjarDrawerMesh()).CullDistance = 20;
    drawers.DoorGap = slot;
    drawers.Schemes = shop;
    // Closes the loop: the gap and the spot each refer to the other, so both must exist before
    // either is fully wired.
    slot.RummageSpot = drawers;
}

void AddOtherRummageSpots(SchoolDay& day, SchemesScript& shop) {
    // The id is raised before each use, so the cartons get the one after the answer sheet's and
    // the shelves the next. Reordering the list would swap their ids.
    int id = RummageSpotScript::kAnswerSheetSpot;
    for (const char* furniture : {"StorageCartons", "CaretakerShelves"})
        AddRummageSpot(day, ++id, day.World.Place(furniture)).Schemes = shop;
}

void AddMythTree(SchoolDay& day) {
    Node& tree = day.World.Place("MythTree");
    tree.Add<AudioSource>("myth_tree_whisper").At(3, 15);
    auto& whisper = tree.Add<MythTreeScript>();
    whisper.Zelvire = Facet<Behaviour>(day.The<ZelvireScript>()).GetNode();
    // The label is read from the subtitle script only when the day finishes, so that script may be
    // built after the tree.
    day.Later([&day, &whisper] { whisper.EventSubtitle = day.The<SubtitleScript>().EventSubtitle; });
    day.Link(whisper.Jukebox);
}

void AddAudioSoftware(SchoolDay& day) {
    Node& computer = day.World.Place("AudioComputer");
    Node& chair = day.World.Place("AudioChair");
    computer.Add<AudioSource>("audio_editing").At(1, 10);
    auto& editing = computer.Add<AudioSoftwareScript>();
    editing.Prompt = AddPrompt(computer, {.A = "Edit Recording", .Offset = {0, 0.5f, 0}, .Reach = 1.5f});
    editing.ChairCollider = chair.GetInChildren<Collider>(Search::All);
    editing.Screen = computer.AddChild("EditingScreen", {0, 0.3f, 0.05f});
    editing.Screen->Add<MeshRenderer>(WaveformMesh());
    // The waveform stays out of sight until something activates this node through the script's
    // reference.
    editing.Screen->SetActive(false);
    editing.SitSpot = chair.AddChild("SitSpot");
    day.Link(editing.Zelvire);
    day.Later([&day, &editing] { editing.EventSubtitle = day.The<SubtitleScript>().EventSubtitle; });
}

}  // namespace

Node& NewCigarettes(Scene& scene) {
    Node& pack = scene.NewTemplate("Cigarettes");
    pack.Add<MeshRenderer>(CigarettesMesh()).CastShadows = false;
    // The mesh has to be on the pack already, because the loose parts are fitted to the model's
    // bounds.
    const LooseParts parts = AddLooseParts(pack, ModelBounds(pack), {.A = "Pick Up Cigarettes"}, "drop_soft");
    // Its copies fall from the broker's window.
    parts.Body.SetKinematic(false);
    pack.Add<CigsScript>().Prompt = parts.Prompt;
    return pack;
}

void AddSchemeProps(SchoolDay& day) {
    SchemesScript& shop = day.The<SchemesScript>();
    AddRing(day);
    AddRivalBag(day, shop);
    AddRivalDesk(day, shop);
    AddRivalPhone(day);
    AddExamProps(day, shop);
    AddOtherRummageSpots(day, shop);
    AddMythTree(day);
    AddAudioSoftware(day);
}

}  // namespace zv
