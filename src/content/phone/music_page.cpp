/*
 * Builds the phone's music page, with a list of track files on the left and a note on adding them
 * on the right. MusicMenuScript gets the cursor and the phone's shared parts, and Link finds the
 * jukebox. The callback given to OfferPage opens the page with its prompts.
 */
#include "content/phone/music_page.h"
#include "content/day/school_day.h"
#include "content/phone/phone_menu.h"
#include "home/phone/music_menu_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "school/audio/jukebox_script.h"

namespace zv {

void AddMusicPage(SchoolDay& day, PauseScreenScript& phone) {
    const Ui page = AddSidewaysPage(phone, "MusicMenu");
    auto& music = page->Add<MusicMenuScript>();
    page.Ribbon("Music", {0, 455}, 360, palette::kVermilion);

    const Ui shelf = page.Group("Tracks", {-260, 0});
    shelf.Card({0, -15}, {620, 860});
    std::vector<std::string> tracks;
    // SelectionLimit is the last index and not a count, so the comparison includes it: a limit of
    // 9 gives track0.ogg to track9.ogg, ten rows.
    for (int track = 0; track <= music.SelectionLimit; ++track) tracks.push_back(fmt::format("track{}.ogg", track));
    // The entries stand a little to the right, to leave room for their icons, and the cursor frames both.
    const Menu rows = shelf.Group("Rows", {25, 0})
                          .List(tracks, {.Top = MusicMenuScript::kHighlightTop,
                                         .Step = MusicMenuScript::kRowStep,
                                         .Width = 540,
                                         .First = 0,
                                         .Style = text::kEntry.Sized(34).Left()});
    // Rows is shifted only sideways within the shelf, so a label's y can be used for its icon
    // unchanged.
    for (const Ref<Label>& row : rows.Labels)
        shelf.Sprite("AppMusic", Vec2(-236, row->GetNode().LocalPosition().y), Vec2(44));
    // The list's own cursor would frame just the text. It is hidden, and a wider one on the shelf
    // takes its place, starting at the same top row.
    rows.Cursor.SetActive(false);
    Node& cursor = shelf.Cursor({0, MusicMenuScript::kHighlightTop}, {570, 68});
    // Index 1 puts the cursor above the card, which was added first, and below the rows and icons.
    cursor.SetSiblingIndex(1);

    const Ui note = page.Group("Hint", {390, 60});
    note.Card({}, {520, 520}, palette::kSky);
    note.Sprite("AppMusic", {0, 150}, Vec2(150));
    note.Text("Your own music", {0, 20}, text::kHeading);
    note.Text(
        "Put Ogg files in the game's asset folder, as Music/track0.ogg to Music/track9.ogg, and choose one "
        "to hear it at school.",
        {0, -120}, text::kSmall.Wrapped(440));

    music.Highlight = cursor;
    music.InputManager = phone.InputManager;
    music.PromptBar = phone.PromptBar;
    music.PauseScreen = phone;
    day.Link(music.Jukebox);
    OfferPage(phone, PhonePage::Music, [&phone, &music] {
        phone.OpenPage(music.GetNode(), true);
        phone.PromptBar->Open({.A = "Play", .B = "Back", .UpDown = "Choose"});
    });
}

}  // namespace zv
