/*
 * Builds the bookcase with its charm drawers and the two carousels that open from it, one for
 * charms and one for manga. AddShelf sets out the furniture and two triggers on one patch of
 * floor, then turns the table rows into carousel items, each a model with its texts. A row's place
 * in its table becomes its index in the carousel, and colour, cover and volume number are derived
 * from that index, so the order of rows matters. AddCarousel ties camera spot, opener, veil, card
 * and hints to one activity; the manga shelf then adds a card of levels and a question.
 */
#include "content/house/house.h"
#include "content/props/furniture.h"
#include "content/ui/hint_row.h"
#include "engine/render/renderer.h"
#include "home/house/home_carousel.h"

namespace zv {
namespace {

using namespace paint;

struct Ware {
    const char* Name;
    const char* Desc;
    const char* Buff;
    // Name of a texture under road/emblems. Null is allowed for charms, where CharmModel tests for
    // it; MangaModel formats it into a path untested, so a manga row must have one.
    const char* Emblem;
};

/// By charm number.
constexpr Ware kCharms[] = {
    {"Plain Pouch", "It is empty. Some days she would rather rely on herself.", "No effect.", nullptr},
    {"Innocence Charm", "Blessed at a shrine for lost children.",
     "Being seen at something suspicious costs less reputation.", "mask"},
    {"Matchmaker Charm", "Two knots tied from one thread.", "Coaching a suitor on a date has more effect.", "hearts"},
    {"Honey Charm", "It smells faintly of sweets.", "Compliments and shared food earn more reputation.", "bento"},
    {"Shadow Charm", "She keeps forgetting that she owns it.", "Students see only half as far.", "unknown"},
    {"Swift Charm", "Stitched from the tail of a kite.", "She runs faster.", "clock"},
    {"Sincerity Charm", "It holds one very small, very polite note.", "Apologies win back more reputation.", "letter"},
    {"Ebb Charm", "A fisherman's prayer for a low tide.", "Pools of blood spread only half as wide.", "drop"},
    {"Light-foot Charm", "For crossing a freshly washed floor.", "She leaves half as many bloody footprints.",
     "bucket"},
    {"Whisper Charm", "Hold it to your ear and it tells you things.", "Her gossip does more harm.", "talk"},
    {"Serenity Charm", "Cool to the touch, whatever happens.", "Killing costs half as much sanity.", "note"},
    {"Scholar Charm", "Rubbed smooth before a hundred exams.", "Class gives 10 study points instead of 5.", "book"},
};

// Shared by the five volumes of one trait, since each of them adds the same step.
constexpr const char* kNumbing = "Numbness +1: she loses a tenth less sanity.";
constexpr const char* kEnlightening = "Enlightenment +1: a new title, and nothing more.";

/// Five for each trait.
constexpr Ware kManga[] = {
    {"Tea Club Darling, Vol. 1", "A shy girl learns to say good morning.",
     "Charisma +1: boys value her compliments more.", "talk"},
    {"Tea Club Darling, Vol. 2", "She pours, she listens, she remembers.",
     "Charisma +1: boys believe more of her gossip.", "bento"},
    {"Tea Club Darling, Vol. 3", "A broken teapot, and the perfect excuse.", "Charisma +1: boys hold less against her.",
     "letter"},
    {"Tea Club Darling, Vol. 4", "She finds a match for every member.",
     "Charisma +1: her matchmaking improves further.", "hearts"},
    {"Tea Club Darling, Vol. 5", "The whole school comes to tea.", "Charisma +1: her charm works on girls too.",
     "note"},
    {"The Night Porter's Ledger, Vol. 1", "Guests check in. He writes down what is left.", kNumbing, "key"},
    {"The Night Porter's Ledger, Vol. 2", "The stain in room nine comes back.", kNumbing, "bucket"},
    {"The Night Porter's Ledger, Vol. 3", "A trunk arrives that nobody sent.", kNumbing, "case"},
    {"The Night Porter's Ledger, Vol. 4", "He stops flinching.", kNumbing, "mask"},
    {"The Night Porter's Ledger, Vol. 5", "He finds his own name, and rules a neat line.", kNumbing, "clock"},
    {"The Snail Who Asked Why, Vol. 1", "A snail sets out to cross the garden.", kEnlightening, "path"},
    {"The Snail Who Asked Why, Vol. 2", "It rains. The snail considers this.", kEnlightening, "drop"},
    {"The Snail Who Asked Why, Vol. 3", "A debate with a brick.", kEnlightening, "cube"},
    {"The Snail Who Asked Why, Vol. 4", "The snail suspects that it is being read.", kEnlightening, "book"},
    {"The Snail Who Asked Why, Vol. 5", "The snail looks straight at you.", kEnlightening, "camera"},
};

/// Both faces of a flat thing show the emblem.
void Emboss(MeshBuilder& b, const char* emblem, const Vec3& front, float size) {
    b.Use(Material::Textured(fmt::format("road/emblems/{}", emblem))).Paint(0xFFFFFF).Radial(2, [&] {
        b.Panel(front, Vec2(size));
    });
}

// The last step of both models. With shadows off, a floating carousel throws none onto the
// furniture behind it.
Node& Template(Scene& scene, MeshBuilder& b, const char* name) {
    Node& model = scene.NewTemplate(name);
    model.Add<MeshRenderer>(b.Build(name)).CastShadows = false;
    return model;
}

// The number picks the pouch's colour, so moving a row of kCharms also recolours its charm. A
// charm without an emblem is plain stone.
Node& CharmModel(Scene& scene, const Ware& charm, int number) {
    MeshBuilder b;
    b.Glow(0.5f).Paint(charm.Emblem ? Assorted(number) : kStone);
    b.Extrude({{-0.08f, -0.12f}, {-0.08f, 0.07f}, {-0.04f, 0.12f}, {0.04f, 0.12f}, {0.08f, 0.07f}, {0.08f, -0.12f}},
              -0.016f, 0.016f);
    // The ring's centre is one radius, 0.045, above the pouch's top at 0.12, so the ring just
    // touches it.
    b.Paint(kChalk).At({0, 0.165f, 0}, {90, 0, 0}, [&] { b.Torus(kZero, 0.045f, 0.005f); });
    b.Radial(2, [&] { b.MirrorX([&] { b.Ellipsoid({0.018f, 0.085f, -0.018f}, {0.018f, 0.01f, 0.006f}, 8); }); });
    // The pouch ends at z -0.016. The emblem lies 0.002 in front of that, or the two surfaces
    // would flicker through each other.
    if (charm.Emblem) Emboss(b, charm.Emblem, {0, -0.03f, -0.018f}, 0.125f);
    return Template(scene, b, "Charm");
}

// The covers end at z 0.0145 on either side, so the title strip, dots and emblem at -0.015 lie
// just clear of them. The pages are smaller than the covers and leave a rim, as in a real book.
Node& MangaModel(Scene& scene, const char* emblem, uint32_t cover, int volume) {
    MeshBuilder b;
    b.Glow(0.5f).Paint(kPaper).Box({0.002f, 0, 0}, {0.146f, 0.204f, 0.022f});
    b.Paint(cover).Box({-0.074f, 0, 0}, {0.004f, 0.21f, 0.028f}).MirrorZ([&] {
        b.Box({0, 0, 0.013f}, {0.152f, 0.21f, 0.003f});
    });
    b.Paint(kChalk).Radial(2, [&] {
        b.Panel({0, 0.08f, -0.015f}, {0.12f, 0.022f});
        // One dot for each volume, centred under the emblem: volume 3 starts at 0.01 - 0.03 =
        // -0.02 and steps to 0 and 0.02. Volume 0 gets no dots.
        b.Row(volume, {0.02f, 0, 0}, [&] { b.Disc({0.01f - 0.01f * volume, -0.085f, -0.015f}, 0.007f, -kForward, 8); });
    });
    Emboss(b, emblem, {0, -0.003f, -0.015f}, 0.12f);
    return Template(scene, b, "Manga");
}

/// Dims the room behind a carousel for as long as its window shows.
class Veil : public Behaviour {
public:
    // Must be set as soon as the veil is added, since LateUpdate reads it without a test.
    WIRED(Widget, Window);

