// Learning what students think and say without being told: walking the rival past her interests, the microphone for
// listening in on a talk, and notes left in lockers.

#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/player/prompt.h"
#include "content/props/paints.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_handset.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/manager/student_manager_script.h"
#include "school/props/kitten_script.h"
#include "school/student/student_ids.h"
#include "school/time/clock_script.h"
#include "social/listening/interest_manager_script.h"
#include "social/listening/note_locker_script.h"
#include "social/listening/note_window_script.h"
#include "social/listening/spy_script.h"

namespace zv {
namespace {

using namespace paint;
// Shared by the microphone and the paper ball; the flat note does without the outline.
const Material kInked{.Shader = Shader::ToonOutline};

// The microphone: a grip with the barrel along +z.
MeshPtr MicrophoneMesh() {
    MeshBuilder b;
    // The barrel runs from 0.02 behind the origin to 0.3 in front, and the thicker tip ends at
    // 0.36, so the origin lies at the grip, where the hand holds it.
    b.Use(kInked).Paint(kSlate).Cylinder({0, 0, -0.02f}, {0, 0, 0.3f}, 0.018f, 10);
    b.Paint(kInk).Cylinder({0, 0, 0.3f}, {0, 0, 0.36f}, 0.024f, 10);
    // In her grip the handle hangs below the barrel.
    b.Paint(kInk).Box({0, 0.05f, 0.02f}, {0.025f, 0.1f, 0.03f});
    // On the side away from the handle, with its middle just outside the barrel's radius of 0.018,
    // so it stands out from the surface.
    b.Paint(kVermilion).Sphere({0, -0.02f, 0.05f}, 0.007f, 6);
    return b.Build("Directional Mic");
}

// With the scale the reader's hand gives it, ten by twenty centimetres.
MeshPtr NoteMesh() {
    MeshBuilder b;
    // Two panels back to back, one facing each way, so the sheet can be seen from both sides.
    b.Paint(kPaper).Panel({}, {1, 1}, kForward).Panel({}, {1, 1}, -kForward);
    // Four strips of writing, 0.18 apart and lifted 0.01 off the front; level with the paper, they
    // would flicker against it.
    b.Paint(kBlossom).Row(4, {0, -0.18f, 0}, [&] { b.Panel({0, 0.3f, 0.01f}, {0.7f, 0.04f}, kForward); });
    return b.Build("Note");
}

MeshPtr BallMesh() {
    MeshBuilder b;
    b.Use(kInked).Paint(kPaper).Ellipsoid({}, {0.035f, 0.03f, 0.033f}, 7);
    return b.Build("Crumpled Note");
}

// Makes two microphones: a hidden one in Zelvire's hand, and one lying in the lab with the script
// and prompt for picking it up.
void AddMicrophone(SchoolDay& day, ZelvireScript& zelvire) {
    // Hung on the rig's item parent so that it moves with her hand, and inactive until it is
    // switched on through the handset's reference.
    Node& held = Facet<ZelvireRig>(zelvire).ItemParent->AddChild("Microphone").SetActive(false);
    held.Add<MeshRenderer>(MicrophoneMesh());
    Facet<ZelvireHandset>(zelvire).Microphone = held;

    // Left on a desk of the computer lab, beside the first gaming computer.
    const Node& computer = day.World.Place("GamingComputer", 0);
    Node& lying = day.GetScene().NewNode("DirectionalMic");
    // Left and forward are the computer's own directions, so the spot follows if the computer is
    // moved or turned; the lift of 0.03 is along the room's up.
    lying.SetPosition(computer.Position() - computer.Right() * 0.4f + computer.Forward() * 0.12f + kUp * 0.03f);
    // Read from the right: a roll of 90 lays it on its side, a yaw of 90 turns it across, and the
    // computer's rotation then fits it to the desk. Swapping the factors would leave it at another
    // angle.
    lying.SetRotation(computer.Rotation() * Euler(0, 90, 0) * Euler(0, 0, 90));
    lying.Add<MeshRenderer>(MicrophoneMesh());
    auto& mic = lying.Add<DirectionalMicScript>();
    // On its side, so its own x is the room's up.
    mic.Prompt = AddPrompt(lying, {.A = "Pick Up", .Offset = {0.25f, 0, 0}, .Reach = 1.5f});
}

}  // namespace

void AddSpying(SchoolDay& day) {
    ZelvireScript& zelvire = day.The<ZelvireScript>();
    AddMicrophone(day, zelvire);
}

// Gives the manager a place for each interest: the roots of two club rooms, a point among the
// gaming computers, and the kitten.
void AddInterests(SchoolDay& day) {
    auto& interests = day.Add<InterestManagerScript>("InterestManager");
    // Shares the interest manager's node, so the two are found and switched together.
    interests.GetNode().Add<TopicManagerScript>();
    interests.OccultClub = day.World.Room("Occult Club").Root;
    interests.MartialArts = day.World.Room("Martial Arts Club").Root;
    // Between the fourth and fifth of the gaming computers.
    const Vec3 games =
        (day.World.Place("GamingComputer", 3).Position() + day.World.Place("GamingComputer", 4).Position()) / 2.0f;
    interests.VideoGames = day.GetScene().NewNode("VideoGames").SetPosition(games);
    // Waits because the kitten may be added after this. What [&] catches here are references to
    // the day and to the script on its node, both of which outlive the function.
    day.Later([&] { interests.Kitten = day.The<KittenScript>().GetNode(); });
    day.Link(interests.StudentManager, interests.Zelvire);
}

}  // namespace zv

