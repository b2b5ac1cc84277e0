/*
 * Builds the dating minigame at the peek spot: its script, the prompt that offers it, and a HUD
 * with an affection card, a list of options and four panels of choices. AddDating fills the spoken
 * lines first, because the compliment buttons take their text from them, and BuildHud then passes
 * the HUD to one helper after another. The helpers leave what they make in the script's fields,
 * and their arrays begin with a null entry so that choices count from 1. Links to the camera and
 * the dialogue wheel wait until the end of the day's setup.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/player/prompt.h"
#include "content/talk/dating_lines.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/love/love_manager_script.h"
#include "school/manager/student_manager_script.h"
#include "social/dating/dating_minigame_script.h"
#include "social/talk/dialogue_wheel_script.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

// The cursor's and the rows' places are fixed by the logic; these groups put them where they suit the screen.
/// From the right edge: a row that is not chosen ends 40 units short of it.
const Vec2 kOptionsAt{-1005, -20};
const Vec2 kPanelsAt{-190, 15};
// A topic card of 720 by 860 thus takes up 576 by 688 on the screen.
constexpr float kPanelScale = 0.8f;
/// The panels sit below the affection card; the tall grid goes right of it, clear of the line below.
const Vec2 kTopicsAt{150, 60};
/// The wide list of compliments keeps clear of the wisdom line under the card.
const Vec2 kComplimentsAt{70, 0};
const Vec2 kRowSize{330, 84};
// Rows are 84 tall and 100 apart, which leaves 16 between them; the sixth has its middle at 350 -
// 500 = -150.
constexpr float kRowX = 800, kRowTop = 350, kRowStep = 100;
constexpr float kCell = 125;
constexpr int kGridSide = 5;
const Color kTileColor = Color::Hex(0xE6D6B6);
/// The affection track's middle, and the fill's full width within it.
const Vec2 kTrackAt{40, -12};
// The inset is added on both sides, so the dark track is 460 by 36 around a fill of 452 by 28.
constexpr float kBarWidth = 452, kBarHeight = 28, kBarInset = 4;

// AddOptions reads one name for each of the script's kOptionCount options, so the table must hold
// at least that many, in the script's order.
constexpr const char* kOptionNames[] = {"Speak Negatively", "Speak Positively", "Compliment",
                                        "Show Off",         "Give Gift",        "Say Goodbye"};
constexpr const char* kTraitNames[] = {"Strength", "Wisdom", "Wealth"};
constexpr const char* kLookIcons[] = {"DateGlasses", "DateStuds", "DateHairstyle", "DateHairDye"};

/// A card under a group scaled to fit, so that the logic's own scale of `root` goes from 0 to 1.
Ui PanelCard(Node& root, std::string title, Vec2 size) {
    const Ui inner = Ui(root).Group("Inner");
    inner->SetLocalScale(kPanelScale);
    return inner.Window(std::move(title), {}, size);
}

void AddAffection(DatingMinigameScript& date, const Ui& hud) {
    const Ui set = hud.Anchored(Edge::TopLeft).Group("AffectionSet");
    date.AffectionSet = set.GetNode();
    const Ui card = set.Card({330, -150}, {560, 230});
    card.Sprite("Heart", {-220, 48}, {64, 64}, palette::kVermilion);
    card.Text("Affection", {-170, 48}, text::kHeading.Left().Sized(40));
    card.Sprite("Pill", kTrackAt, {kBarWidth + 2 * kBarInset, kBarHeight + 2 * kBarInset}, palette::kInk);
    // The bar grows from the track's left end, so its group sits there and the fill lies to the right of it.
    const Ui bar = card.Group("AffectionBar", {kTrackAt.x - kBarWidth / 2, kTrackAt.y});
    // The group lies at 40 - 226 = -186 and the fill's middle 226 to its right. Scaling the group
    // along x therefore moves the right end alone.
    bar.Patch({kBarWidth / 2, 0}, {kBarWidth, kBarHeight}, palette::kBlossom);
    date.AffectionBar = bar.GetNode();

    date.MultiplierLabel = card.Text("", {-250, -70}, text::kEntry.Left().Sized(30));
    // With the null at 0, the picture kLookIcons[0] is found at index 1.
    date.MultiplierIcons = {nullptr};
    for (int icon = 0; icon < 4; ++icon) {
        // These stand at x -2, 48, 98 and 148; the charm at 200 and the star at 250 carry on the
        // same row.
        date.MultiplierIcons.Add(card.Sprite(kLookIcons[icon], {-2 + icon * 50.0f, -70}, {46, 46}));
    }
    const Ui charm = card.Group("CharmIcon", {200, -70});
    charm.Sprite("DateCharm", {}, {46, 46});
    date.CharmIcon = charm.GetNode();
    const Ui charisma = card.Group("CharismaIcon", {250, -70});
    charisma.Sprite("Star", {}, {46, 46}, palette::kGold);
    date.CharismaLabel = charisma.Text("", {0, -2}, text::kEntry.Sized(24));
    date.CharismaIcon = charisma.GetNode();
    // Hangs on the set, not on the card. The card's lower edge is at -150 - 115 = -265, so the
    // line at -290 falls just under it.
    date.WisdomLabel = set.Text("", {130, -290}, text::kHud.Left().Sized(30));
}

void AddOptions(DatingMinigameScript& date, const Ui& hud) {
    const Ui set = hud.Anchored(Edge::Right).Group("OptionSet", kOptionsAt);
    date.OptionSet = set.GetNode();
    // The extra 12 shows as a border of 6 around a row. The cursor is 50 left of the rows' resting
    // place.
    date.Highlight = set.Cursor({kRowX - 50, kRowTop}, kRowSize + Vec2(12));
    date.Options = {nullptr};
    date.Labels = {nullptr};
    for (int row = 0; row < DatingMinigameScript::kOptionCount; ++row) {
        // The right end of a row lies at -1005 + 800 + 165 = -40 from the screen's edge; changing
        // the row's width or x shifts that margin.
        const Ui option = set.Group("Option", {kRowX, kRowTop - kRowStep * row});
        option.Card({}, kRowSize);
        date.Options.Add(option.GetNode());
        date.Labels.Add(option.Text(kOptionNames[row], {}, text::kEntry.Sized(32)));
    }
}

// Fills the grid row by row, which fixes the numbering: a topic's index is (row - 1) * 5 + column.
// Swapping the two loops would put other topics under the cursor.
void AddTopicGrid(DatingMinigameScript& date, const Ui& panels) {
    Node& root = panels.Group("Topics", kTopicsAt).GetNode();
    date.Topics = root;
    const Ui card = PanelCard(root, "Which topic?", {720, 860});
    const Ui grid = card.Group("Grid", {0, 30});
    date.TopicIcons = {nullptr};
    for (int row = 1; row <= kGridSide; ++row) {
        for (int column = 1; column <= kGridSide; ++column) {
            // Centres the grid on its group: columns run from -250 to 250 and rows from 250 down
            // to -250. Row 2, column 3, which is topic 8, lies at (0, 125).
            const Vec2 at{kCell * column - 375, 375 - kCell * row};
            date.TopicIcons.Add(grid.Sprite("0", at, {116, 105}));
        }
    }
    // Ten larger than an icon both ways, so 5 shows on each side. It is made at the grid's middle,
    // not on the first topic.
    date.TopicHighlight = grid.Cursor({}, {126, 116});
    date.TopicNameLabel = card.Text("", {0, -370}, text::kHeading);
}

// Lays the buttons out in two columns and keeps both tile and label, under the same index, for the
// script.
void AddCompliments(DatingMinigameScript& date, const Ui& panels) {
    Node& root = panels.Group("ComplimentSet", kComplimentsAt).GetNode();
    date.ComplimentSet = root;
    const Ui card = PanelCard(root, "Say what?", {1120, 620});
    date.ComplimentLabels = {nullptr};
    date.ComplimentBGs = {nullptr};
    for (int n = 0; n < DatingMinigameScript::kComplimentCount; ++n) {
        // Even n goes left and odd n right, and the whole-number n / 2 gives the row: n = 5 is on
        // the right at 190 - 200 = -10.
        const Vec2 at{(n % 2 == 0 ? -1.0f : 1.0f) * 270, 190 - 100.0f * (n / 2)};
        Sprite& tile = card.Tile(at, {520, 88}, kTileColor);
        date.ComplimentBGs.Add(tile);
        // Compliments has a filler at 0, so button n takes entry n + 1. The array must be filled
        // before this runs and hold more than kComplimentCount entries.
        date.ComplimentLabels.Add(Ui(tile).Text(date.Compliments[n + 1], {}, text::kSmall.Wrapped(490, 80)));
    }
}

// Stacks three tiles 110 apart, at 100, -10 and -120. The tiles alone are kept; the names on them
// are fixed.
void AddTraits(DatingMinigameScript& date, const Ui& panels) {
    Node& root = panels.Group("ShowOff").GetNode();
    date.ShowOff = root;
    const Ui card = PanelCard(root, "Show off what?", {560, 440});
    date.TraitBGs = {nullptr};
    for (int n = 0; n < 3; ++n) {
        Sprite& tile = card.Tile({0, 100 - 110.0f * n}, {440, 92}, kTileColor);
        date.TraitBGs.Add(tile);
        Ui(tile).Text(kTraitNames[n], {}, text::kEntry);
    }
}

void AddGifts(DatingMinigameScript& date, const Ui& panels) {
    Node& root = panels.Group("GiveGift").GetNode();
    date.GiveGift = root;
    const Ui card = PanelCard(root, "Give what?", {620, 620});
    date.GiftBGs = {nullptr};
    for (int n = 0; n < 4; ++n) {
        // Two by two, filled from the left: n = 3 comes out at (140, -140).
        const Vec2 at{(n % 2 == 0 ? -1.0f : 1.0f) * 140, 110 - 250.0f * (n / 2)};
        // The cursor starts on the rose, as on the first entry of the other panels.
        Sprite& bg = card.Tile(at, {250, 230}, n == 0 ? kWhite : kTileColor);
        date.GiftBGs.Add(bg);
        const Ui tile = bg;
        // The rose is the one gift whose picture the script keeps; the other three tiles get a
        // faded lock and a fixed label, yet still take their place in GiftBGs.
        if (n == 0) {
            date.RoseIcon = tile.Sprite("DateRose", {0, 20}, {150, 150});
            tile.Text("Red Rose", {0, -85}, text::kSmall);
        } else {
            tile.Sprite("Lock", {0, 20}, {80, 80}, palette::kInk.WithAlpha(0.4f));
            tile.Text("Nothing yet", {0, -85}, text::kSmall.Colored(palette::kInk.WithAlpha(0.6f)));
        }
    }
}

void AddDialogue(DatingMinigameScript& date, const Ui& hud) {
    const Ui card = hud.Card({-200, -350}, {980, 150});
    // The text area is 60 narrower and 20 lower than the card, a margin of 30 at the sides and 10
    // above and below.
    date.DialogueLabel = card.Text("", {}, text::kBody.Wrapped(920, 130));
}

// Calls the helpers that fill the script's references to the HUD. Anything that uses those
// references has to come after it.
void BuildHud(DatingMinigameScript& date, Interface& screen) {
    Panel& hud = screen.Windows.Panel("DatingSimHUD");
    date.DatingSimHUD = hud;
    AddAffection(date, hud);
    AddOptions(date, hud);
    AddDialogue(date, hud);
    // One parent for the four panels, so a single offset moves them all. A panel's own offset adds
    // to it: the topics end up at (-190 + 150, 15 + 60) = (-40, 75).
    const Ui panels = Ui(hud).Group("Panels", kPanelsAt);
    AddTopicGrid(date, panels);
    AddCompliments(date, panels);
    AddTraits(date, panels);
    AddGifts(date, panels);
}

}  // namespace

void AddDating(SchoolDay& day) {
    Node& spot = day.World.Place("PeekSpot");
    Node& node = spot.AddChild("DatingMinigame");
    auto& date = node.Add<DatingMinigameScript>();
    // Has to come before BuildHud, where AddCompliments reads these lines.
    FillDatingLines(date);
    date.PeekSpot = spot;
    date.Prompt = AddPrompt(node, {.A = "Feed Him Lines", .Offset = {0, 1.3f, 0}, .Reach = 2.5f});
    // The prompt is made with the rest but offers nothing until it is enabled elsewhere.
    date.Prompt->SetEnabled(false);
    date.X = "Cross";
    // The cursor starts on the first option.
    date.UpdateHighlight();

    Interface& screen = InterfaceOf(day.GetScene());
    date.InputManager = screen.InputManager;
    date.PromptBar = screen.PromptBar;
    // This is the day's ordinary HUD, not the DatingSimHUD panel that BuildHud makes.
    date.Panel = day.Hud()->Get<Panel>();
    BuildHud(date, screen);

    day.Link(date.StudentManager, date.LoveManager, date.Zelvire, date.JSON);
    // The camera is looked up by its node's name and the wheel by its type, so both must exist by
    // then; renaming the camera's node would break the first. `date` lives on its node, so the
    // captured reference outlasts this function.
    day.Later([&day, &date] {
        date.HeartbeatCamera = day.GetScene().Find("HeartbeatCamera");
        day.The<DialogueWheelScript>().DatingMinigame = date;
    });
}

}  // namespace zv
