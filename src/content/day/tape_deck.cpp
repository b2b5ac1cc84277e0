/*
 * Builds the tape player for the broadcasting room's table and the on-screen menu for choosing a
 * tape, then joins the two. AddTapeDeck is the way in: it builds the deck with its own camera
 * first, because the menu is handed that camera. As the menu is built, the tape text is turned
 * into recordings and subtitle cues, held in lists indexed by tape ID. Links to scripts elsewhere
 * in the day are filled in later.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/day/tape_recordings.h"
#include "content/player/prompt.h"
#include "content/props/furniture.h"
#include "content/props/paints.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/storage/assets.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_parent_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/audio/jukebox_script.h"
#include "school/props/tape_player_menu_script.h"
#include "school/props/tape_player_script.h"
#include "social/listening/note_window_script.h"

namespace zv {
namespace {

using namespace paint;

constexpr std::string_view kTapeFile = "text/tapes.txt";

// The deck, in metres from the middle of its foot; its keys face +z, so its +x is on the left of whoever uses it.
constexpr float kDeckTop = 0.085f;
const Vec3 kDeckSize{0.36f, kDeckTop, 0.24f};
const Vec3 kWell{0.055f, kDeckTop, -0.035f};
const Vec2 kWellSize{0.135f, 0.09f};
const Vec3 kSpeaker{-0.105f, kDeckTop, -0.02f};
constexpr float kKeyWidth = 0.044f, kKeyLength = 0.05f, kKeyHeight = 0.014f, kKeyGap = 0.006f;
constexpr float kKeyBack = 0.055f;
/// The cassette, which lies in the well; its reels are the deck's spools.
const Vec3 kCassetteSize{0.1f, 0.012f, 0.064f};
constexpr float kReelApart = 0.021f, kReelRadius = 0.0165f, kHubRadius = 0.0075f;

// The camera looks down on the deck, with its keys at the bottom of the picture. The deck lies sideways on the
// broadcasting room's table, so that the camera's shift as the list comes in moves the deck clear of the list.
constexpr float kCameraYaw = 90, kCameraPitch = 80, kCameraHeight = 0.5f, kCameraFieldOfView = 42;
constexpr float kDeckYaw = kCameraYaw + 180;
const Vec3 kCameraStart{-26.15f, 0, 5.35f};

constexpr float kSubtitleWidth = 1300;

// The order indexes kKeyNames and places the keys from the user's left to right, and kKeys is the
// count. A new key goes before kKeys with its name in the same position; the groove's width in
// DeckMesh and the 1.5 in BuildDeck also assume four keys.
enum Key { kRewind, kPlay, kFastForward, kEject, kKeys };
constexpr const char* kKeyNames[] = {"RWButton", "PlayButton", "FFButton", "EjectButton"};

// Flat markings that overlap lie at slightly different heights, such as 0.0015 above the top for
// the paper, 0.0018 for the key groove and 0.002 for the well's border. At one height they would
// flicker through each other.
MeshPtr DeckMesh() {
    MeshBuilder b;
    b.Paint(kWood).BevelBox({0, kDeckTop / 2, 0}, kDeckSize, 0.012f);
    b.Paint(kPaper).Panel({0, kDeckTop + 0.0015f, -0.02f}, {0.33f, 0.16f}, kUp);
    // The well, and the two spindles that the cassette sits on.
    b.Paint(kInk).Panel(kWell + Vec3(0, 0.002f, 0), kWellSize + 0.012f, kUp);
    b.Paint(0x3A3F55).Panel(kWell + Vec3(0, 0.0025f, 0), kWellSize, kUp);
    // A speaker behind a grille of rings, and two knobs.
    b.Paint(kInk).Disc(kSpeaker + Vec3(0, 0.002f, 0), 0.055f, kUp, 24);
    for (int ring = 0; ring < 4; ++ring) {
        b.Paint(ring % 2 == 0 ? kTeal : kInk)
            .Disc(kSpeaker + Vec3(0, 0.0025f + ring * 0.0004f, 0), 0.048f - ring * 0.011f, kUp, 24);
    }
    for (const float x : {-0.075f, -0.135f}) {
        b.Paint(kGold).Cylinder({x, kDeckTop, 0.06f}, {x, kDeckTop + 0.014f, 0.06f}, 0.011f, 12);
        b.Paint(kInk).Box({x, kDeckTop + 0.0145f, 0.066f}, {0.003f, 0.002f, 0.009f});
    }
    // A strip of counter digits and a red lamp.
    b.Paint(kInk).Panel({0.055f, kDeckTop + 0.002f, 0.035f}, {0.09f, 0.022f}, kUp);
    b.Paint(kGold).Row(3, {0.024f, 0, 0}, [&] {
        b.Panel({0.031f, kDeckTop + 0.0025f, 0.035f}, {0.014f, 0.015f}, kUp);
    });
    b.Paint(kVermilion).Glow().Disc({-0.01f, kDeckTop + 0.0025f, 0.035f}, 0.005f, kUp, 10);
    b.Glow(0);
    // The groove the keys sit in, and feet.
    b.Paint(kInk).Panel({0.055f, kDeckTop + 0.0018f, kKeyBack + kKeyLength / 2},
                        {4 * (kKeyWidth + kKeyGap) + 0.008f, kKeyLength + 0.008f}, kUp);
    b.Paint(kInk).MirrorX([&] { b.MirrorZ([&] { b.Box({0.15f, -0.002f, 0.095f}, {0.03f, 0.006f, 0.03f}); }); });
    return b.Build("TapeDeck");
}

// The mesh's origin is the bottom of the key's back edge and the body reaches forward from it, so
// BuildDeck places the key at kKeyBack, and turning its node tips it about that edge.
MeshPtr KeyMesh(Key key) {
    MeshBuilder b;
    b.Paint(key == kPlay    ? kTeal
            : key == kEject ? kVermilion
                            : kChalk)
        .BevelBox({0, kKeyHeight / 2, kKeyLength / 2}, {kKeyWidth, kKeyHeight, kKeyLength}, 0.003f);
    const float y = kKeyHeight + 0.0006f, z = kKeyLength * 0.55f, s = 0.008f;
    const Color mark = key == kPlay || key == kEject ? Color::Hex(kPaper) : Color::Hex(kInk);
    b.Paint(mark);
    // Arrows drawn on the key tops, pointing as the key works.
    const auto arrow = [&](float x, float direction) {
        // A direction of -1 mirrors the triangle and so reverses its winding. Drawing both
        // windings leaves one facing up either way. +1 points along +x, the user's left, which is
        // why rewind uses it.
        b.Triangle({x + direction * s, y, z}, {x - direction * s, y, z - s}, {x - direction * s, y, z + s});
        b.Triangle({x + direction * s, y, z}, {x - direction * s, y, z + s}, {x - direction * s, y, z - s});
    };
    switch (key) {
        case kRewind:
            arrow(-0.008f, 1), arrow(0.008f, 1);
            break;
        case kPlay:
            arrow(0, -1);
            break;
        case kFastForward:
            arrow(-0.008f, -1), arrow(0.008f, -1);
            break;
        default:
            b.Panel({0, y, z + 0.011f}, {0.018f, 0.004f}, kUp);
            b.Triangle({0, y, z - 0.009f}, {-0.01f, y, z + 0.005f}, {0.01f, y, z + 0.005f});
            b.Triangle({0, y, z - 0.009f}, {0.01f, y, z + 0.005f}, {-0.01f, y, z + 0.005f});
            break;
    }
    return b.Build(kKeyNames[key]);
}

MeshPtr CassetteMesh() {
    MeshBuilder b;
    b.Paint(kInk).BevelBox({0, kCassetteSize.y / 2, 0}, kCassetteSize, 0.003f);
    b.Paint(kPaper).Panel({0, kCassetteSize.y + 0.0005f, 0}, {0.092f, 0.056f}, kUp);
    b.Paint(kTeal).Panel({0, kCassetteSize.y + 0.0008f, -0.022f}, {0.092f, 0.01f}, kUp);
    // The window over the reels.
    b.Paint(0x3A3F55).Panel({0, kCassetteSize.y + 0.001f, 0.004f}, {0.066f, 0.03f}, kUp);
    return b.Build("Cassette");
}

/// The basement tapes' own label colour, laid over the other's strip.
MeshPtr BasementLabelMesh() {
    MeshBuilder b;
    // Matches the teal strip in size and place but lies 0.0001 m higher, so switching this node on
    // hides the strip without a second cassette mesh.
    b.Paint(kVermilion).Panel({0, kCassetteSize.y + 0.0009f, -0.022f}, {0.092f, 0.01f}, kUp);
    return b.Build("BasementLabel");
}

MeshPtr ReelMesh() {
    MeshBuilder b;
    b.Paint(kDarkWood).Disc({0, 0.0002f, 0}, kReelRadius, kUp, 20);
    b.Paint(kChalk).Disc({0, 0.0006f, 0}, kHubRadius, kUp, 14);
    b.Paint(kInk).Disc({0, 0.001f, 0}, 0.0028f, kUp, 10);
    // Teeth, so that the turning shows.
    b.Paint(kInk).Radial(3, [&] { b.Box({0, 0.001f, 0.005f}, {0.0018f, 0.0008f, 0.003f}); });
    return b.Build("Reel");
}

// Turns a tape's lines into two lists that run in step, times and texts. Lines at 2 and 5 seconds
// give the times 0, 2 and 5. A worn tape gets empty lists, while RecordingOf ignores Subtitled and
// still gives it voices.
TapeCues CuesOf(const TapeRecording& tape) {
    TapeCues cues;
    if (!tape.Subtitled) return cues;
    // Winding back to the start clears what was said.
    cues.Times.Add(0);
    cues.Texts.Add("");
    for (size_t line = 0; line < tape.Texts.size(); ++line) {
        cues.Times.Add(tape.Times[line]);
        cues.Texts.Add(tape.Texts[line]);
    }
    return cues;
}

// The timed lines point into tape.Texts through c_str, so the tape has to stay alive and unchanged
// while Talk reads them.
AudioClip RecordingOf(const TapeRecording& tape) {
    std::vector<TimedLine> lines;
    for (size_t line = 0; line < tape.Texts.size(); ++line)
        lines.push_back({tape.Voices[line], tape.Times[line], tape.Texts[line].c_str()});
    return Talk(lines, tape.Seconds);
}

// Fills both shelves, and throws if the text names a tape outside 1 to TotalTapes or leaves one
// without a recording. If an ID appears twice on a shelf, the later entry replaces the earlier.
void LoadTapes(TapePlayerMenuScript& menu) {
    const int tapes = menu.TotalTapes;
    // One slot more than there are tapes, since IDs count from 1 and index the lists directly.
    // Slot 0 is never filled, and the check at the end starts from 1.
    for (auto* shelf : {&menu.Recordings, &menu.BasementRecordings}) shelf->Resize(tapes + 1);
    for (auto* shelf : {&menu.Cues, &menu.BasementCues}) shelf->Resize(tapes + 1);
    Assets::Use(kTapeFile, [&](std::string_view text) {
        for (const TapeRecording& tape : ReadTapeRecordings(text)) {
            if (tape.ID < 1 || tape.ID > tapes) throw Error("there is no tape {}", tape.ID);
            const bool mysterious = tape.Shelf == TapePlayerMenuScript::kMysterious;
            (mysterious ? menu.Recordings : menu.BasementRecordings)[tape.ID] = RecordingOf(tape);
            (mysterious ? menu.Cues : menu.BasementCues)[tape.ID] = CuesOf(tape);
        }
    });
    for (auto* shelf : {&menu.Recordings, &menu.BasementRecordings}) {
        for (int tape = 1; tape <= tapes; ++tape) {
            if (!(*shelf)[tape]) throw Error("{} has no recording for tape {}", kTapeFile, tape);
        }
    }
}

// The spot supplies only the height. The deck's x and z follow from kCameraStart, so moving the
// spot sideways changes nothing here, while moving the camera takes the deck along.
TapePlayerScript& BuildDeck(SchoolDay& day, Node& spot) {
    // Right under the middle of the camera's picture.
    const float ahead = kCameraHeight / std::tan(glm::radians(kCameraPitch));
    const Vec3 middle = kCameraStart + Euler(0, kCameraYaw, 0) * kForward * ahead;
    Node& deck = day.GetScene().NewNode("TapePlayer", {middle.x, spot.Position().y, middle.z}, Vec3(0, kDeckYaw, 0));
    deck.Add<MeshRenderer>(DeckMesh()).CullDistance = 15;
    deck.Add<BoxCollider>(Vec3(0, kDeckTop / 2, 0), kDeckSize);
    auto& player = deck.Add<TapePlayerScript>();
    deck.Add<Animation>().AlwaysAnimate = false;

    const MeshPtr reel = ReelMesh();
    Node& cassette = deck.AddChild("Cassette", kWell + Vec3(0, 0.0025f, 0));
    cassette.Add<MeshRenderer>(CassetteMesh());
    for (const float x : {-kReelApart, kReelApart}) {
        Node& roll = cassette.AddChild("Roll", {x, kCassetteSize.y + 0.0012f, 0.004f});
        roll.Add<MeshRenderer>(reel);
        player.Rolls.Add(roll);
    }
    player.Tape = cassette;
    Node& basement_label = cassette.AddChild("BasementLabel");
    basement_label.Add<MeshRenderer>(BasementLabelMesh());
    basement_label.SetActive(false);
    player.BasementLabel = basement_label;

    for (int key = 0; key < kKeys; ++key) {
        // Key centres are 0.05 m apart around x = 0.055, the well's centre. As +x is the user's
        // left, x falls as the key number rises: rewind 0.13, play 0.08, fast forward 0.03, eject
        // -0.02.
        const float x = 0.055f + (1.5f - static_cast<float>(key)) * (kKeyWidth + kKeyGap);
        Node& button = deck.AddChild(kKeyNames[key], {x, kDeckTop, kKeyBack});
        button.Add<MeshRenderer>(KeyMesh(static_cast<Key>(key)));
    }
    // Found by name among the children just made, so this has to follow the loop and use the same
    // names.
    player.RWButton = *deck.Find(kKeyNames[kRewind]);
    player.FFButton = *deck.Find(kKeyNames[kFastForward]);

    Node& lens = day.GetScene().NewNode("TapePlayerCamera",
                                        {kCameraStart.x, spot.Position().y + kDeckTop + kCameraHeight, kCameraStart.z},
                                        Vec3(kCameraPitch, kCameraYaw, 0));
    Camera& camera = lens.Add<Camera>();
    camera.Depth = 1;
    camera.FieldOfView = kCameraFieldOfView;
    camera.NearClip = 0.05f;
    // Starts disabled, so that building the deck does not bring up its close view.
    camera.SetEnabled(false);
    player.TapePlayerCamera = camera;
    player.Prompt = AddPrompt(deck, {.A = "Listen to Tapes", .Offset = {0, 0.25f, 0}, .Reach = 1.6f});
    return player;
}

/// The shelf of tapes down the left of the screen, the counter across the top, and the subtitle.
TapePlayerMenuScript& BuildMenu(SchoolDay& day) {
    const Interface& screen = InterfaceOf(day.GetScene());
    const Ui root = screen.Windows.Group("TapePlayerMenu");
    auto& menu = root->Add<TapePlayerMenuScript>();
    menu.MyAudio = root->Add<AudioSource>();
    menu.InputManager = screen.InputManager;
    menu.PromptBar = screen.PromptBar;

    const Ui list = root.Anchored(Edge::Left).Group("List");
    const Ui shelf = list.Group("Shelf", {400, 0});
    shelf.Card({0, 0}, {700, 980});
    menu.HeaderLabel = shelf.Ribbon("Mysterious Tapes", {0, 470}, 460);
    const Ui rows = shelf.Group("Rows");
    menu.Highlight = rows.Cursor({0, 440 - 80}, {620, 70});
    // The empty first entry stands for slot 0 and keeps both lists indexed by tape ID, like the
    // recordings.
    menu.TapeLabels = {nullptr};
    menu.NewIcons = {nullptr};
    for (int tape = 1; tape <= menu.TotalTapes; ++tape) {
        // Rows are 80 apart: tape 1 at 360, tape 2 at 280, tape 3 at 200. The highlight above
        // starts on tape 1's row with the same numbers, so the two have to change together.
        const float y = 440 - 80.0f * static_cast<float>(tape);
        rows.Sprite("Cassette", {-255, y}, {66, 44});
        menu.TapeLabels.Add(rows.Text("?????", {-200, y}, text::kEntry.Sized(34).Left()));
        const Ui mark = rows.Group("New", {230, y});
        mark.Patch({}, {84, 40}, palette::kVermilion);
        mark.Text("NEW", {}, text::kLight.Sized(24));
        menu.NewIcons.Add(mark.GetNode());
    }
    menu.List = list.GetNode();

    const Ui bar = root.Anchored(Edge::Top).Group("TimeBar");
    const Ui plate = bar.Group("Plate", {0, -52});
    plate.DarkCard({}, {900, 90});
    menu.Bar = plate.Bar({-110, 0}, {560, 34}, palette::kGold);
    menu.Label = plate.Text("00:00 / 00:00", {300, 0}, text::kDigits.Colored(palette::kPaper).Sized(40));
    menu.TimeBar = bar.GetNode();

    menu.Subtitle = root.ClearOfTouch(kSubtitleWidth).Group("Subtitles", {0, -440}).Text("", {}, text::kSubtitle);
    menu.TapeStop = "tape_stop";
    LoadTapes(menu);
    return menu;
}

}  // namespace

void AddTapeDeck(SchoolDay& day) {
    TapePlayerScript& player = BuildDeck(day, day.World.Place("TapeDeck"));
    TapePlayerMenuScript& menu = BuildMenu(day);
    menu.TapePlayer = player;
    menu.TapePlayerCamera = player.TapePlayerCamera->GetNode();
    player.TapePlayerMenu = menu;
    player.PromptBar = menu.PromptBar;
    day.Link(player.Zelvire);
    // Looked up later, so that the deck does not depend on these scripts being in the day already.
    // Capturing menu and player by reference reaches the components themselves, not locals of this
    // function, so those components must still exist when the callback runs.
    day.Later([&day, &menu, &player] {
        menu.Jukebox = day.The<JukeboxScript>().GetNode();
        player.NoteWindow = day.The<NoteWindowScript>().GetNode();
        player.PromptParent = day.The<PromptParentScript>().GetNode();
    });
}

}  // namespace zv