namespace zv {
namespace {

// The tenth is the one she must overhear first; only it brings the reader.
const char* const kSubjects[] = {
    "I found something of yours in the library.",
    "Can we talk about the class project?",
    "I have a question about the homework.",
    "Somebody has been spreading rumours about you.",
    "I owe you an apology.",
    "I'd like your advice about something.",
    "There's a small present waiting for you.",
    "I want to join your club.",
    "Your friends are worried about you.",
    "I know what is going on at home. I want to help.",
};
const char* const kTimes[] = {"7:15 AM", "7:30 AM", "7:45 AM", "8:00 AM", "8:15 AM",
                              "3:30 PM", "4:00 PM", "4:30 PM", "5:00 PM", "5:30 PM"};
// The same ten times as numbers, 7:15 AM as 7.25 and 3:30 PM as 15.5. Entry n must match entry n
// of kTimes, or a note would show one hour and mean another.
constexpr float kHours[] = {7.25f, 7.5f, 7.75f, 8, 8.25f, 15.5f, 16, 16.5f, 17, 17.5f};
const char* const kSlotCaptions[] = {"Choose a subject...", "Choose a place...", "Choose a time..."};
const char* const kSlotNames[] = {"About", "Where", "When"};

constexpr float kSheetX = -250, kListX = 340;
// Shrinks the list's card of 600 by 1040 to about 444 by 770.
constexpr float kListFit = 0.74f;
// The three slots come out at 150, 10 and -130.
constexpr float kFirstRow = 150, kRowStep = -140;

// Builds the note sheet with its three slots and, beside it, the list that a slot's choices are
// shown in. The choices go into the script's arrays behind a filler, so slots and choices count
// from 1. The returned reference is to the script on the window's node.
NoteWindowScript& AddNoteWindow(SchoolDay& day) {
    Interface& screen = InterfaceOf(day.GetScene());
    const Ui root = screen.Windows.Group("NoteWindow");
    auto& window = root->Add<NoteWindowScript>();
    window.InputManager = screen.InputManager;
    window.PromptBar = screen.PromptBar;

    const Ui sheet = root.Group("Sheet", {kSheetX, 0});
    sheet.Card({}, {740, 600});
    sheet.Ribbon("A Note", {0, 290}, 320, palette::kVermilion);
    sheet.Text("Whoever reads it may come.", {0, -255}, text::kSmall.Wrapped(640));
    window.SlotHighlights = {nullptr};
    window.SlotLabels = {nullptr};
    window.OriginalText = {""};
    // Slot names and captions are tables of three, so kSlots cannot grow past 3 without more
    // entries there.
    for (int slot = 0; slot < NoteWindowScript::kSlots; ++slot) {
        const float y = kFirstRow + kRowStep * static_cast<float>(slot);
        window.SlotHighlights.Add(sheet.Patch({0, y}, {660, 130}, palette::kGold));
        sheet.Text(kSlotNames[slot], {-300, y + 38}, text::kSmall.Left());
        sheet.Rule({0, y - 58}, 620);
        window.SlotLabels.Add(sheet.Text(kSlotCaptions[slot], {0, y - 16}, text::kEntry.Wrapped(600, 84)));
        // Leaves one empty text for each slot behind the filler, so the array can be indexed like
        // the labels.
        window.OriginalText.Add("");
    }

    const Ui list = root.Group("SubMenu", {kListX, 0});
    window.SubMenu = list.GetNode();
    const Ui fit = list.Group("Fit");
    // The scale sits on an inner group, so the outer SubMenu node that the script holds keeps a
    // scale of its own.
    fit->SetLocalScale(kListFit);
    fit.Card({}, {600, 1040});
    window.SubHighlight = fit.Cursor({0, 450}, {560, 92});
    window.SubLabels = {nullptr};
    // Rows are 100 apart: choice 1 is at 550 - 100 = 450, where the cursor is first placed, and
    // choice 10 at -450. The labels start empty.
    for (int choice = 1; choice <= NoteWindowScript::kChoices; ++choice) {
        window.SubLabels.Add(fit.Text("", {0, choice * -100.0f + 550}, text::kBody.Wrapped(540)));
    }

    window.Subjects = {""};
    window.Times = {""};
    // The filler is a 0 where the texts have an empty string; without it the hours would run one
    // place ahead of the times.
    window.Hours = {0};
    for (const char* subject : kSubjects) window.Subjects.Add(subject);
    for (const char* time : kTimes) window.Times.Add(time);
    for (const float hour : kHours) window.Hours.Add(hour);
    // Taken as the world lists them, with no filler added here. AddNotes does the same with the
    // spots themselves, so a name and its spot keep the same index.
    window.Locations = day.World.MeetSpotNames;
    day.Link(window.Zelvire, window.Clock);
    return window;
}

Node& NoteTemplate(Scene& scene) {
    Node& note = scene.NewTemplate("Note");
    note.Add<MeshRenderer>(NoteMesh());
    return note;
}

// Unlike the note, the ball carries a collider and a rigidbody, so that copies of it can fall and
// bounce off things.
Node& BallTemplate(Scene& scene) {
    Node& ball = scene.NewTemplate("Ball");
    ball.Add<MeshRenderer>(BallMesh());
    // A plain sphere for a slightly uneven ball: 0.032 lies between its smallest and largest
    // measure, 0.03 and 0.035.
    ball.Add<SphereCollider>(0.032f);
    ball.Add<Rigidbody>();
    return ball;
}

}  // namespace

// Sets up the leaving of notes at a single locker. The window is built first, because the locker's
// script keeps a reference to it.
void AddNotes(SchoolDay& day) {
    NoteWindowScript& window = AddNoteWindow(day);
    const ShoeLocker& locker = day.World.ShoeLockers[kVivedaID];
    // A child of the locker, so the prompt's offset below is measured from the locker and moves
    // with it.
    Node& spot = locker.Root->AddChild("NoteLocker");
    auto& notes = spot.Add<NoteLockerScript>();
    // The same ID picked the locker above; the two must change together, or the note would lie in
    // one student's locker and count as another's.
    notes.LockerOwner = kVivedaID;
    notes.NoteWindow = window;
    notes.PromptBar = InterfaceOf(day.GetScene()).PromptBar;
    notes.Locker = locker.Root;
    // The height comes from the locker's own hinge, so the prompt sits level with the door at
    // whatever height that locker has.
    notes.Prompt =
        AddPrompt(spot, {.A = "Leave Note", .Offset = {0, locker.Hinge->LocalPosition().y, 0.15f}, .Reach = 1.2f});
    // Note and ball are templates for the script to copy, not objects already lying in the locker.
    notes.Note = NoteTemplate(day.GetScene());
    notes.Ball = BallTemplate(day.GetScene());
    notes.MeetSpots = day.World.MeetSpots.List;
    day.Link(notes.StudentManager, notes.Zelvire);
}

}  // namespace zv
