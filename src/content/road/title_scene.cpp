/*
 * Assembles the title scene round a single TitleMenuScript that sits on the camera's node.
 * BuildTitleScene creates that script first, then passes it by reference to helpers which fill its
 * fields with the figures, props, labels and sprites they make. Two sets exist side by side in the
 * scene, a room at the camera's own origin and a hill 100 units up. The sponsor panel and the save
 * slots are built last and linked back to the script.
 */
#include "content/figures/student_figure.h"
#include "content/figures/zelvire_figure.h"
#include "content/road/scenes.h"
#include "content/road/staging.h"
#include "content/road/thanks.h"
#include "content/road/title_set.h"
#include "content/state/save_slots.h"
#include "content/ui/slide_fade.h"
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "home/road/title_menu_script.h"
#include "home/road/title_sponsor_script.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"

namespace zv {
namespace {

constexpr float kPanelAwayX = 1050;

void AddMenu(const Interface& screen, TitleMenuScript& title) {
    // Everything in the menu hangs from this left-anchored group, so moving the group moves logos,
    // tape and board together.
    const Ui column = screen.Hud.Anchored(Edge::Left).Group("TitleMenu", {400, 0});
    title.Logo = column.Picture("road/logo", {10, 385}, {690, 290}).GetNode();
    // Takes the same place and size as the first logo, so the two cover each other when both are
    // visible.
    title.LoveSickLogo = column.Picture("road/logo-love-sick", {10, 385}, {690, 290}).GetNode();
    const Ui tape = column.Sprite("Tile", {0, 226}, {500, 52}, palette::kPaper);
    title.Subtitle = tape.Text("A tragedy in five school days", {}, text::kEntry.Sized(30));

    const Ui board = column.Group("Board", {0, -62});
    // Shrinks the board with all it holds: the 560 by 730 rim covers about 465 by 606 in the
    // column's units.
    board->SetLocalScale(0.83f);
    Sprite& rim = board.Card({0, -75}, {560, 730});
    // Smaller than the rim by 28 each way, which leaves a border of 14 showing on every side.
    Sprite& face = board.Patch({0, -75}, {532, 702}, palette::kTeal);
    const Menu menu = board.List(
        {"Continue", "Load Game", "New Game", "Mission Mode", "Thanks", "Settings", "Credits", "Extras", "Exit"},
        {.Top = 225, .Width = 490, .First = 0, .Style = text::kLight.Sized(44)});
    // Moving the bar to index 0 pushes the cursor's earlier children up by one. Child(1) below
    // therefore finds what used to be the first child.
    Sprite& bar = Ui(menu.Cursor).Patch({}, {486, 70}, palette::kInk.WithAlpha(0.6f));
    bar.GetNode().SetSiblingIndex(0);
    title.MediumSprites = {face};
    title.LightSprites = {rim};
    title.DarkSprites = {menu.Cursor.Child(1).Get<Sprite>()};
    title.ColoredLabels = menu.Labels;
    title.Highlight = menu.Cursor;
    // The labels follow the order of the list above while the indexes come from TitleMenuScript,
    // so an entry added or moved there needs its constants changed too.
    for (const int idle : {TitleMenuScript::kLoad, TitleMenuScript::kSettings, TitleMenuScript::kExtras}) {
        menu.Labels[idle]->SetAlpha(kDimmed);
    }
}

TitleSponsorScript& AddSponsorPanel(const Interface& screen) {
    const Ui panel = screen.Windows.Panel("SponsorPanel");
    panel->Add<SlideFade>(kPanelAwayX);
    auto& sponsors = panel->Add<TitleSponsorScript>();
    panel.Fade(palette::kInk.WithAlpha(0.6f));
    sponsors.BlackSprite = panel.Card({0, 30}, {1040, 880});
    // The ribbon's sprite sits on the parent of the node that Ribbon hands back, hence the step
    // up.
    sponsors.RedSprites = {Ui(panel.Ribbon("With thanks to", {0, 466}))->Parent()->Get<Sprite>()};
    sponsors.SponsorName = panel.Text("", {0, -350}, text::kEntry.Within(960));
    sponsors.Labels = {sponsors.SponsorName};
    // Has to agree with the 4 written into the cell positions below.
    sponsors.Columns = 4;
    sponsors.Rows = 3;
    sponsors.InputManager = screen.InputManager;

    const Ui grid = panel.Group("Grid", {0, 170});
    grid->SetLocalScale(0.92f);
    // 252 in a pitch of 256 leaves a gap of 4 between neighbouring cells.
    sponsors.Highlight = grid.Cursor({}, {252, 252});
    for (const Benefactor& benefactor : kBenefactors) {
        // Read before anything is added, so it is this benefactor's own index. Index 5 falls in
        // column 1 of row 1, at x 256 - 384 = -128 and y 128 - 256 = -128.
        const int index = sponsors.Sponsors.Size();
        const Ui cell = grid.Group("Sponsor", {256 * (index % 4) - 384, 128 - 256 * (index / 4)});
        cell.Picture(std::string("road/emblems/") + benefactor.Emblem, {0, 22}, Vec2(172));
        // Labels already holds SponsorName, so a benefactor's label stands one place later here
        // than its entry in Sponsors and SponsorURLs.
        sponsors.Labels.Add(cell.Text(benefactor.Name, {0, -92}, text::kEntry.Sized(30).Within(232)));
        sponsors.Sponsors.Add(fmt::format("{}, for {}", benefactor.Name, benefactor.Gift));
        sponsors.SponsorURLs.Add(benefactor.Site);
    }
    return sponsors;
}

void AddModel(Node& room, TitleMenuScript& title) {
    const ZelvireFigure girl = BuildZelvireFigure(room.AddChild("TitleZelvire", {0.5f, 0, 2}, {0, 200, 0}));
    girl.CharacterAnimation->Play("f02_titleIdle_00");
    title.Zelvire = girl.CharacterAnimation;
    title.Knife = AddKnife(girl[Bone::ItemParent]);
    title.Spine = {girl[Bone::Spine], girl[Bone::Spine1], girl[Bone::Spine2]};
    title.Arm = {girl[Bone::LeftArm], girl[Bone::RightArm]};
    for (const Ref<Node>& empty_eye : {girl.LeftEmptyEye, girl.RightEmptyEye}) {
        // The eye nodes are switched on here, and their renderers kept, so that the script can
        // reach them directly.
        title.ZelvireEye.Add(empty_eye->SetActive(true).Get<Renderer>());
        title.ZelvireEye.Last()->SetShader(Shader::Transparent);
    }
    // A child of the room and not of the figure: moving her leaves the projector where it is.
    title.BloodProjector = room.AddChild("BloodProjector");
    title.BloodProjector->Add<Projector>(StainTexture(kBloodColor, 3), girl.Character).Size = Vec3(0.7f);
}

void AddLoveSickModel(Node& hill, TitleMenuScript& title) {
    const ZelvireFigure girl = BuildZelvireFigure(hill.AddChild("LoveSickZelvire", {0.1f, 0, -14.9f}, {0, -20, 0}));
    girl.CharacterAnimation->Play("f02_edgyIdle_00");
    title.LoveSickZelvire = girl.CharacterAnimation;
    title.RightHand = girl[Bone::RightHand];
    // Fixed to the figure's root and not to a hand bone, so the idle animation alone does not
    // carry it. The right hand is handed to the script separately.
    title.VictimHead = AddVictimHead(*girl.Root, {0.26f, 0.47f, 0.06f});
    AddKnife(girl[Bone::LeftItemParent]);
}

Node& AddBloodOnLens(Ui layer) {
    const Ui blood = layer.Group("BloodCamera");
    // The size doubles as the roll, so resizing a splash also turns it: 420 is one full turn and
    // 60 degrees.
    const auto splash = [&](Edge edge, Vec2 at, float size) {
        Picture& picture = blood.Anchored(edge).Picture("effects/Splatter", at, Vec2(size));
        picture.Tint = Color::Hex(kBloodColor);
        picture.GetNode().SetLocalRoll(size);
    };
    splash(Edge::TopRight, {-150, -130}, 620);
    splash(Edge::Bottom, {-40, 110}, 420);
    splash(Edge::Right, {-110, -260}, 260);
    // Handed over switched off; nothing shows on the lens until the group is activated.
    return blood->SetActive(false);
}

}  // namespace

void BuildTitleScene(Scene& scene) {
    const Vec3 origin(-0.6f, 0, -19);
    // The room is placed at this same origin, so the camera stands at the room's zero, 1.2 up,
    // with the figure 2 units ahead.
    Camera& camera = AddMainCamera(scene, origin + kUp * 1.2f);
    camera.FieldOfView = 36;
    camera.NearClip = 0.2f;
    // Covers the room's lawn, which ends 80 units out, yet falls short of the hill 100 units
    // overhead.
    camera.FarClip = 90;
    Node& eye = camera.GetNode();
    auto& title = eye.Add<TitleMenuScript>();
    title.ColorCorrection = eye.Add<ColorCorrection>();
    title.ColorCorrection->Midtones = {0.56f, 0.3f, 0.34f};
    // Its tint is already set, so enabling it is enough to apply the effect.
    title.ColorCorrection->SetEnabled(false);
    title.Grayscale = eye.Add<SelectiveGrayscale>();
    title.Grayscale->Desaturation = 1;
    title.SSAO = eye.Add<AmbientObscurance>();

    Environment& environment = Environment::Of(scene);
    // One sky goes to both the environment and the script, so the dark sky is in place from the
    // start.
    environment.Skybox = title.DarkSkybox = Sky::Crimson();
    environment.FogColor = Color::Hex(0x3A0408);
    environment.FogDensity = 0.1f;
    title.Sun = scene.NewNode("Sun", kZero, {38, 30, 0});
    title.Sun->Add<Light>().ShadowRange = 16;

    Node& room = scene.NewNode("TitleRoom", origin);
    BuildTitleRoom(room);
    AddModel(room, title);
    // The figure on the hill is at z -14.9, about 4 ahead of the camera's z of -19. Height is what
    // keeps the two sets apart.
    Node& hill = scene.NewNode("LoveSickHill", {0, 100, 0});
    BuildLoveSickHill(hill);
    AddLoveSickModel(hill, title);

    title.CuteMusic = AddMusic(scene, "music/title");
    title.DarkMusic = AddMusic(scene, "music/title_dark", 0);
    title.LoveSickMusic = AddMusic(scene, "music/title_love_sick", 0);

    const Interface& screen = InterfaceOf(scene);
    title.BloodCamera = AddBloodOnLens(screen.Backdrop);
    AddMenu(screen, title);
    title.Sponsors = AddSponsorPanel(screen);
    title.SaveFiles = AddSaveSlots(scene);
    // The callback keeps a reference to the script, so it must not be called once the camera's
    // node is gone.
    title.SaveFiles->Chosen = [&title] { title.FadeOut = title.Fading = true; };
    title.InputManager = screen.InputManager;
    title.PromptBar = screen.PromptBar;
    title.Darkness = screen.Overlay.Fade(kWhite);
}

}  // namespace zv
