/*
 * Builds the title screen of the console game: a backdrop, the menu with its logo, two info cards,
 * a scrolling prologue, a talking picture and an error window. The title script is created first,
 * because the helpers store the pieces they build in its fields. The menu, cards, prologue and
 * error window share one area made by ClearOfTouch, while the picture, the Skip hint and the black
 * fade sit directly on the screen's layers.
 */
#include "content/castle/castle_scenes.h"
#include "content/castle/title_texts.h"
#include "content/road/staging.h"
#include "content/ui/hint_row.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/ui/tween.h"
#include "modes/castle/title_script.h"
#include "player/input/input_manager_script.h"
#include "school/props/short_lived_script.h"

namespace zv {
namespace {

constexpr Color kNight = Color::Hex(0x1C1230);
constexpr Color kMoonlight = Color::Hex(0xFFF0C8);
constexpr Color kGloom = Color::Hex(0x2A1B40);
constexpr Color kPanelInk = Color::Hex(0x241A36);
/// Units a second; the narration lasts exactly as long as the scroll from the bottom to the top.
constexpr float kScrollSpeed = 50;
// 5165 units, which at 50 a second take 103.3 seconds. The veil in AddPrologue uses 2500 and 2665
// again, so all of them change together.
constexpr float kScrollLength = 2500 + 2665;
constexpr float kPrologueWidth = 1120;
/// The logic puts the highlight at -100 x entry - 100; this group lifts that under the logo.
constexpr Vec2 kMenuOrigin{0, 170};

/// A ring that swells and fades where an entry was chosen, and then removes itself.
Node& ButtonEffectTemplate(Scene& scene) {
    // The swell and the lifetime both last 0.45 seconds. The ring grows from 90 by 90 to 630 by
    // 165; a shorter lifetime would cut that off, and a longer one would leave it standing
    // stretched.
    Node& effect = scene.NewTemplate("ButtonEffect");
    Ui(effect).Sprite("Ring", {}, {150, 150}, palette::kGold);
    effect.Add<Tween>(Tween::Scale, Vec3(0.6f), Vec3(4.2f, 1.1f, 1), 0.45f);
    effect.Add<AudioSource>("ui_accept").Playing();
    effect.Add<ShortLivedScript>().Seconds = 0.45f;
    return effect;
}

Node& AddMenu(const Ui& parent, ZelvaniaTitleScript& title) {
    Panel& buttons = parent.Panel("Buttons");
    title.Buttons = buttons;
    const Ui column = Ui(buttons).Group("Entries", kMenuOrigin);
    // Labels take their numbers from their place in kTitleEntries, starting at kStart, so the
    // words must follow the order of the script's entries.
    int entry = ZelvaniaTitleScript::kStart;
    for (const char* name : castle::kTitleEntries) {
        // Entry 1 comes to -200 and entry 2 to -300, the same sum that places the highlight; with
        // the group's 170 they appear at -30 and -130.
        const float y = -100.0f * static_cast<float>(entry++) - 100;
        column.DarkCard({0, y}, {420, 80});
        column.Text(name, {0, y}, text::kLightHeading.Sized(40).Colored(kMoonlight));
    }
    Node& highlight = column.Cursor({0, -200}, {460, 96});
    highlight.Add<AudioSource>("ui_move");
    title.Highlight = highlight;
    return highlight;
}

/// A card that fades in over the menu, with a back button at its foot.
Panel& AddInfoPanel(const Ui& parent, const char* name, const char* heading, Ref<Node>& back) {
    Panel& panel = parent.Panel(name);
    panel.SetAlpha(0);
    const Ui card = Ui(panel).Group("Card", {0, -20});
    card.Card({}, {1180, 860}, kPanelInk);
    card.Ribbon(heading, {0, 400}, 0, palette::kVermilion);
    const Ui foot = card.Group("Back", {0, -365});
    foot.Hint(Control::B, "Back", {-50, 0}, text::kLight);
    back = foot.GetNode();
    return panel;
}

void AddControls(const Ui& parent, ZelvaniaTitleScript& title) {
    Panel& panel = AddInfoPanel(parent, "Controls", "Controls", title.BackButtons[ZelvaniaTitleScript::kControls]);
    title.Controls = panel;
    const Ui rows = Ui(panel).Group("Rows", {-430, 230});
    float y = 0;
    for (const castle::ControlRow& row : castle::kControlRows) {
        rows.Hint(row.Glyph, row.Text, {0, y}, text::kLight.Sized(34));
        y -= 110;
    }
}

void AddCredits(const Ui& parent, ZelvaniaTitleScript& title) {
    Panel& panel = AddInfoPanel(parent, "Credits", "Credits", title.BackButtons[ZelvaniaTitleScript::kCredits]);
    title.Credits = panel;
    float y = 290;
    for (const castle::CreditLine& line : castle::kCredits) {
        Ui(panel).Text(line.Role, {0, y}, text::kSmall.Colored(palette::kGold));
        Ui(panel).Text(line.Names, {0, y - 40}, text::kLight.Sized(36));
        // Role and names are 40 apart and pairs 108, so five pairs end at -182. A seventh would
        // reach -358 and -398 and run into the Back hint at -385.
        y -= 108;
    }
}

void AddPrologue(const Ui& parent, ZelvaniaTitleScript& title) {
    const Ui scroll = parent.Group("Prologue");
    // A veil that travels with the text and covers the screen behind it from the first line to the last.
    constexpr float kScreenHalf = 740;
    // With the group at -2665 the top edge, 3405, lies at 740, and with it at 2500 the bottom
    // edge, -3240, lies at -740. The veil therefore just covers the screen at both ends of the
    // scroll.
    constexpr float kVeilLow = -kScreenHalf - 2500, kVeilHigh = kScreenHalf + 2665;
    scroll.Patch({0, (kVeilLow + kVeilHigh) / 2}, {kPrologueWidth + 120, kVeilHigh - kVeilLow},
                 kGloom.WithAlpha(0.94f));
    scroll.Text(castle::kPrologue, {}, text::kLight.Sized(50).Colored(kMoonlight).Wrapped(kPrologueWidth));
    scroll->Add<AudioSource>(AudioClip::Speech("voice_narrator", castle::kPrologue, kScrollLength / kScrollSpeed))
        .Playing();
    title.Prologue = scroll.GetNode();
    // The same speed set the length of the speech above; another value here would part the voice
    // from the text.
    title.ScrollSpeed = kScrollSpeed;
}

void AddErrorWindow(const Ui& parent, ZelvaniaTitleScript& title) {
    const Ui window = parent.Group("ErrorWindow", {0, 20});
    window.Card({}, {900, 420}, Color::Hex(0xE9E4F2));
    window.Patch({0, 172}, {880, 64}, palette::kVermilion);
    window.Text(castle::kErrorTitle, {0, 172}, text::kLightHeading.Sized(36));
    window.Picture("castle/disc-error", {-320, -10}, {180, 180});
    window.Text(castle::kErrorText, {90, 0}, text::kBody.Wrapped(560));
    window.Hint(Control::A, castle::kErrorHint, {-120, -160}, text::kEntry.Sized(32));
    window->Add<AudioSource>();
    // Hidden in two ways, inactive and at scale zero, so switching it on alone shows nothing until
    // it is scaled up.
    window->SetLocalScale(0).SetActive(false);
    title.ErrorWindow = window.GetNode();
}

void AddVovire(const Ui& parent, ZelvaniaTitleScript& title) {
    Picture& vovire = parent.Picture("castle/vovire", {}, {620, 620});
    vovire.GetNode().Add<AudioSource>(AudioClip::Speech("voice_girl", castle::kVovireLine, 3.6f)).Playing();
    title.Vovire = vovire;
    title.SadVovire = Texture::Named("castle/vovire-sad");
}

}  // namespace

void BuildZelvaniaTitleScene(Scene& scene) {
    AddPlainCamera(scene, kNight);
    const Interface& screen = InterfaceOf(scene);
    screen.Backdrop.Picture("castle/title-backdrop", {}, {2400, 1080});

    Node& node = scene.NewNode("ZelvaniaTitle");
    node.Add<AudioSource>("music/zelvania_jingle");
    auto& title = node.Add<ZelvaniaTitleScript>();
    title.InputManager = screen.InputManager;
    title.ButtonEffect = ButtonEffectTemplate(scene);
    title.SelectSound = "ui_accept";
    title.ExitSound = "zelvania_error_close";
    title.BGM = "music/zelvania_title";
    // AddControls and AddCredits index this array by entry number, so its slots must exist before
    // they run. Slots without a card stay null.
    title.BackButtons = {nullptr, nullptr, nullptr, nullptr};

    const Ui middle = screen.Windows.ClearOfTouch(1240);
    title.Logo = middle.Picture("castle/logo", {0, 290}, {1000, 400});
    AddMenu(middle, title);
    AddControls(middle, title);
    AddCredits(middle, title);
    AddPrologue(middle, title);
    AddVovire(screen.Windows, title);
    AddErrorWindow(middle, title);
    title.SkipButton = screen.Hud.Anchored(Edge::BottomRight).Hints({{Control::B, "Skip"}}, {-150, 60}).GetNode();
    title.Darkness = screen.Overlay.Fade(kBlack);
}

}  // namespace zv