    // Following the window's alpha makes the veil fade in and out with it. A window at 0.5 gives
    // 0.4, and a full one stops at 0.8, so the room stays faintly visible. The Widget has to be on
    // the same node.
    void LateUpdate() override { GetNode().Get<Widget>()->SetAlpha(0.8f * Window->Alpha()); }
};

/// A carousel that floats, small, before the camera's spot, with its card. Returns the group that holds the card.
template <class Script>
std::pair<Script&, Ui> AddCarousel(const House& house, HomeActivity activity) {
    const Vec3 spot(-0.6f, 1.3f, 0.75f);
    // The camera stands at x -0.6 and looks towards the bookcase at x -2.3, slightly downwards.
    house.AddSpot(activity, spot, spot + Vec3(-2, -0.25f, 0));
    // Children of the frame are laid out at full size and shrunk to 0.3, so the distances below it
    // shrink too: 3.1 along its z is 0.93 in the room.
    Node& frame = house.World.NewNode("Carousel", spot, {0, -90, 0}).SetLocalScale(0.3f);
    Script& carousel = house.AddActivity<Script>(activity, frame);
    // The trigger is at x -1.65, between the camera and the bookcase, so Zelvire would stand in
    // the picture if she were not hidden.
    house.Hub.Openers[activity] = [&her = house.Zelvire] { her.GetNode().SetActive(false); };
    carousel.Ring = frame.AddChild("Ring");
    Ui(frame).InWorld({0, 0, 3.1f}, 0.004f).Fade(palette::kInk).GetNode().Add<Veil>().Window =
        carousel.HomeWindow->Sprite;

    // The browsing controls sit in a group of their own, so that the manga shelf can handle them
    // apart from its question.
    const Ui group = Ui(*carousel.HomeWindow).Group("Browsing");
    const Ui card = group.Card({0, -315}, {1120, 210});
    carousel.NameLabel = card.Ribbon("", {0, 112}, 900);
    carousel.DescLabel = card.Text("", {0, 22}, text::kBody.Within(1060));
    carousel.BuffLabel = card.Text("", {0, -44}, text::kEntry.Sized(34).Within(1060));
    group.Sprite("ArrowLeft", {-250, 110}, Vec2(72), palette::kVermilion);
    group.Sprite("ArrowRight", {250, 110}, Vec2(72), palette::kVermilion);
    // The A hint must stay first in the list, because Hints[0] is taken from it. Its caption is
    // left empty here and handed to the script as ButtonLabel.
    carousel.ButtonLabel =
        group.Hints({{Control::A, ""}, {Control::B, "Back"}, {Control::LeftRight, "Choose"}}, {0, -488})
            .Hints[0]
            .Caption;
    return {carousel, group};
}

void AddMangaShelf(const House& house) {
    // The pair holds a reference to the script, so shelf is the real component and can be changed
    // although the binding is const.
    const auto [shelf, group] = AddCarousel<HomeMangaScript>(house, kMangaShelf);
    for (const Ware& manga : kManga) {
        constexpr uint32_t kCovers[] = {0xE58BA3, kSlate, kLeaf};
        // Read before the item is added, so it runs from 0 to 14. Index 7 gives cover 7 / 5 = 1,
        // kSlate, and volume 7 % 5 + 1 = 3. A sixteenth row would need a fourth cover colour.
        const int index = shelf.Items.Size();
        shelf.Items.Add({MangaModel(house.World, manga.Emblem, kCovers[index / 5], index % 5 + 1), manga.Name,
                         manga.Desc, manga.Buff});
    }
    // Kept out of Items, so it takes no index. Volume 0 leaves its cover without dots.
    shelf.MysteryManga = MangaModel(house.World, "unknown", kInk, 0);
    shelf.MangaGroup = group.GetNode();
    const Ui levels = group.Anchored(Edge::TopLeft).Card({420, -100}, {780, 140});
    shelf.CurrentLabel = levels.Text("", {0, 28}, text::kEntry.Sized(34).Within(730));
    shelf.RequiredLabel = levels.Text("", {0, -28}, text::kBody.Within(730));

    // A sibling of the browsing group. Their hints share the same place on the screen and would
    // overlap if both groups showed at once.
    const Ui question = Ui(*shelf.HomeWindow).Group("AreYouSure");
    Ui(question.Window("Read it tonight?", {0, -300}, {1000, 200}))
        .Text("It will take all night, and she will be late for school.", {0, -15});
    question.Hints({{Control::A, "Read"}, {Control::B, "Back"}}, {0, -488});
    shelf.AreYouSure = question.GetNode();
}

}  // namespace

void AddShelf(const House& house) {
    Node& furniture = house.World.NewNode("Shelf", {-2.3f, 0, 0.75f}, {0, 90, 0});
    PlaceProp(furniture, props::Bookcase(1, kChalk), kZero);
    MeshBuilder b;
    b.Paint(kBlossom).BevelBox({0, 0.52f, 0.06f}, {1.02f, 1.02f, 0.4f}, 0.015f);
    // Three drawers at heights 0.2, 0.52 and 0.84. Each is 0.27 high, which leaves gaps of 0.05,
    // and sits half sunk in the front of the body at z 0.26.
    b.Row(3, {0, 0.32f, 0}, [&] {
        b.Paint(kChalk)
            .BevelBox({0, 0.2f, 0.26f}, {0.9f, 0.27f, 0.03f}, 0.008f)
            .Paint(kGold)
            .Sphere({0, 0.2f, 0.29f}, 0.02f, 8);
    });
    furniture.Add<MeshRenderer>(b.Build("CharmDrawer"));

    const Vec3 foot(-1.65f, 0, 0.75f);
    const Vec2 size(0.6f, 0.8f);
    // Both triggers cover the same floor and share one label. This one has to come first, because
    // it makes the label that the next one is given.
    house.Hub.CharmMangaLabel = house.AddTrigger(kCharmDrawer, foot, size, "Lucky Charms", {-2, 1.85f, 0.6f});
    house.AddTrigger(kMangaShelf, foot, size, *house.Hub.CharmMangaLabel);

    // The pair is a temporary, but its first member is a reference, so drawer stays valid after
    // the pair is gone.
    auto& drawer = AddCarousel<HomeCharmChangerScript>(house, kCharmDrawer).first;
    for (const Ware& charm : kCharms) {
        // The size before adding is the charm's number, so item and charm numbers agree as long as
        // nothing else is added to Items first.
        drawer.Items.Add({CharmModel(house.World, charm, drawer.Items.Size()), charm.Name, charm.Desc, charm.Buff});
    }
    AddMangaShelf(house);
}

}  // namespace zv
