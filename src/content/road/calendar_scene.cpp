/*
 * Assembles the calendar screen and hands its parts to the scripts that run it. BuildCalendarScene
 * makes the camera with its two effects, then one CalendarScript, and the helpers fill that
 * script's fields while they lay out the atmosphere card, the week and the challenge lists. Order
 * matters: CalendarPanel has to be set before AddChallenges copies it, and the large icon has to
 * exist before the lists do, since their icons take it.
 */
#include "content/road/scenes.h"
#include "content/road/staging.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/ui/canvas.h"
#include "engine/ui/tween.h"
#include "home/road/calendar_script.h"
#include "home/road/challenge_script.h"
#include "home/road/scene_extras.h"
#include "player/input/input_manager_script.h"

namespace zv {
namespace {

constexpr float kSheetWidth = 1430;
/// The lists with their arrows.
constexpr float kListsWidth = 1430;

struct Challenge {
    const char* Name;
    const char* Emblem;
};

const std::vector<Challenge> kWaysToPlay{
    {"Top of the class", "book"}, {"Never late", "clock"}, {"Spotless", "bucket"}, {"Well liked", "talk"},
    {"Shutterbug", "camera"},     {"Never seen", "mask"},  {"Every door", "key"},  {"No one hurt", "hearts"},
};

/// The twelve that can be viewed come first.
const std::vector<Challenge> kWaysToWin{
    {"Matchmake", "hearts"}, {"Befriend", "talk"}, {"Expel", "book"},   {"Gossip", "camera"},
    {"Lure", "letter"},      {"Kidnap", "case"},   {"Poison", "bento"}, {"Electrocute", "drop"},
    {"Drown", "bucket"},     {"Frame", "mask"},    {"Rooftop", "key"},  {"Bide your time", "clock"},
    {"?", "unknown"},        {"?", "unknown"},     {"?", "unknown"},
};

void AddWeek(Ui page, CalendarScript& calendar) {
    constexpr const char* kDays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    const Ui sheet = page.ClearOfTouch(kSheetWidth).Card({0, -130}, {kSheetWidth, 420});
    sheet.Ribbon("The School Week", {0, 206});
    for (int day = 0; day < 7; ++day) {
        const bool weekend = day == 0 || day == 6;
        // Seven cells 200 apart run from -600 to 600, and a width of 182 leaves gaps of 18.
        const Ui cell = sheet.Tile({200 * day - 600, 5}, {182, 250}, weekend ? Color::Hex(0xE2DAC8) : kWhite);
        cell.Text(kDays[day], {0, 82}, text::kHeading.Sized(40));
        cell.Rule({0, 48}, 150);
        // Friday shows a heart instead of a number, so the figures run from 1 on Monday to 4 on
        // Thursday.
        if (day == 5) {
            cell.Sprite("Heart", {0, -12}, Vec2(96), palette::kVermilion);
            cell.Text("Last day", {0, -88}, text::kSmall);
        } else if (weekend) {
            cell.Sprite("Blossom", {0, -34}, Vec2(84), palette::kBlossom.WithAlpha(0.6f));
        } else {
            cell.Text(std::to_string(day), {0, -34}, text::kTitle.Sized(104));
        }
    }
    sheet.Text("She has until Friday to keep Ravoza from her rival.", {0, -165});
    // The cursor frames a cell with 10 to spare on every side. It starts at x 0, over Wednesday.
    const Ui today = sheet.Cursor({0, 5}, {202, 270});
    // A child of the cursor, so it travels along while it bobs between 138 and 150 above the
    // cursor's centre.
    Node& arrow = today.Sprite("ArrowDown", {}, Vec2(56), palette::kVermilion).GetNode();
    arrow.Add<Tween>(Tween::Position, Vec3(0, 138, 0), Vec3(0, 150, 0), 0.5f, Tween::PingPong);
    calendar.Highlight = today.GetNode();
}

void AddAtmosphere(Ui page, CalendarScript& calendar) {
    const Ui card = page.Card({0, 340}, {720, 240});
    // Sun and cloud share one spot, and the script keeps both.
    calendar.Sun = card.Picture("road/sun", {-225, 0}, Vec2(210));
    calendar.Cloud = card.Picture("road/cloud", {-225, 0}, Vec2(230));
    card.Text("School Atmosphere", {115, 62}, text::kEntry);
    page->Add<MemeManagerScript>().Memes = {card.GetNode()};
    calendar.AtmosphereLabel = card.Text("", {115, -34}, text::kTitle.Sized(110));
    calendar.Sun->GetNode().Add<Tween>(Tween::Rotation, Vec3(0, 0, -6), Vec3(0, 0, 6), 2.0f, Tween::PingPong);
}

// Each call adds one entry to Panels, ChallengeList and Challenges, so one index means the same
// list in all three: the first call's entries come first. script.LargeIcon must be set already,
// because every icon made here takes it.
void AddChallengeList(Ui page, ChallengeScript& script, const char* title, float y,
                      const std::vector<Challenge>& list) {
    const Ui board = page.Panel("List", {0, y});
    board.Sprite("Board", {}, {1330, 340});
    board.Ribbon(title, {0, 176}, 0, palette::kVermilion);
    // The row is moved right by 500 and its cells start at -500, which puts the first challenge in
    // the middle of the window. The rest follow every 250, so the fourth, at 750, is centred
    // beyond the window's edge at 655.
    const Ui row = Ui(board.Panel("Window", {}, {1310, 320})).Group("Row", {500, 0});
    script.Panels.Add(board->Get<Panel>());
    script.ChallengeList.Add(row.GetNode());
    script.Challenges.Add(static_cast<int>(list.size()));

    float x = -500;
    for (const auto& [name, emblem] : list) {
        const Ui cell = row.Group("Challenge", {x, 0});
        auto& icon = cell->Add<ChallengeIconScript>();
        Picture& picture = cell.Picture(std::string("road/emblems/") + emblem, {0, 25}, Vec2(186));
        // This compares addresses, not contents: the caller must pass kWaysToWin itself, because a
        // copy would leave the icons without their picture.
        if (&list == &kWaysToWin) icon.Icon = picture;
        icon.IconFrame = cell.Sprite("Frame", {0, 25}, Vec2(194));
        icon.NameFrame = cell.Sprite("Frame", {0, -114}, {238, 60});
        icon.Name = cell.Text(name, {0, -114}, text::kLight.Sized(28).Within(214));
        icon.LargeIcon = script.LargeIcon;
        x += 250;
    }
}

ChallengeScript& AddChallenges(const Interface& screen, CalendarScript& calendar) {
    Panel& panel = screen.Windows.Panel("ChallengePanel");
    const Ui page = Ui(panel).ClearOfTouch(kListsWidth).Group("Lists", {0, 70});
    auto& script = panel.GetNode().Add<ChallengeScript>();
    script.Shadow = Ui(panel).Fade();
    script.LargeIcon = Ui(panel).Picture("", {0, 40}, Vec2(640));
    AddChallengeList(page, script, "Ways to play", 200, kWaysToPlay);
    AddChallengeList(page, script, "Ways to win", -300, kWaysToWin);

    const Ui arrows = page.Group("Arrows");
    arrows.Sprite("ArrowLeft", {-680, 0}, Vec2(72), palette::kVermilion);
    arrows.Sprite("ArrowRight", {680, 0}, Vec2(72), palette::kVermilion);
    script.Arrows = arrows.GetNode();
    // Hint hands back something inside the button, so its parent is what stands for the whole
    // hint.
    script.ViewButton = page.Hint(Control::A, "View", {440, -124}, text::kHud).GetNode().Parent();
    Ui(panel).Hints({{Control::B, "Back"}, {Control::UpDown, "List"}, {Control::LeftRight, "Scroll"}}, {0, -490});

    script.InputManager = screen.InputManager;
    script.Calendar = calendar;
    script.CalendarPanel = calendar.CalendarPanel;
    script.ChallengePanel = calendar.ChallengePanel = panel;
    // The script starts switched off, with its fields wired.
    script.SetEnabled(false);
    return script;
}

}  // namespace

void BuildCalendarScene(Scene& scene) {
    // The landscape stands in front of the main camera, whose effects drain it as the school's mood sinks.
    Camera& camera = AddPlainCamera(scene, palette::kSky);
    camera.Orthographic = true;
    // An orthographic size is half the visible height, so the canvas height fits the view exactly.
    camera.OrthographicSize = Canvas::kHeight * Canvas::kMetresPerUnit / 2;
    AddSchoolHill(Ui(camera).InWorld(kForward, Canvas::kMetresPerUnit));
    AddMusic(scene, "music/calendar", 0.6f);

    const Interface& screen = InterfaceOf(scene);
    Node& node = scene.NewNode("Calendar");
    node.Add<AudioSource>("day_turn");
    auto& calendar = node.Add<CalendarScript>();
    calendar.GrayscaleEffect = camera.GetNode().Add<SelectiveGrayscale>();
    calendar.Vignette = camera.GetNode().Add<Vignette>();

    // Set before anything else on the page: the helpers below build on this panel and
    // AddChallenges passes it on.
    calendar.CalendarPanel = screen.Windows.Panel("CalendarPanel");
    const Ui page = *calendar.CalendarPanel;
    AddAtmosphere(page, calendar);
    AddWeek(page, calendar);
    const Ui buttons = page.Group("Continue");
    buttons.Hints({{Control::A, "Start the day"}, {Control::Y, "Challenges"}, {Control::B, "Erase this week"}},
                  {0, 12});
    calendar.Continue = buttons.GetNode();
    calendar.Challenge = AddChallenges(screen, calendar);
    calendar.Darkness = screen.Overlay.Fade();
}

}  // namespace zv
