#include "content/day/school_day.h"
#include "content/mission/mission_parts.h"
#include "content/mission/mission_tables.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/mission/mission_mode_menu_script.h"
#include "modes/mission/mission_mode_script.h"
#include "school/time/clock_script.h"
#include "school/time/reputation_script.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

/// The time limit's card, under the clock. The digits are the card's last child, so that hiding their card hides
/// all of it.
void AddTimeLimit(const Ui& hud, MissionModeScript& referee) {
    const Ui card = hud.Anchored(Edge::TopRight).Group("MissionTimeLimit", {-215, -215});
    card.DarkCard({}, {390, 84});
    card.Sprite("Ring", {-150, 0}, Vec2(54), palette::kVermilion);
    card.Text("TIME LEFT", {-40, 0}, text::kLight.Sized(24).Colored(palette::kGold));
    referee.TimeLabel = card.Text("05:00", {110, 0}, text::kDigits.Sized(46).Colored(palette::kPaper));
}

/// The school's objective list: the menu's own behaviour, with rows of its icon and text under her awareness.
void AddObjectiveList(SchoolDay& day, const Ui& place, MissionModeScript& referee) {
    constexpr float kStep = 44, kWidth = 390;
    auto& list = place->Add<MissionModeMenuScript>();
    list.Phase = 0;
    FillMissionTables(list);
    list.Objectives = {{}};
    list.Icons = {{}};
    list.Descs = {{}};
    for (int row = 1; row <= MissionModeMenuScript::kRowCount; ++row) {
        const Ui line = place.Group("Objective", {0, -kStep * static_cast<float>(row - 1)});
        line.Tile({}, {kWidth, kStep - 4}, palette::kInk.WithAlpha(row == 1 ? 0.92f : 0.8f));
        list.Icons.Add(line.Picture("", {-kWidth / 2 + 24, 0}, Vec2(kStep - 10)));
        list.Descs.Add(line.Text("", {-kWidth / 2 + 52, 0}, text::kLight.Sized(21).Left().Within(kWidth - 64)));
        // The kill is always the first objective; the rest show as the mission has them.
        list.Objectives.Add(line->SetActive(row == 1));
    }
    day.Link(list.JSON);
    referee.MissionModeMenu = list;
}

void AddResultScreen(const Ui& windows, MissionModeScript& referee) {
    // Below the middle, so that the band leaves her face clear as she walks up to the lens at the end.
    const Ui page = windows.Group("MissionResult", {0, -170});
    page->SetActive(false);
    referee.GameOverText = page.GetNode();
    page.Sprite("White", {}, {4000, 360}, palette::kInk.WithAlpha(0.88f));
    page.Rule({0, 120}, 1300);
    page.Rule({0, -120}, 1300);
    referee.GameOverHeader =
        page.Text("MISSION FAILED", {0, 45}, text::kBanner.Sized(110).Colored(palette::kVermilion));
    referee.GameOverReason = page.Text("", {0, -55}, text::kLight.Sized(44).Wrapped(1300));
}

}  // namespace

void AddMissionScreens(SchoolDay& day, MissionModeScript& referee) {
    const Interface& screen = InterfaceOf(day.GetScene());
    referee.Darkness = screen.Overlay.Fade(kTransparent);
    AddResultScreen(screen.Windows, referee);
    // The broker's remarks, over the result screen and clear of the prompt bar.
    referee.RemarkLabel = screen.Windows.Text("", {0, -330}, text::kSubtitle);
    referee.RemarkLabel->GetNode().SetActive(false);

    // The objective list stands under her reputation; it shows only in a mission.
    const Ui hud = day.Hud();
    const Ui objectives = hud.Anchored(Edge::TopLeft).Group("MissionModeHUD", {215, -170});
    referee.MissionModeHUD = objectives.GetNode();
    AddObjectiveList(day, objectives, referee);
    AddTimeLimit(hud, referee);

    day.Later([&day, &referee] {
        const Node& clock_card = *day.The<ClockScript>().TimeLabel->GetNode().Parent();
        const Node& reputation_card = *day.The<ReputationScript>().PendingRepLabel->GetNode().Parent();
        for (const Node* card : {&clock_card, &reputation_card}) {
            referee.HudCards.Add(card->Find("Sprite")->Get<Sprite>());
            for (const Node* child : card->Children()) {
                const Ref<Label> label = child->Get<Label>();
                if (label && label->Text == "REPUTATION") referee.ReputationLabel = label;
            }
        }
        // The meter's scale is what lies behind the markers; the card itself stays paper under the red labels.
        const Node& meter = *day.The<ReputationScript>().PendingRepMarker->Parent();
        referee.ReputationBG = meter.Find("Sprite")->Get<Sprite>();
    });
}

}  // namespace zv
