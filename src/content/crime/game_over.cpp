/*
 * Builds the screen that ends the game when the player has lost, as one hidden tree under a single
 * root. Three views are stacked over the interface by camera depth: a dark backdrop, then the
 * player alone, then the words and the menu. The heartbroken script holds references to the parts,
 * which mostly start blank or transparent. Showing the root brings up the canvases with it, since
 * their cameras are its children. The shoulder camera gets its reference to the root in a step put
 * off with day.Later.
 */
#include "content/crime/ending_screens.h"
#include "content/day/school_day.h"
#include "crime/police/heartbroken_script.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/tween.h"
#include "player/camera/shoulder_camera_script.h"
#include "player/input/input_manager_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/layers.h"
#include "school/manager/student_manager_script.h"
#include "school/time/clock_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

// Far enough above the floor that sounds with a limited range at the school's level fall silent.
constexpr float kAboveTheNoise = 100;
constexpr int kLetterCount = 11;
// Measured before the group's scale of 0.6, so the letters end up 120 apart.
constexpr float kLetterStep = 200;
constexpr float kFigureFieldOfView = 30;
/// Where the menu will be, so that the line is clear of her too.
constexpr Vec2 kSpokenLineAt{0, 110};

/// What Ravoza says, by what he saw. The last is the headmaster's.
constexpr const char* kLastWords[] = {
    "I don't know what is wrong with you, but please stay away from me.",
    "All that blood... I can never look at you the same way again.",
    "You brought that thing to school? Don't ever come near me again.",
    "That look in your eyes... You frighten me. Leave me alone.",
    "You have been following me all along. It ends today.",
    "You killed someone. You... you're a monster!",
    "Prying into other people's things? I could never trust someone like you.",
    "I did warn you, child. Nobody will be hearing from you again.",
};

/// A canvas between the interface and the touch controls, which is shown with `screen`.
Ui AddLayer(Node& screen, std::string_view name, float depth) {
    // Depth is added to that of the interface's camera, and the layer is taken from it too, so
    // these canvases keep their order if the interface's own depth changes.
    const Camera& interface = InterfaceOf(screen.GetScene()).UICamera;
    Canvas& canvas = Canvas::Create(screen.GetScene(), name, interface.Depth + depth, interface.GetNode().Layer());
    // The canvas is created in the scene at large. Moving its camera under the screen is what ties
    // its being shown to the screen.
    canvas.Viewer->GetNode().SetParent(screen);
    return canvas;
}

/// The school fades away, and leaves her alone in a pool of light.
void AddStage(HeartbrokenScript& screen) {
    // The depths are 0.2 for the backdrop, 0.4 for her and 0.6 for the words. Changing one of them
    // can put the backdrop over her or her over the words.
    Node& root = *screen.HeartbrokenCamera;
    Sprite& background = AddLayer(root, "Backdrop", 0.2f).Fade(kNightInk);
    // The glow is a child of the backdrop, so it fades along with it.
    background.FadesChildren = true;
    Ui(background).Sprite("Glow", {0, 380}, {2300, 620}, palette::kVermilion.WithAlpha(0.3f));
    screen.Background = background;

    // A lens of its own, so that she stands where the menu leaves room, whatever the school's camera was doing.
    Camera& figure = root.AddChild("FigureCamera").Add<Camera>();
    figure.SetEnabled(false);
    figure.FieldOfView = kFigureFieldOfView;
    figure.Depth = InterfaceOf(root.GetScene()).UICamera.Depth + 0.4f;
    // Clears depth but not colour. The backdrop stays visible behind her, and nothing drawn
    // earlier can hide her.
    figure.Clear = ClearMode::DepthOnly;
    // Just her layer is drawn, so the school doesn't show through. The pool of light has to be on
    // that layer for the same reason.
    figure.CullingMask = 1u << kProtagonistLayer;
    figure.OcclusionCulling = false;
    screen.FigureCamera = figure;

    const Ui floor = Ui(root.AddChild("Stage").SetLayer(kProtagonistLayer)).InWorld(kZero, 0.01f);
    floor->SetLayerOfTree(kProtagonistLayer).SetLocalEulerAngles({90, 0, 0});
    // At 0.01 to the unit, 420 makes a pool 4.2 across, lying flat under the stage's origin.
    screen.Ground = floor.Sprite("Glow", {}, {420, 420}, palette::kBlossom.Shaded(0.6f));
}

