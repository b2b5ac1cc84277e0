/*
 * Builds two sideways pages of the phone, a grid of student portraits and the profile of one
 * student, and links their scripts. AddProfilePages creates both pages, lets AddPortraitGrid and
 * AddProfile fill in the labels and pictures, then hands both scripts the prompt bar, the tables
 * and references to each other. The phone's input manager and prompt bar must be set before this
 * runs, as they are read here.
 */
#include "content/phone/phone_menu.h"
#include "content/phone/picture_pages.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "home/profiles/student_daro_script.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

// Makes one cell as a template for the menu to hold; no cells are put into the grid here.
Node& CellTemplate(Scene& scene) {
    const Vec2 size(132);
    const Ui cell = scene.NewTemplate("StudentPortrait");
    auto& script = cell->Add<StudentPortraitScript>();
    // The backing is 137 wide behind a portrait of 132, which leaves an ink rim of 2.5 on each
    // side.
    cell.Sprite("White", {}, size + 5.0f, palette::kInk);
    script.Portrait = cell.Picture("phone/portrait-unknown", {}, size);
    // Marks start inactive, so a fresh cell shows a plain portrait until the script turns some on.
    const auto mark = [&](const char* sprite, Vec2 at, Vec2 mark_size, const Color& tint = kWhite) -> Node& {
        return cell.Sprite(sprite, at, mark_size, tint).GetNode().SetActive(false);
    };
    script.DeathShadow = mark("White", {}, size, palette::kInk.WithAlpha(0.7f));
    script.PrisonBars = mark("MarkBars", {}, size);
    script.Diary = mark("ShotDiary", {46, -46}, Vec2(46));
    script.Friend = mark("MarkFriend", {-46, -46}, Vec2(46));
    return cell.GetNode();
}

void AddPortraitGrid(Ui page, StudentDaroMenuScript& menu) {
    menu.NameLabel = page.Ribbon("", {0, 390}, 760);
    const Ui frame = page.Group("Frame", {-20, -10});
    frame->SetLocalScale(1.78f);
    // The grid hangs inside the window, while the scrollbar hangs on the frame, so moving the grid
    // leaves the scrollbar in place.
    const Ui grid = Ui(frame.Panel("Window", {}, {770, 324})).Group("PortraitGrid");
    menu.PortraitGrid = grid.GetNode();
    const Ui highlight = grid.Group("Highlight");
    // Undoes the frame's scale, so 274 is in page units. Within the grid that is about 154, a
    // little more than a cell's 137.
    highlight.Cursor({}, Vec2(274)).SetLocalScale(1 / 1.78f);
    menu.Highlight = highlight.GetNode();
    frame.Sprite("White", {398, 0}, {3, 380}, palette::kInk.WithAlpha(0.3f));
    menu.Scrollbar = frame.Sprite("Disc", {398, 175}, Vec2(22), palette::kVermilion).GetNode();
    menu.StudentPortrait = CellTemplate(page->GetScene());

    menu.UnknownPortrait = Texture::Named("phone/portrait-unknown");
    menu.BlankPortrait = Texture::Named("phone/portrait-blank");
    menu.VuvoZovi = Texture::Named("phone/portrait-broker");
    menu.Counselor = Texture::Named("phone/portrait-counselor");
    menu.Headmaster = Texture::Named("phone/portrait-headmaster");
}

