/*
 * Builds the window that presents a club, and the separate panel that tells how an activity went.
 * The name, description and activity labels start blank, and the window's script is handed the
 * arrays and texts to fill them. The activity panel hangs from the screen layer and not from the
 * window, so it can still be seen when the window is hidden.
 */
#include "content/clubs/clubs.h"
#include "content/day/school_day.h"
#include "engine/ui/widgets.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "social/clubs/club_manager_script.h"
#include "social/clubs/club_window_script.h"

namespace zv {
namespace {

constexpr Vec2 kWindowSize{1040, 700};
// 900 leaves a margin of 70 on either side of the 1040 card. Text whose top left corner is set at
// -450 then ends at 450.
constexpr float kTextWidth = 900;

constexpr std::string_view kWarning =
    "A club is a promise. Take part in its activities at least once a week, or you will be removed.\n\n"
    "If you ever quit, the club will never take you back.\n\n"
    "And no club keeps a member that its other members are afraid of.";

constexpr std::string_view kMediumAtmosphere =
    "The club photographs the school's corridors for the yearbook, and whispers about the rumours going round.";
constexpr std::string_view kLowAtmosphere =
    "The club prints posters of the missing students, and hands them out at the gate until it is dark.";

void AddActivityPanel(ClubWindowScript& window, const Ui& layer) {
    const Ui panel = layer.Group("ActivityWindow", {0, -300});
    panel.Card({}, {1120, 200});
    panel.Ribbon("Club Activities", {0, 96});
    window.ActivityWindow = panel.GetNode();
    window.ActivityLabel = panel.Text("", {0, -10}, text::kBody.Wrapped(1020, 150));
}

}  // namespace

ClubWindowScript& AddClubWindow(SchoolDay& day, ClubManagerScript& clubs) {
    const Interface& screen = InterfaceOf(day.GetScene());
    // The window hides, and its behaviour goes on scaling the activity panel.
    auto& window = screen.Windows.Group("ClubWindow")->Add<ClubWindowScript>();
    const Ui frame = Ui(window).Group("Window", {0, 40});
    window.ClubManager = clubs;
    window.PromptBar = screen.PromptBar;
    window.Window = frame.GetNode();

    frame.Card({}, kWindowSize);
    // Half of 700 less 4 puts the ribbon at 346, across the card's top edge at 350.
    window.ClubName = frame.Ribbon("", {0, kWindowSize.y / 2 - 4}, 560);
    const Ui daro = frame.Group("ClubDaro");
    window.ClubDaro = daro.GetNode();
    window.ClubDesc = daro.Text("", {-kTextWidth / 2, 270}, text::kBody.TopLeft().Wrapped(kTextWidth, 440));
    // The warning takes up the same part of the card as the description, so each has its own
    // group, which the script can show or hide as a whole.
    const Ui warning = frame.Group("Warning");
    window.Warning = warning.GetNode();
    warning.Patch({0, 50}, {kTextWidth + 40, 430}, palette::kGold.WithAlpha(0.35f));
    warning.Text(std::string(kWarning), {-kTextWidth / 2, 245}, text::kBody.TopLeft().Wrapped(kTextWidth, 400));
    frame.Rule({0, -215}, kTextWidth);
    window.BottomLabel = frame.Text("", {0, -275}, text::kEntry.Colored(palette::kTeal).Within(kTextWidth));

    const ClubTexts texts = MakeClubTexts();
    window.ClubNames = texts.Names;
    window.ClubDescs = texts.Descriptions;
    window.ActivityDescs = texts.Activities;
    window.MedAtmosphereDesc = kMediumAtmosphere;
    window.LowAtmosphereDesc = kLowAtmosphere;
    AddActivityPanel(window, screen.Windows);
    day.Link(window.Zelvire);
    return window;
}

}  // namespace zv
