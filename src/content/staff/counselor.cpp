/*
 * Builds the counselor at her place in the world and gives her script what it works with: a
 * figure, a voice, a talk prompt, a report menu and a lecture page. AddCounselor makes the figure
 * first, since the head bone and the animation come from it, then passes the script to the two
 * builders that fill in its screen fields. The menu belongs to the general windows, while the
 * lecture page hangs on the end-of-day screen, which must therefore be set up already.
 */
#include "content/crime/account_page.h"
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/figures/accessories.h"
#include "content/player/prompt.h"
#include "content/staff/people.h"
#include "crime/police/end_of_day_script.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/manager/student_manager_script.h"
#include "school/staff/counselor_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

void AddReportMenu(CounselorScript& counselor, const Ui& windows) {
    const Ui window = windows.Window("Report Viveda", {420, 70}, {560, 480});
    counselor.CounselorWindow = window.GetNode();
    // The empty string takes a place in the list like the rest, so "Goodbye" is index 6 of seven,
    // not 5. Adding or dropping an entry shifts the index of those after it.
    const Menu menu = window.Group("Entries", {0, -15})
                          .List({"She works a night job", "She stole something", "She carries cigarettes",
                                 "She pries into diaries", "She cheats on tests", "", "Goodbye"},
                                {.Top = 150, .Step = 50, .Width = 460, .Style = text::kEntry.Sized(34)});
    counselor.Highlight = menu.Cursor;
    counselor.Labels = menu.Labels;
}

/// The meter's rungs are 100 units apart, from a clean record at y 250 down to expulsion.
void AddMeter(CounselorScript& counselor, const Ui& page) {
    constexpr const char* kRungs[] = {"Clean record",   "A quiet word", "Written warning",
                                      "Parents called", "Last chance",  "Expelled"};
    counselor.ExpelProgress = page.Panel("ExpelProgress", {-130, 35});
    const Ui meter = *counselor.ExpelProgress;
    // The scale applies to the whole meter, so rungs 100 units apart here stand 70 apart on the
    // page.
    meter->SetLocalScale(0.7f);
    // The bar is as tall as the rungs reach: six rungs make five gaps of 100, from 250 to -250.
    // Another rung needs a longer bar.
    meter.Patch({}, {14, 500}, palette::kInk);
    for (int rung = 0; rung < std::ssize(kRungs); ++rung) {
        const float y = 250 - 100 * rung;
        // The disc and its label share this colour, and only the rung whose index equals kMisdeeds
        // is vermilion.
        const Color color = rung == CounselorScript::kMisdeeds ? palette::kVermilion : palette::kInk;
        meter.Sprite("Disc", {0, y}, Vec2(40), color);
        meter.Text(kRungs[rung], {80, y}, text::kHeading.Colored(color).Left());
    }
    const Ui token = meter.Group("Chibi", {0, 250});
    token.Tile({}, {104, 104}, palette::kBlossom);
    token.Picture("", {}, {92, 92}).Texture = Texture::Load("Portraits/Student_7.png");
    counselor.Chibi = token.GetNode();
}

/// It lies on the card of the day's account, under that screen's fade.
void AddLecturePage(CounselorScript& counselor, EndOfDayScript& account) {
    const Ui page = Ui(account).Group("Lecture");
    // Taking the fade's own sibling index pushes the fade one place later, so that it still draws
    // over the page. EndOfDayDarkness must be set before this runs.
    page->SetActive(false).SetSiblingIndex(account.EndOfDayDarkness->GetNode().SiblingIndex());
    counselor.LecturePage = page.GetNode();
    // The account page is given the same node as the counselor, so both act on one page. It is
    // used unchecked, so the account's node must already carry an AccountPage.
    account.GetNode().Get<AccountPage>()->Lecture = page.GetNode();
    page.Tile({0, 345}, {190, 190}, palette::kTeal);
    page.Picture("phone/portrait-counselor", {0, 345}, {174, 174});
    const TextStyle paragraph = text::kEntry.Sized(42).Wrapped(1100, 430);
    counselor.LectureLabel =
        page.Text("The guidance counselor asks Viveda to visit her office after school ends...", {0, 30}, paragraph);
    // The caption starts empty and has the label's position and style, so spoken lines appear just
    // where the opening sentence stands.
    counselor.LectureVoice = {Speaker::Counselor, page->Add<AudioSource>(), page.Text("", {0, 30}, paragraph)};
    AddMeter(counselor, page.Group("Meter", {0, -12}));
}

}  // namespace

void AddCounselor(SchoolDay& day) {
    Node& root = day.World.Place("Counselor").AddChild("Counselor");
    const Figure figure = AddPerson(root, {.Outfit = Outfit::Teacher,
                                           .Hair = &StaffHairdos()[3],
                                           .HairColor = Color{0.5f, 0.25f, 0},
                                           .EyeColor = Color{0.5f, 0.25f, 0},
                                           .Face = FaceType::Serious});
    AddAccessory(figure, StaffAccessories()[1]);

    auto& counselor = root.Add<CounselorScript>();
    counselor.MyAnimation = figure.CharacterAnimation;
    counselor.Voice = AddVoice(day, root, Speaker::Counselor);
    counselor.Head = figure[Bone::Head];
    counselor.Default = root.AddChild("Default", {0.5f, 0.95f, 0.9f});
    counselor.TalkAnchor = root.AddChild("TalkAnchor", {0, -0.3f, 0});
    counselor.Prompt = AddPrompt(root, {.A = "Talk", .Offset = {0, 1.7f, 0}, .Reach = 2.4f});

    Interface& screen = InterfaceOf(day.GetScene());
    counselor.InputManager = screen.InputManager;
    counselor.PromptBar = screen.PromptBar;
    AddReportMenu(counselor, screen.Windows);
    // The end-of-day script is asked for at once, not in a deferred step, because the page is
    // built inside it here.
    AddLecturePage(counselor, day.The<EndOfDayScript>());
    day.Link(counselor.StudentManager, counselor.EndOfDay, counselor.Zelvire);
}

}  // namespace zv
