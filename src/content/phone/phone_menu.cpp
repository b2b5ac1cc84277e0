/*
 * Builds the phone's nodes and ties them to one PauseScreenScript, which the parts share and write
 * their nodes into. AddPhoneMenu comes first: it sets the input manager and prompt bar that page
 * builders later take from the phone, then adds the grid, the quit question and the stats page.
 * Further pages are hung on it closed, and OfferPage lights an icon and stores what opens it.
 */
#include "content/phone/phone_menu.h"

#include "content/ui/clear_of_touch.h"
#include "content/ui/interface.h"
#include "content/ui/slide_fade.h"
#include "home/phone/stats_script.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "state/globals/mission_mode_globals.h"

namespace zv {
namespace {

struct App {
    const char* Name;
    const char* Icon;
};

constexpr App kApps[kPhoneIconCount] = {
    {"Photo Gallery", "AppPhotos"},
    {"Tasks", "AppTasks"},
    {"Pass Time", "AppPassTime"},
    {"Stats", "AppStats"},
    {"Favors", "AppFavors"},
    {"Student Profiles", "AppStudents"},
    {"Mail", "AppMail"},
    {"Settings", "AppSettings"},
    {"Maps", "AppMaps"},
    {"Music", "AppMusic"},
    {"Quit", "AppQuit"},
    {"Weather", "AppWeather"},
};

constexpr Vec2 kHandsetSize(630, 1040);

// Takes a zero-based index and fills a grid three icons wide from the top left. Index 4 is column
// 1, row 1, so x is 172 - 172 = 0 and y is 310 - 180 = 130.
Vec2 PlaceOf(int index) {
    return {index % 3 * 172 - 172, 310 - index / 3 * 180};
}

/// Keeps the vermilion frame on the chosen icon.
class GridCursor : public Behaviour {
public:
    WIRED(PauseScreenScript, Phone);

