/*
 * Builds the scene for the talk on the sofa and wires its parts to one LivingRoomCutsceneScript on
 * the main camera's node. BuildLivingRoomScene creates that script early and passes it to the Add
 * helpers, which make the image effects, the camera rig, the two figures and the screens and store
 * handles to them in its fields. The voice track and the subtitle arrays come from the same span
 * of lines. Beyond starting a clip on each figure, nothing is played here.
 */
#include "content/figures/zelvire_figure.h"
#include "content/road/living_room_lines.h"
#include "content/road/living_room_set.h"
#include "content/road/scenes.h"
#include "content/road/staging.h"
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/renderer.h"
#include "home/phone/scene_effects.h"
#include "home/road/living_room_cutscene_script.h"
#include "school/looks/cosmetic_script.h"
#include "school/student/student_ids.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

/// They sit turned a little towards each other.
constexpr float kTurn = 14;
/// Metres a frame that the rig creeps towards the sofa, some 25 cm over the whole talk.
constexpr float kCreep = 0.000025f;

/// Her own figure, dressed by a cosmetic script of its own that the cutscene drives, so that it never reads the table.
CosmeticScript& Dress(const ZelvireFigure& her) {
    auto& looks = her.Root->Add<CosmeticScript>();
    // Switched off before its fields are filled; AddFigures hands the component to the cutscene,
    // which works it from there.
    looks.SetEnabled(false);
    looks.Zelvire = looks.Cutscene = true;
    auto stock = std::make_shared<CosmeticStock>();
    // The order is indoor shoes, outdoor shoes, socks. The component shares ownership of the
    // stock, so these sets outlive this function.
    stock->Uniforms = {UniformTextures(Wearer::Protagonist, Footwear::Indoor),
                       UniformTextures(Wearer::Protagonist, Footwear::Outdoor),
                       UniformTextures(Wearer::Protagonist, Footwear::Socks)};
    looks.Stock = stock;
    looks.FemaleUniforms = UniformMeshes(Wearer::Protagonist);
    looks.FemaleHair = her.Hairstyles;
    looks.FemaleAccessories = her.Accessories;
    looks.Character = her.Character;
    looks.MyRenderer = her.MyRenderer;
    looks.FaceRenderer = her.FaceRenderer;
    looks.RightEyeRenderer = Ref<Renderer>(her.RightEyeRenderer);
    looks.LeftEyeRenderer = Ref<Renderer>(her.LeftEyeRenderer);
    looks.RightIrisLight = her.RightIrisLight;
    looks.LeftIrisLight = her.LeftIrisLight;
    looks.RightHairLock = her[Bone::RightHairLock];
    looks.LeftHairLock = her[Bone::LeftHairLock];
    looks.FaceTexture = looks.DefaultFaceTexture = her.FaceTexture;
    return looks;
}

void AddFigures(Scene& scene, LivingRoomCutsceneScript& cutscene) {
    const Vec3 seat(0, 0, kLivingRoomSofaZ);
    // A yaw of 180 faces down -z towards the camera. Hers is 180 - 14 = 166 at x -0.42, which
    // turns her towards +x, where the guest sits; the guest mirrors this with 194 at x 0.42.
    const ZelvireFigure her =
        BuildZelvireFigure(scene.NewNode("Zelvire", seat - Vec3(kLivingRoomSeatX, 0, 0), {0, 180 - kTurn, 0}));
    her.CharacterAnimation->Play(LivingRoomCutsceneScript::kZelvireClip);
    cutscene.Zelvire = her.Root;
    cutscene.ZelvireCosmetic = Dress(her);
    cutscene.ZelvireRenderer = Ref<Renderer>(her.MyRenderer);
    cutscene.RightEyeRenderer = Ref<Renderer>(her.RightEyeRenderer);
    cutscene.LeftEyeRenderer = Ref<Renderer>(her.LeftEyeRenderer);
    cutscene.RightEye = her[Bone::RightEye];
    cutscene.LeftEye = her[Bone::LeftEye];

    const Figure guest =
        BuildCastFigure(scene.NewNode("Rival", seat + Vec3(kLivingRoomSeatX, 0, 0), {0, 180 + kTurn, 0}), false);
    // The guest is dressed the other way: her cosmetic script gets a JSON reader and the student
    // ID to look up, where Dress fills in each part by hand.
    guest.Cosmetic->JSON = scene.NewNode("JSON").Add<JsonScript>();
    guest.Cosmetic->StudentID = kVivedaID;
    guest.Cosmetic->Cutscene = true;
    guest.CharacterAnimation->Play(LivingRoomCutsceneScript::kRivalClip);
    cutscene.Rival = guest.Root;
}

