// The developer's window: what each key does while it is open.

#include "content/day/features.h"
#include "content/day/school_day.h"
#include "crime/shrine/pray_script.h"
#include "home/phone/debug_menu_script.h"
#include "player/camera/camera_effects_script.h"
#include "player/camera/zoom_script.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/manager/student_manager_script.h"
#include "school/staff/delinquent_manager_script.h"
#include "school/staff/filler_crowd.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"

namespace zv {
namespace {

// One printed row. Nothing here binds a key, so the words must be kept in step with what
// DebugMenuScript does.
struct KeyLine {
    const char* Keys;
    const char* Does;
};

// Fifteen rows fill the height: the last one lands at 220 - 14 * 34 = -256, and a sixteenth would
// fall at -290, on top of the closing hint at -285.
constexpr KeyLine kLeftColumn[] = {
    {"F1-F6", "Uniforms, then reload"},
    {"1-5", "Weekday, then reload"},
    {"6  7  8", "Spots one to three; 7 is her seat"},
    {"9", "Spot four; before 7:06 the morning start"},
    {"0", "Camera effects"},
    {"A", "Next atmosphere, then reload"},
    {"C", "Every tape"},
    {"F", "Filler students"},
    {"G", "Rooftop meeting with the rival"},
    {"K", "Student 6 made a slave, then reload"},
    {"L", "The lunch secret overheard"},
    {"O", "The rival's phone"},
    {"P", "Twenty diary shots"},
    {"R", "Reputation to one end"},
    {"S", "Top grades, every portrait"},
};
constexpr KeyLine kRightColumn[] = {
    {"T", "Camera over the shoulder"},
    {"U", "The rival befriended"},
    {"Y", "Delinquents on or off"},
    {"Z", "Everyone falls; with Shift, missing"},
    {"X", "Population, then reload"},
    {"Backspace", "17:59"},
    {"`", "Erase the saved game"},
    {"Space", "16:55, beside student 21"},
    {"Left Alt", "7:05, the shrine's weapons"},
    {"Left Ctrl", "16:55, beside student 26"},
    {"Right Ctrl", "Spot eight"},
    {"=", "Thirty minutes on"},
    {"Enter", "13:00 on the roof"},
    {"B", "The suitor's couple, then reload"},
    {"Pause", "Stop or start the clock"},
};

// Keys are aligned right and end at x, while descriptions are aligned left from x + 20, so the gap
// between them stays even whatever their lengths.
void AddColumn(Ui window, float x, std::span<const KeyLine> lines) {
    float y = 220;
    for (const KeyLine& line : lines) {
        window.Text(line.Keys, {x, y}, text::kEntry.Sized(22).Right().Colored(palette::kVermilion));
        window.Text(line.Does, {x + 20, y}, text::kBody.Sized(22).Left());
        y -= 34;
    }
}

}  // namespace

// Needs the player, the world's places and the hidden menu of looks to be there first, since it
// reads all three while it builds.
void AddDebugMenu(SchoolDay& day) {
    const Ui holder = InterfaceOf(day.GetScene()).Windows.Group("DebugMenu", {0, 30});
    Panel& window = holder.Window("Developer", {}, {1240, 640});
    AddColumn(window, -400, kLeftColumn);
    AddColumn(window, 190, kRightColumn);
    Ui(window).Text("Backslash closes this window", {0, -285}, text::kSmall.Sized(20).Colored(palette::kTeal));

    // The script gets an object of its own and merely holds the window's node, so it does not hang
    // on whether the window is active.
    auto& menu = day.Add<DebugMenuScript>("DebugMenu");
    menu.Window = window.GetNode();
    menu.TeleportSpot = day.World.TeleportSpots;
    menu.RooftopSpot = day.World.Place("RooftopSpot");
    // Before the rooftop student's shoe locker, where she would be after school.
    const Node& locker = *day.World.ShoeLockers[menu.RooftopStudent].Root;
    // Half a unit along the locker's own forward axis, so the spot stays in front whichever way
    // the locker faces.
    menu.Lockers = day.GetScene().NewNode("RooftopStudentLocker", locker.Position() + locker.Forward() * 0.5f);
    day.Link(menu.FakeStudentSpawner, menu.DelinquentManager, menu.StudentManager, menu.CameraEffects,
             menu.WeaponManager, menu.Reputation, menu.Zelvire, menu.Clock, menu.Turtle, menu.Zoom);
    // Each of the two windows shuts the other.
    ZelvireScript& zelvire = day.The<ZelvireScript>();
    // This takes the field's value as it is now. AddEggMenu fills it, so that has to run earlier,
    // or the developer's window would have no other window to shut.
    menu.EasterEggWindow = Facet<ZelvireScreen>(zelvire).EasterEggMenu;
    // The opposite direction: the script of her looks receives this window's node.
    Facet<ZelvireEggLooks>(zelvire).DebugMenu = menu.Window;
}

}  // namespace zv