    void LateUpdate() override {
        if (!Phone->Show) return;
        // Selected counts from one and PlaceOf from zero, so Selected 5 heads for PlaceOf(4).
        GetNode().SetLocalPosition(EasedUnscaled(GetNode().LocalPosition(), Vec3(PlaceOf(Phone->Selected - 1), 0), 25));
    }
};

void AddGrid(Ui handset, PauseScreenScript& phone) {
    const Ui grid = handset.Group("MainMenu");
    phone.MainMenu = grid.GetNode();
    phone.Wifi = grid.Sprite("0Bars", {-215, 446}, {50, 32});
    grid.Bar({215, 446}, {62, 28}, palette::kLeaf).SetFill(0.8f);
    grid.Patch({0, 452}, {130, 30}, palette::kInk);
    grid.Cursor(PlaceOf(4), Vec2(190)).Add<GridCursor>().Phone = phone;
    // Entry 0 is a filler in both lists, so that kApps[0] lands at entry 1 and the lists share the
    // one-based count of Selected.
    phone.PhoneIcons = {nullptr};
    phone.SelectionNames = {""};
    for (int i = 0; i < kPhoneIconCount; ++i) {
        phone.PhoneIcons.Add(grid.Sprite(kApps[i].Icon, PlaceOf(i), Vec2(112), kWhite.WithAlpha(kDimmed)));
        phone.SelectionNames.Add(kApps[i].Name);
    }
    phone.SelectionLabel = grid.Ribbon("", {0, -405}, 520);
    // Beside the signal: the mask of a mission under way.
    const Ui mission = grid.Group("MissionModeIcons", {125, 446});
    mission.Picture("road/emblems/mask", {}, Vec2(48));
    mission->SetActive(MissionModeGlobals::MissionMode);
    phone.MissionModeIcons = mission.GetNode();
    phone.Icon(PhonePage::Stats).SetAlpha(1);
    phone.Icon(PhonePage::Quit).SetAlpha(1);
}

void AddQuitQuestion(Ui handset) {
    const Ui question = handset.Window("Quit", {0, 1230}, {820, 280});
    question.Text("Return to the title screen?", {0, 35}, text::kHeading);
    question.Text("Continuing from there starts the next day.", {0, -50});
    question.Hints({{Control::A, "Quit"}, {Control::B, "Stay"}}, {0, -210});
}

void AddStatsPage(PauseScreenScript& phone) {
    const Ui page = AddSidewaysPage(phone, "Stats");
    auto& stats = page->Add<StatsScript>();
    page.Ribbon("Zelvire", {-470, 380}, 400);
    page.Tile({-470, 70}, {400, 480}, palette::kSky);
    stats.Portrait = page.Picture("home/portrait", {-470, 70}, {376, 456});
    stats.ClubLabel = page.Text("", {-470, -230}, text::kEntry.Within(420));

    const Ui sheet = page.DarkCard({230, 20}, {920, 820});
    float y = 335;
    for (const char* name :
         {"Biology", "Chemistry", "Language", "Physical", "Psychology", "Charisma", "Numbness", "Enlightenment"}) {
        StatsScript::StatRow row;
        sheet.Text(name, {-410, y}, text::kLight.Sized(38).Left());
        for (int bar = 0; bar < StatsScript::kTopGrade; ++bar) {
            const Vec2 at(bar * 72 - 70, y);
            // Black lies at the same spot as white, but the row keeps just the white patch, so
            // changing a bar leaves its black bed alone.
            sheet.Patch(at, {62, 44}, kBlack);
            row.Bars.Add(sheet.Patch(at, {62, 44}, kWhite));
        }
        row.Rank = sheet.Text("", {415, y}, text::kLight.Colored(palette::kGold).Right());
        stats.Rows.Add(row);
        // The row is already added, so Size is 5 after Psychology and that one step is 130 instead
        // of 90. The rows fall at 335, 245, 155, 65, -25, then -155, -245, -335, and the thin line
        // at -90 sits midway in the wider gap.
        y -= stats.Rows.Size() == 5 ? 130 : 90;
    }
    sheet.Patch({0, -90}, {820, 3}, palette::kPaper.WithAlpha(0.4f));
    stats.PauseScreen = phone;
    phone.Stats = stats;
}

// The page is a child of the phone, which is scaled and rolled as a whole, so it carries the
// inverse of both: a roll of 90 turns it by -90.
Ui AddPage(PauseScreenScript& phone, std::string_view name, float phone_scale, float roll) {
    const Ui page = Ui(phone).Group(name);
    page->SetLocalScale(1 / phone_scale).SetLocalEulerAngles({0, 0, -roll}).SetActive(false);
    phone.Pages.Add(page.GetNode());
    return page;
}

}  // namespace

Ui AddUprightPage(PauseScreenScript& phone, std::string_view name) {
    return AddPage(phone, name, PauseScreenScript::kUprightScale, 0);
}

Ui AddSidewaysPage(PauseScreenScript& phone, std::string_view name) {
    return AddPage(phone, name, PauseScreenScript::kSidewaysScale, 90);
}

Ui AddBrokerChatPage(PauseScreenScript& phone, std::string_view name) {
    const Ui chat = AddUprightPage(phone, name);
    chat.Picture("phone/portrait-broker", {-185, 365}, Vec2(84));
    chat.Text("Vuvo-zovi", {-125, 365}, text::kHeading.Left());
    chat.Rule({0, 305}, 480);
    chat.Tile({0, -360}, {470, 72});
    chat.Text("Message", {-205, -360}, text::kSmall.Left().Colored(palette::kInk.WithAlpha(0.4f)));
    return chat;
}

// The opener is stored and runs later, so whatever it captures by reference must live as long as
// the phone. Offering a page again replaces its earlier opener.
void OfferPage(PauseScreenScript& phone, PhonePage page, std::function<void()> open) {
    phone.Icon(page).SetAlpha(1);
    phone.Openers[page] = std::move(open);
}

PauseScreenScript& AddPhoneMenu(Scene& scene) {
    const Interface& screen = InterfaceOf(scene);
    const Ui room = screen.Windows.ClearOfTouch(0);
    Panel& panel = room.Panel("PauseScreen");
    const Ui handset = panel;
    room->Get<ClearOfTouch>()->Turning = handset.GetNode();
    room->Get<ClearOfTouch>()->Size = kHandsetSize;
    // The script must exist before the parts below, since AddGrid and AddStatsPage write into it
    // and pages hang on its node.
    auto& phone = handset->Add<PauseScreenScript>();
    handset->Add<SlideFade>(PauseScreenScript::kAwayX);
    phone.Panel = panel;
    phone.InputManager = screen.InputManager;
    phone.PromptBar = screen.PromptBar;

    handset.Sprite("Handset", {}, kHandsetSize);
    AddGrid(handset, phone);
    phone.LoadingScreen = handset.Text("Loading...", {}, text::kHeading).GetNode();
    AddQuitQuestion(handset);
    AddStatsPage(phone);
    return phone;
}

}  // namespace zv