/// Two pivots for the camera, each moved by a clip of its own, on a rig that creeps forward.
void AddCameraRig(Scene& scene, LivingRoomCutsceneScript& cutscene) {
    // Both pivots are children of the rig, so the creep carries them along without touching the
    // local poses that their clips move. At 60 frames a second the 168 seconds make 10,080 frames,
    // and 10,080 times 0.000025 m is about 0.25 m.
    Node& rig = scene.NewNode("CutsceneCamera");
    cutscene.CutsceneCamera = rig;
    cutscene.LivingRoomCamera = rig.AddChild("LivingRoomCamera");
    cutscene.LivingRoomCamera->Add<Animation>();
    cutscene.FriendshipCamera = rig.AddChild("FriendshipCamera");
    cutscene.FriendshipCamera->Add<Animation>();
    cutscene.zOffset = kCreep;
}

// The effects sit on the camera's own node, beside the cutscene script, which receives a handle to
// each so that it can change the picture during the talk.
void AddEffects(Camera& camera, LivingRoomCutsceneScript& cutscene) {
    Node& node = camera.GetNode();
    cutscene.ColorCorrection = node.Add<ColorCorrection>();
    cutscene.Obscurance = node.Add<AmbientObscurance>();
    cutscene.Vignette = node.Add<Vignette>();
    cutscene.Noise = node.Add<NoiseAndGrain>();
}

/// A cup of tea whose steam rises in four drawn frames.
void AddSteamingCup(Ui card) {
    Sprite& cup = card.Sprite("Teacup0", {520, 345}, Vec2(100));
    // The frames are Teacup0 to Teacup3, so the limit is the last index and not the count. Four
    // frames at 5 a second make a loop of 0.8 seconds.
    auto& steam = cup.GetNode().Add<AnimatedGifScript>();
    steam.Sprite = cup;
    steam.SpriteName = "Teacup";
    steam.Limit = 3;
    steam.FramesPerSecond = 5;
}

// The ink backing goes in first and Darkness last, with the prologue between them. The prologue
// has a group of its own, so it can be hidden as one while the panel and its darkness stay.
void AddPrologue(const Interface& screen, LivingRoomCutsceneScript& cutscene) {
    cutscene.Panel = screen.Overlay.Panel("Panel");
    const Ui panel = *cutscene.Panel;
    panel.Fade(palette::kInk);
    const Ui prologue = panel.Group("Prologue");
    cutscene.Prologue = prologue.GetNode();
    prologue.Card({0, 40}, {1180, 760});
    prologue.Picture("road/story-rival", {0, 130}, {900, 470});
    prologue.Text("Friday evening. Her rival has come to visit, as a friend.", {0, -175}, text::kHeading.Within(1080));
    prologue.Text("Whatever happens tonight, Viveda Orizane goes home... or does not.", {0, -245}, text::kBody);
    prologue.Hint(Control::A, "Continue", {-90, -470}, text::kHud);
    AddSteamingCup(prologue);
    cutscene.Darkness = panel.Fade();
}

// Both fades start invisible, one through its colour and the other through its alpha, and the
// subtitle starts empty. The text is added after the fades, so that it stays readable over them.
void AddSubtitles(const Interface& screen, LivingRoomCutsceneScript& cutscene) {
    cutscene.EliminationPanel = screen.Hud.Anchored(Edge::Right).Panel("EliminationPanel", {-330, 0});
    const Ui prompt = *cutscene.EliminationPanel;
    prompt.Card({}, {480, 120}, palette::kInk);
    prompt.Hint(Control::X, "Don't let her leave", {-190, 0}, text::kLight);
    cutscene.SubDarknessBG = screen.Windows.Fade(kTransparent);
    cutscene.SubDarkness = screen.Windows.Fade();
    cutscene.SubDarkness->SetAlpha(0);
    cutscene.Subtitle = screen.Windows.Text("", {0, -400}, text::kSubtitle);
}

}  // namespace

void BuildLivingRoomScene(Scene& scene) {
    AddLivingRoom(scene);
    Camera& camera = AddMainCamera(scene, {0, 1.2f, -1.5f});
    camera.FieldOfView = 38;
    auto& cutscene = camera.GetNode().Add<LivingRoomCutsceneScript>();
    camera.GetNode().Add<AudioSource>();
    AddEffects(camera, cutscene);
    AddCameraRig(scene, cutscene);
    AddFigures(scene, cutscene);

    // Sound and subtitles are made from this one span, so a change to a row reaches both and they
    // stay in step.
    const std::span<const TimedLine> lines = LivingRoomLines();
    cutscene.VoiceTrack = Talk(lines, kLivingRoomTalkSeconds);
    ListLines(lines, cutscene.Lines, cutscene.Times);
    // The protest is not a row of the timed table; it is a separate clip, made from the script's
    // own constant so that the words exist in one place.
    cutscene.RivalProtest = Speech(Speaker::Rival, LivingRoomCutsceneScript::kProtestLine);
    cutscene.DramaticBoom = "dramatic_boom";
    cutscene.Jukebox = AddMusic(scene, "music/living_room", 0);

    const Interface& screen = InterfaceOf(scene);
    AddSubtitles(screen, cutscene);
    AddPrologue(screen, cutscene);
}

}  // namespace zv