void AddInterests(Ui page, StudentDaroScript& profile) {
    const Ui sheet = page.Group("Topics", {230, 10});
    // Has the same place and size as the sheet built in AddProfile, so when shown it covers that
    // sheet exactly.
    sheet.Tile({}, {920, 850}, palette::kPaper);
    profile.Topics = sheet->SetActive(false);
    // Entry 0 is a filler, so the topic of loop step n is stored at n + 1.
    profile.TopicIcons = profile.TopicOpinionIcons = {nullptr};
    for (int n = 0; n < TopicJson::kTopicCount; ++n) {
        // Five topics to a row. For n = 7 the column is 2 and the row is 1, which gives x = 352 -
        // 352 = 0 and y = 324 - 162 = 162.
        const Vec2 at(n % 5 * 176 - 352, 324 - n / 5 * 162);
        profile.TopicIcons.Add(sheet.Sprite("0", at, {168, 152}));
        profile.TopicOpinionIcons.Add(sheet.Sprite("Unknown", at + Vec2(58, 50), Vec2(48)));
    }
    profile.OpinionSpriteNames = {"OpinionNone", "OpinionDislikes", "OpinionLikes"};
}

void AddProfile(Ui page, StudentDaroScript& profile) {
    const Ui left = page.Group("Picture", {-480, 0});
    left.Sprite("White", {0, 110}, Vec2(410), palette::kInk);
    profile.Portrait = left.Picture("", {0, 110}, Vec2(400));
    profile.Static = left.Picture("phone/static", {0, 110}, Vec2(400)).GetNode();
    profile.NameLabel = left.Text("", {0, 375}, text::kHeading.Within(440));
    profile.MyAudio = page->Add<AudioSource>("broker_static");

    left.Text("Reputation", {0, -150}, text::kEntry.Colored(palette::kTeal));
    const Ui scale = left.Group("Scale", {0, -220});
    scale->SetLocalScale(1.9f);
    scale.Sprite("ReputationScale", {}, {210, 18});
    profile.ReputationBar = scale.Sprite("ReputationMarker", {}, Vec2(30)).GetNode();
    profile.ReputationLabel = left.Text("", {0, -300}, text::kHeading);

    const Ui sheet = page.Tile({230, 10}, {920, 850});
    float y = 350;
    // Adds one titled row and moves y on for the next. The value and the rule use y before
    // std::exchange hands the old value to the title and lowers y by 96. The first row sits at 350
    // with its rule at 302, and after four rows y is -34.
    const auto row = [&](const char* title, Ref<Label>& value) -> Label& {
        value = sheet.Text("", {-150, y}, text::kEntry.Left().Within(570));
        sheet.Rule({0, y - 48}, 840);
        return sheet.Text(title, {-410, std::exchange(y, y - 96)}, text::kEntry.Left().Colored(palette::kTeal));
    };
    // This title label is kept as well as its value, so the script can reword the title; the other
    // rows drop theirs.
    profile.OccupationLabel = row("Club", profile.ClubLabel);
    row("Persona", profile.PersonaLabel);
    row("Crush", profile.CrushLabel);
    row("Strength", profile.StrengthLabel);
    sheet.Text("Additional Daro", {-410, y}, text::kEntry.Left().Colored(palette::kTeal));
    profile.DaroLabel = sheet.Text("", {-410, y - 44}, text::kBody.TopLeft().Wrapped(820, 320));
    AddInterests(page, profile);
}

}  // namespace

StudentDaroMenuScript& AddProfilePages(PauseScreenScript& phone, JsonScript& tables) {
    const Ui grid = AddSidewaysPage(phone, "StudentDaroMenu"), page = AddSidewaysPage(phone, "StudentDaro");
    auto& menu = grid->Add<StudentDaroMenuScript>();
    auto& profile = page->Add<StudentDaroScript>();
    AddPortraitGrid(grid, menu);
    AddProfile(page, profile);

    menu.InputManager = phone.InputManager;
    menu.PauseScreen = phone;
    menu.StudentDaro = profile;
    menu.PromptBar = profile.PromptBar = phone.PromptBar;
    menu.JSON = profile.JSON = tables;
    phone.StudentDaroMenu = profile.StudentDaroMenu = menu;
    phone.StudentDaro = page.GetNode();
    // The lambda refers to the menu component itself, which must therefore outlive the phone's
    // stored opener.
    OfferPage(phone, PhonePage::Students, [&menu] { menu.Open("Back"); });
    return menu;
}

}  // namespace zv
