/*
 * Furnishes the gaming corner of the bedroom and connects it to the script that runs it. The
 * helpers build the television, pad and disc as meshes on scene nodes, and AddConsole places them,
 * adds the seat, the trigger and the camera spot, and hands the nodes to the activity and the
 * avatar. The activity has to be added before its window can be filled with the list of games.
 */
#include "content/house/house.h"
#include "content/props/furniture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "home/house/home_video_games_script.h"
#include "player/prompts/prompt_bar_script.h"

namespace zv {
namespace {

// Used for both the television's mesh and the picture on it, so that changing it moves the two
// together.
constexpr float kScreenHeight = 1.153333f;
constexpr float kSeatCushion = 0.03f;

/// The logic moves the pad by a few centimetres, which its holder's scale turns into the way from her hands to the
/// television's stand.
Node& AddGamePad(Scene& scene) {
    // An offset under the holder counts tenfold: the pad's x of 0.20385 becomes 2.0385 m, which
    // with the holder's 0.07 puts it at about 2.11, beside the television at 2.25.
    constexpr float kHolderScale = 10;
    Node& pad = scene.NewNode("PadHolder", {0.07f, 0.3f, 0})
                    .SetLocalScale(kHolderScale)
                    .AddChild("Controller", {0.20385f, 0.0595f, 0.0215f}, {-90, -90, 0});
    MeshBuilder b;
    b.Paint(paint::kSlate).BevelBox(kZero, {0.06f, 0.025f, 0.13f}, 0.01f);
    b.MirrorZ([&] { b.Capsule({0, 0, 0.055f}, {-0.045f, -0.003f, 0.07f}, 0.017f); });
    b.Paint(paint::kVermilion)
        .Sphere({0, 0.012f, -0.04f}, 0.008f, 6)
        .Paint(paint::kGold)
        .Sphere({0, 0.012f, 0.04f}, 0.008f, 6);
    // Undoes the pad's starting turn and the holder's scale (10 times 1/10 is 1), so that the mesh
    // can be modelled in metres along the world's axes and still follows the pad when it moves.
    Node& model = pad.AddChild("Model").SetLocalRotation(Inverse(pad.LocalRotation())).SetLocalScale(1 / kHolderScale);
    model.Add<MeshRenderer>(b.Build("GamePad"));
    return pad;
}

Node& AddTelevision(Scene& scene) {
    // Turned a quarter so that its front, local +z, looks back towards the seat at x = 1.
    Node& stand = scene.NewNode("Television", {2.25f, 0, 0}, {0, -90, 0});
    PlaceProp(stand, props::Counter(1.3f, 0.45f, paint::kChalk, paint::kPaleWood, 0.86f), kZero);
    MeshBuilder b;
    b.Paint(paint::kInk)
        .BevelBox({0, kScreenHeight + 0.06f, -0.08f}, {0.94f, 0.6f, 0.05f}, 0.015f)
        .Box({0, 0.89f, -0.08f}, {0.3f, 0.06f, 0.14f});
    b.Paint(0x39405E).Panel({0, kScreenHeight + 0.06f, -0.053f}, {0.88f, 0.55f}, kForward);
    b.Paint(paint::kPlum).BevelBox({-0.42f, 0.89f, 0.08f}, {0.26f, 0.055f, 0.19f}, 0.012f);
    stand.Add<MeshRenderer>(b.Build("Television"));
    return stand;
}

Node& AddDisc(Scene& scene) {
    // The dark hub is 4 mm thick against the disc's 2 mm, so that it stands out on both faces.
    MeshBuilder b;
    b.Paint(paint::kSky)
        .Cylinder({-0.001f, 0, 0}, {0.001f, 0, 0}, 0.06f, 18)
        .Paint(paint::kInk)
        .Cylinder({-0.002f, 0, 0}, {0.002f, 0, 0}, 0.012f);
    Node& disc = scene.NewNode("Disc", {1.3f, 0.74f, 0}, {0, 0, -25}).SetActive(false);
    disc.Add<MeshRenderer>(b.Build("Disc"));
    return disc;
}

}  // namespace

void AddConsole(const House& house) {
    Node& television = AddTelevision(house.World);
    // Flat enough that her kneeling clips rest their shins on it.
    SetPiece cushion = props::Cushion(paint::kTeal, kSeatCushion);
    // Has to come before the cushion is placed, so that no solid stands where she kneels.
    cushion.Solids.clear();
    PlaceProp(house.World.NewNode("ConsoleSeat"), cushion, {1, 0, 0}, 90);
    // The zone reaches from x = 1.0 to 1.9 and from z = -0.3 to 0.3, between the cushion and the
    // television.
    house.AddTrigger(kConsole, {1.45f, 0, 0}, {0.9f, 0.6f}, "Play Games", {2.1f, 1.75f, 0});
    house.AddSpot(kConsole, {-0.1f, 1.2f, 0.8f}, {2.3f, 0.95f, 0});

    auto& console = house.AddActivity<HomeVideoGamesScript>(kConsole, television);
    // Replaces the empty opener that AddActivity has just put in this slot, so it can't come
    // earlier.
    house.Hub.Openers[kConsole] = [&console] { console.Open(); };
    house.Zelvire.HomeVideoGames = console;
    house.Zelvire.Disc = AddDisc(house.World);
    house.Zelvire.Controller = console.Controller = AddGamePad(house.World);
    console.PromptBar = house.Screen.PromptBar;

    // At 0.001 m to the unit, the 880 by 550 picture covers the 0.88 by 0.55 m glass exactly. It
    // floats 5 mm before it, so that the two surfaces don't flicker through each other.
    const Ui screen = Ui(television.AddChild("Screen", {0, kScreenHeight + 0.06f, -0.048f}, {0, 180, 0}))
                          .InWorld({}, 0.001f)
                          .Group("TV");
    console.TV = screen->SetLocalScale(0);
    console.TitleScreen = screen.Picture("", {}, {880, 550});
    // The null fills slot 0, so that games 1 to 5 find their pictures under their own numbers.
    console.TitleScreens = {nullptr};
    for (int game = 1; game <= 5; ++game) console.TitleScreens.Add(Texture::Named(fmt::format("home/game-{}", game)));

    const Ui list = Ui(Ui(*console.HomeWindow).Anchored(Edge::Left).Window("Games", {310, 0}, {520, 480}))
                        .Group("Entries", {0, -15});
    // Enlarges rows and type together: a step of 50 shows as 75, and type of 26 as 39.
    list->SetLocalScale(1.5f);
    const Menu menu = list.List({"Zelvania", "Radish Ranch", "Paper Admiral", "Dumpling Drop", "Last Bus Home"},
                                {.Top = 100, .Step = 50, .Width = 300, .Style = text::kEntry.Sized(26)});
    // She has finished the other four.
    for (int game = 2; game < menu.Labels.Size(); ++game) menu.Labels[game]->SetAlpha(kDimmed);
    console.GameTitles = menu.Labels;
    console.Highlight = menu.Cursor;
}

}  // namespace zv
