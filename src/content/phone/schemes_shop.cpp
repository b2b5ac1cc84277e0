/*
 * Builds the phone page that sells schemes and the corner display for the tracked one. AddSchemes
 * needs the phone to be in the day already. AddShop lays out the list and the description, copies
 * kSchemes into the arrays of SchemesScript and registers the opener for the Favors icon. Those
 * arrays run in parallel and count from one, so a single scheme number picks the matching entry in
 * each. The inventory and the class script receive the shop in a deferred step.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/phone/phone_menu.h"
#include "content/ui/interface.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_school.h"
#include "school/time/class_script.h"
#include "social/schemes/schemes_script.h"

namespace zv {
namespace {

// A row's position in kSchemes decides its scheme number, the first being 1, so inserting a row in
// the middle renumbers those after it.
struct Scheme {
    const char* Name;
    // Last part of a texture name: "ring" becomes "phone/schemes/ring".
    const char* Icon;
    int Cost;
    // Plain text for the list; nothing here reads it as a time.
    const char* Deadline;
    const char* Skills;
    const char* Desc;
    /// One line for each stage below 100.
    const char* Steps;
};

// clang-format off
constexpr Scheme kSchemes[] = {
    {"Her Dark Secret", "secret", 10, "Any day", "Diary shots to spare\nA word with the counselor",
     "Viveda is hiding something from the teachers. The broker can find out what, and the counselor will want to hear it.",
     "Buy her secret from the broker's services.\n"
     "Tell the counselor what she has been doing."},
    {"The Missing Ring", "ring", 5, "Any day", "Quick hands at lunch\nPatience between classes",
     "Vovov takes off her ring to eat her lunch. If it turned up in Viveda's bag, who would believe her?",
     "Take Vovov's ring while she eats lunch.\n"
     "Slip the ring into Viveda's bag at a break.\n"
     "Tell the counselor Viveda stole a ring."},
    {"Smoke Without Fire", "smoke", 10, "Any day", "A delivery from the broker\nPatience between classes",
     "Smoking at school means a talk with the counselor. Viveda has never smoked, but her bag could say otherwise.",
     "Order cigarettes from the broker's drops.\n"
     "Pick them up below the broker's window.\n"
     "Slip them into Viveda's bag at a break.\n"
     "Tell the counselor that Viveda smokes."},
    {"Prying Eyes", "phone", 15, "Any day", "A visit to the bath\nA diary to photograph",
     "Viveda leaves her phone in the communal locker while she bathes. A snoop's pictures on it would be hard to explain.",
     "Take her phone from the communal locker.\n"
     "Photograph a diary with Viveda's phone.\n"
     "Put the phone back by the communal locker.\n"
     "Wait for Viveda to find it in the morning.\n"
     "Tell the counselor that Viveda snoops."},
    {"Top Marks", "exam", 20, "Fri 1:30 PM", "A steady nerve in the faculty room\nA free Friday lunch",
     "The answers to Friday's test lie in the faculty room. A copy in Viveda's desk would end her perfect record.",
     "Take the answer sheet from the faculty room.\n"
     "Slide it under the Archive door upstairs.\n"
     "Pick up the copies from under the door.\n"
     "Put the answer sheet back where it was.\n"
     "Friday 1:00-1:30 PM: a copy in her desk.\n"
     "Tell the counselor that Viveda cheats.\n"
     "Sit the lesson and see what happens."},
    {"Kind Words", "ransom", 25, "Any day", "Viveda's friendship\nA guest at home",
     "Viveda trusts her friends with what she really thinks. Hear it from her, and a message can be made of it.",
     "Become Viveda's friend.\n"
     "Find her waiting alone at a meeting spot.\n"
     "Offer her your help.\n"
     "Hear her out to the end.\n"
     "Record a message in the basement at home."},
};
// clang-format on

// The list and the description keep the shop's own units, scaled to the phone.
constexpr float kListScale = 2.2f, kStepsScale = 1.15f;
// Positions inside the list are multiplied by 2.2 before this offset is added, so rows 25 apart
// stand 55 apart on the page.
constexpr Vec2 kListAt{-345, -85};
// Starts below the rule at y 170: the first step's text at -31 comes to 150 - 31 * 1.15, about
// 114.
constexpr Vec2 kStepsAt{30, 150};

// Turns the table into one array per field. Each starts with a filler at 0 and gains one entry per
// scheme, so they stay equally long; a field left out of the loop would put its array out of step.
void FillData(SchemesScript& shop) {
    shop.SchemeIcons = {nullptr};
    shop.SchemeCosts = {0};
    shop.SchemeDeadlines = shop.SchemeSkills = shop.SchemeDescs = shop.SchemeNames = {""};
    shop.SchemeSteps = {""};
    for (const Scheme& scheme : kSchemes) {
        shop.SchemeIcons.Add(Texture::Named(fmt::format("phone/schemes/{}", scheme.Icon)));
        shop.SchemeCosts.Add(scheme.Cost);
        shop.SchemeDeadlines.Add(scheme.Deadline);
        shop.SchemeSkills.Add(scheme.Skills);
        shop.SchemeDescs.Add(scheme.Desc);
        shop.SchemeNames.Add(scheme.Name);
        shop.SchemeSteps.Add(scheme.Steps);
    }
}

// Creates the row labels empty. The texts go into separate arrays in FillData, and the opener
// calls the shop's update methods whenever the page is opened.
void AddList(Ui page, SchemesScript& shop) {
    const Ui list = page.Group("SchemeList", kListAt);
    list->SetLocalScale(kListScale);
    const TextStyle head = text::kSmall.Sized(11).Colored(palette::kTeal);
    list.Text("SCHEME", {-128, 198}, head.Left());
    list.Text("DEADLINE", {30, 198}, head.Left());
    list.Text("COST", {135, 198}, head.Right());
    // Starts on the first row, whose y is 175.
    shop.Highlight = list.Cursor({5, 175}, {300, 23});
    // These lists also begin with a filler, so that a label and its data share one scheme number.
    shop.SchemeNameLabels = shop.SchemeDeadlineLabels = shop.SchemeCostLabels = {nullptr};
    shop.Exclamations = {nullptr};
    for (int id = 1; id <= std::ssize(kSchemes); ++id) {
        // Row 1 is at 175 and row 6 at 50. The number of rows follows the table, so a seventh
        // scheme would be placed at 25 without further changes here.
        const float y = id * -25.0f + 200;
        shop.Exclamations.Add(list.Sprite("SchemeAdvanced", {147, y}, Vec2(14)));
        shop.SchemeNameLabels.Add(list.Text("", {-128, y}, text::kEntry.Sized(15).Left()));
        shop.SchemeDeadlineLabels.Add(list.Text("", {30, y}, text::kSmall.Sized(12).Left()));
        shop.SchemeCostLabels.Add(
            list.Text("", {135, y}, text::kDigits.Sized(15).Colored(palette::kVermilion).Right()));
    }
}

void AddDescription(Ui page, SchemesScript& shop) {
    page.DarkCard({355, 10}, {680, 900});
    shop.SchemeIcon = page.Picture("", {110, 350}, Vec2(150));
    // The text starts at x 210 and wraps after 450, ending at 660, inside the card's right edge at
    // 695.
    shop.SchemeDesc = &page.Text("", {210, 420}, text::kLight.Sized(28).In(Font::Regular).TopLeft().Wrapped(450));
    page.Rule({355, 170}, 600);
    // The instructions are given no wrapping width, so their lines break where Steps has a line
    // break. One step has to stay one line, or the arrow's even spacing would no longer match the
    // steps. From x 53 to the card's edge there is room for about 558 of the group's units.
    const Ui steps = page.Group("SchemeSteps", kStepsAt);
    steps->SetLocalScale(kStepsScale);
    // Its lines are 28 units apart, as the arrow expects.
    shop.SchemeInstructions = &steps.Text("", {20, -31}, text::kLight.Sized(22.4f).In(Font::Regular).TopLeft());
    // Level with the middle of the first line: the text's top at -31 less half of 28 is -45. The
    // second line's middle is at -73.
    shop.Arrow = steps.Sprite("Pointer", {6, -45}, Vec2(20), palette::kGold).GetNode();
}

SchemesScript& AddShop(PauseScreenScript& phone) {
    const Ui page = AddSidewaysPage(phone, "Schemes");
    auto& shop = page->Add<SchemesScript>();
    page->Add<AudioSource>();
    shop.DaroPurchase = "scheme_bought";
    shop.DaroAfford = "scheme_unaffordable";
    page.Ribbon("Schemes", {-345, 395}, 520, palette::kVermilion);
    AddList(page, shop);
    page.Patch({-345, -260}, {560, 90}, palette::kPaper);
    page.Text("Diary shots", {-600, -260}, text::kEntry.Left());
    shop.ShotCount = page.Text("", {-90, -260}, text::kDigits.Sized(52).Colored(palette::kVermilion).Right());
    AddDescription(page, shop);
    FillData(shop);
    shop.InputManager = phone.InputManager;
    shop.PromptBar = phone.PromptBar;

    // Until the favour menu stands between them, the phone's icon opens the shop itself.
    shop.FavorMenu = phone.MainMenu;
    // Runs at each opening, so the shot count, the list and the description are brought up to date
    // then and not when the page is built. Phone and shop are captured by reference and must
    // outlive the stored opener.
    OfferPage(phone, PhonePage::Favors, [&phone, &shop] {
        phone.OpenPage(shop.GetNode(), true);
        shop.PromptBar->Write({.A = "Accept", .B = "Exit", .UpDown = "Choose"});
        shop.UpdateShotCount();
        shop.UpdateSchemeList();
        shop.UpdateSchemeDaro();
    });
    return shop;
}

/// The tracked scheme's step, under the clock.
void AddTrackedStep(SchoolDay& day, SchemesScript& shop) {
    // Offsets run inward from the top right corner. The icon spans -48 to 0, and the text ends at
    // -58, so longer steps grow to the left, away from the icon.
    const Ui corner = day.Hud().Anchored(Edge::TopRight).Group("SchemeStep", {-40, -250});
    shop.HUDIcon = corner.Sprite("SchemeTracked", {-24, 0}, Vec2(48)).GetNode();
    shop.HUDInstructions = corner.Text("", {-58, 0}, text::kHud.Sized(30).Right());
}

}  // namespace

void AddSchemes(SchoolDay& day) {
    auto& phone = day.The<PauseScreenScript>();
    SchemesScript& shop = AddShop(phone);
    AddTrackedStep(day, shop);
    day.Add<SchemeManagerScript>("SchemeManager");
    // The inventory and the class script are looked up inside the callback, so AddSchemes does not
    // need them to exist when it is called.
    day.Later([&day, &shop] {
        Facet<ZelvireSchool>(day.The<ZelvireScript>()).Inventory->Schemes = shop;
        day.The<ClassScript>().Schemes = shop;
    });
}

}  // namespace zv
