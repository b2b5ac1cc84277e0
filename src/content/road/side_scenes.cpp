/*
 * Assembles the credits, the choice between two looks, the pages about the game and the title
 * card. Each builder sets up a plain camera, lays out widgets on the layers of the scene's
 * Interface and hands them to a behaviour that runs the scene. The builders share no state, so one
 * can be changed without touching the others. The one behaviour defined here removes the title
 * card's hint once the card has begun.
 */
#include "content/road/scenes.h"
#include "content/road/staging.h"
#include "content/ui/hint_row.h"
#include "content/ui/slide_fade.h"
#include "home/road/about_script.h"
#include "home/road/choice_script.h"
#include "home/road/credits_script.h"
#include "home/road/scene_extras.h"
#include "player/input/input_manager_script.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

// Makes a pattern for the lines of the credits. The small and the big one differ only in style and
// get the same speeds, so lines of both sizes keep pace with each other.
Node& CreditTemplate(Scene& scene, const TextStyle& style) {
    Node& line = scene.NewTemplate("Credit");
    line.Add<Label>("", style);
    auto& motion = line.Add<CreditsLabelScript>();
    motion.RotationSpeed = 15;
    motion.MovementSpeed = 72;
    return line;
}

}  // namespace

void BuildCreditsScene(Scene& scene) {
    AddPlainCamera(scene, palette::kInk);
    const Interface& screen = InterfaceOf(scene);
    // The violet veil hangs on the hill's own group, so when the hill is left out the veil goes
    // too and the ink background remains.
    AddSchoolHill(screen.Backdrop).Fade(Color::Hex(0x2A1F4A, 0.72f));
    Node& node = scene.NewNode("Credits");
    node.Add<AudioSource>("music/credits");
    auto& credits = node.Add<CreditsScript>();
    credits.JSON = scene.NewNode("JSON").Add<JsonScript>();
    credits.Panel = screen.Windows.Group("Lines").GetNode();
    // A sibling of the group for the lines, not a child, so moving that group would not shift the
    // starting point.
    credits.SpawnPoint = screen.Windows.Group("SpawnPoint", {0, -400}).GetNode();
    credits.SmallCreditsLabel = CreditTemplate(scene, text::kHud.Sized(44));
    credits.BigCreditsLabel = CreditTemplate(scene, text::kBanner.Sized(68).Colored(palette::kGold));
    credits.SpeedUpFactor = 1.2f;
    screen.Windows.Hints({{Control::B, "Back"}}, {0, -490});
    // Starts clear, so the credits can be seen at once; the choice scene starts under full white
    // instead.
    credits.Darkness = screen.Overlay.Fade(kTransparent);
}

void BuildChoiceScene(Scene& scene) {
    AddPlainCamera(scene, palette::kPaper);
    AddMusic(scene, "music/welcome");
    const Interface& screen = InterfaceOf(scene);
    // Centred at 1000 and 2000 wide, it covers just the right half. The paper colour of the camera
    // stays visible on the left, behind the bright card.
    screen.Backdrop.Sprite("White", {1000, 0}, {2000, 1100}, palette::kInk);
    screen.Windows.Ribbon("How does she see the world?", {0, 400});
    // 1360 is the span of both cards: 360 to a card's centre plus half its width, 320, on either
    // side.
    const Ui cards = screen.Windows.ClearOfTouch(1360);
    const Ui bright = cards.Card({-360, 0}, {640, 520}, palette::kSky);
    bright.Picture("road/logo", {0, 70}, {580, 244});
    bright.Text("In full bloom", {0, -150}, text::kHeading);
    const Ui dark = cards.DarkCard({360, 0}, {640, 520});
    dark.Picture("road/logo-love-sick", {0, 70}, {580, 244});
    dark.Text("Love-sick", {0, -150}, text::kLightHeading.Colored(kRed));
    screen.Windows.Hints({{Control::A, "Confirm"}, {Control::LeftRight, "Choose"}}, {0, -490});

    auto& choice = scene.NewNode("Choice").Add<ChoiceScript>();
    choice.InputManager = screen.InputManager;
    // Shares the cards' parent, so their centres at -360 and 360 hold for it as well. It starts on
    // the bright card, with a frame 20 wider on every side.
    choice.Highlight = cards.Group("Highlight", {-360, 0}).GetNode();
    Ui(*choice.Highlight).Sprite("Frame", {}, {680, 560}, palette::kVermilion);
    Ui(*choice.Highlight).Sprite("ArrowUp", {0, -320}, Vec2(72), palette::kVermilion);
    choice.Darkness = screen.Overlay.Fade(kWhite);
}