void AddMenu(SchoolDay& day, HeartbrokenScript& screen, const Ui& page) {
    const Ui menu = page.Group("Menu", {0, -25});
    menu->SetLocalScale(1.25f);
    for (const char* entry : {"Relive the day", "Begin a new week", "Return to the title", "Grieve"}) {
        // The number of entries so far gives the row of the next one: the first lands on kRetry,
        // the fourth on kRetry + 3. The order of the texts must therefore match the cursor's own
        // numbering.
        const float y = HeartbrokenCursorScript::EntryY(screen.Options.Size() + HeartbrokenCursorScript::kRetry);
        screen.Options.Add(menu.Text(entry, {0, y}, text::kHud.Sized(46)));
        screen.Options.Last()->SetAlpha(0);
    }
    // This takes whichever entry is last, so a new one has to be added before "Grieve" and not
    // after it.
    screen.SNAP = screen.Options.Last()->GetNode();

    const Ui pointer = menu.Group("Cursor", {-250, HeartbrokenCursorScript::kFirstY});
    auto& cursor = pointer->Add<HeartbrokenCursorScript>();
    Panel& hint = pointer.Panel("Continue");
    Ui(hint).Sprite("Pointer", {}, {30, 30}, palette::kVermilion);
    Ui(hint).Glyph(Control::A, {510, 0}, 42);
    cursor.Continue = hint;
    // The first entry's label is lent to the cursor, which is why the entries are made before it.
    cursor.MyLabel = screen.Options[0];
    cursor.Heartbroken = screen;
    cursor.InputManager = InterfaceOf(day.GetScene()).InputManager;
    cursor.SelectSound = "ui_accept";
    cursor.MoveSound = "ui_move";
    cursor.Darkness = page.Fade(kTransparent);
    day.Link(cursor.StudentManager);
    screen.Cursor = cursor;
}

}  // namespace

AudioListener& AddDistantEars(Node& parent) {
    return parent.AddChild("Listener").SetPosition(kUp * kAboveTheNoise).Add<AudioListener>();
}

void AddGameOverScreen(SchoolDay& day) {
    // The root is hidden before anything is added to it, so the screen doesn't flash up while it
    // is being built.
    Node& root = day.GetScene().NewNode("HeartbrokenCamera").SetActive(false);
    auto& screen = root.Add<HeartbrokenScript>();
    screen.HeartbrokenCamera = root;
    screen.MainCamera = Facet<ZelvireScreen>(day.The<ZelvireScript>()).MainCamera;
    screen.Music = root.Add<AudioSource>("music/heartbroken");
    screen.Music->Loop = true;
    // This source has no clip of its own, unlike the music, because the line to be spoken depends
    // on how the game ended.
    screen.Voice = root.Add<AudioSource>();
    screen.Listener = AddDistantEars(root);
    screen.Slam = "letter_slam";
    for (const char* line : kLastWords) {
        screen.NoticedLines.Add(line);
        // The line has already been added, so the size counts it. At the eighth of eight lines it
        // equals the array's length, and that one goes to the headmaster. Lines and clips are
        // added in pairs and share an index.
        const bool last = screen.NoticedLines.Size() == std::ssize(kLastWords);
        screen.NoticedClips.Add(Speech(last ? Speaker::Headmaster : Speaker::Ravoza, line));
    }
    AddStage(screen);

    const Ui page = AddLayer(root, "Verdict", 0.6f);
    screen.Emblem = page.Picture("crime/broken-heart", {0, -270}, {440, 400}).GetNode();
    screen.Emblem->Add<Tween>(Tween::Scale, kOne, kOne * 1.04f, 1.6f, Tween::PingPong);
    const Ui word = page.Group("Word", {0, 385});
    word->SetLocalScale(0.6f);
    const TextStyle letter = text::kBanner.Sized(260).Colored(palette::kVermilion).Outlined(9, palette::kPaper);
    // The count is odd, so the middle letter stands at the centre.
    constexpr int kMiddle = kLetterCount / 2;
    // The letters start empty. With 11 of them the middle is index 5, so they run from -1000 at
    // index 0 through 0 to 1000 at index 10.
    for (int i = 0; i < kLetterCount; ++i)
        screen.Letters.Add(word.Text("", {kLetterStep * static_cast<float>(i - kMiddle), 0}, letter));
    screen.Subtitle = page.Text("", kSpokenLineAt, text::kSubtitle);
    AddMenu(day, screen, page);

    day.Link(screen.Zelvire, screen.Clock);
    // The work runs after this function may have returned. Capturing by reference still holds,
    // because root and screen refer to objects in the scene and not to locals.
    day.Later([&] { Facet<ZelvireScreen>(screen.Zelvire).ShoulderCamera->HeartbrokenCamera = root; });
}

}  // namespace zv