void BuildAboutScene(Scene& scene) {
    constexpr const char* kPages[] = {"Zelvire is a stealth and social game, set in one school week.",
                                      "A hundred people keep their schedules, notice things and talk.",
                                      "Study, gossip, scheme or kill to keep a rival from Ravoza.",
                                      "Leave evidence behind, and the police will find it."};
    AddPlainCamera(scene, palette::kSky);
    AddMusic(scene, "music/welcome");
    const Interface& screen = InterfaceOf(scene);
    AddSchoolHill(screen.Backdrop);
    auto& about = scene.NewNode("About").Add<AboutScript>();
    const Ui cards = screen.Windows.ClearOfTouch(1300);
    float y = 330;
    for (const char* page : kPages) {
        const Ui card = cards.Window("", {0, y}, {1300, 130});
        card.Text(page, {}, text::kEntry);
        card->Add<SlideFade>(2000.0f);
        about.Labels.Add(card.GetNode());
        // Cards of 130 at a pitch of 190 leave gaps of 60; the four lie at 330, 140, -50 and -240,
        // and enter Labels in reading order.
        y -= 190;
    }
    about.SecondPicture = screen.Windows.Picture("road/story-week", {0, -100}, {560, 348});
    about.FirstPicture = screen.Windows.Picture("road/logo", {0, 280}, {840, 353});
    about.LinkLabel = screen.Windows.Text("Start it with ./play", {0, -370}, text::kBanner.Sized(56));
    // Naming the list's type lets pictures and a label be handled together as plain widgets. They
    // stay active and are merely invisible, so raising the alpha is enough to show them.
    for (Widget* hidden :
         std::initializer_list<Widget*>{&*about.FirstPicture, &*about.SecondPicture, &*about.LinkLabel}) {
        hidden->SetAlpha(0);
    }
    screen.Windows.Hints({{Control::A, "Next"}}, {0, -490});
}

namespace {

/// Takes the hint away once the letters have begun to fall, as there is nothing more to press.
class GoneOnceBegun : public Behaviour {
public:
    // Must be set before the first Update, which reads it straight away.
    WIRED(DontLetRavozaNoticeYouScript, Card);

    void Update() override {
        // Switching off its own node hides the hint and also ends these updates, so this happens
        // once.
        if (Card->Proceed) GetNode().SetActive(false);
    }
};

}  // namespace

void BuildTitleCardScene(Scene& scene) {
    AddPlainCamera(scene, palette::kInk);
    const Interface& screen = InterfaceOf(scene);
    AddDriftingPetals(screen.Backdrop, palette::kVermilion);
    Node& node = scene.NewNode("TitleCard");
    node.Add<AudioSource>("heartbeat");
    node.Add<DelayedSoundScript>();
    auto& card = node.Add<DontLetRavozaNoticeYouScript>();
    card.Slam = "letter_slam";
    constexpr float kPitch = 128;
    float y = 230;
    for (const std::string_view row : {"DON'T LET", "RAVOZA", "NOTICE YOU"}) {
        // Centres the row: nine characters run from -512 to 512. A row must not be empty, because
        // size() is unsigned and taking 1 from 0 would wrap round.
        float x = -kPitch * static_cast<float>(row.size() - 1) / 2;
        const TextStyle style =
            text::kBanner.Sized(160).Colored(row == "RAVOZA" ? palette::kVermilion : palette::kPaper);
        for (const char letter : row) {
            // A space gets no label but still moves x on, which keeps the gap. Letters are added
            // in reading order, row by row.
            if (letter != ' ') card.Letters.Add(screen.Windows.Text({letter}, {x, y}, style));
            x += kPitch;
        }
        y -= 210;
    }
    screen.Windows.Hints({{Control::A, "Begin"}}, {0, -490}).GetNode().Add<GoneOnceBegun>().Card = card;
}

}  // namespace zv
