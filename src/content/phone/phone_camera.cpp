/*
 * Sets up taking photos with the phone: the handset held before the player's eyes, the screen
 * shown after a shot, and the broker chat for sending it. A lens camera draws the world into a
 * texture that the handset's display shows, while a second camera draws the handset and hands over
 * the main view. ShutterScript ties these together, so AddPhoneCamera creates it first and passes
 * it to the helpers. The gallery and profile pages come after, and Link fills the remaining
 * references.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/phone/phone_menu.h"
#include "content/phone/picture_pages.h"
#include "content/props/paints.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "home/profiles/student_daro_script.h"
#include "player/phone/shutter_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_handset.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_wardrobe.h"
#include "school/manager/student_manager_script.h"
#include "social/messages/text_message_script.h"
#include "social/talk/dialogue_wheel_script.h"
#include "state/tables/json_script.h"

namespace zv {
namespace {

/// The phone and hands before her eyes are a model of their own, which only the hand camera sees.
constexpr int kHandLayer = 17;
constexpr float kHeldAt = 0.3f;
// The sides are in the ratio 16 to 9, like the 800 by 450 render target, so the picture is not
// stretched.
const Vec2 kDisplay{0.384f, 0.216f};

// The layers are a thousandth apart to keep them from flickering: the display at z 0, its dark
// border at 0.001 and the face of the case at 0.002. The case has a slot of its own, so its
// texture can change without touching the screen.
MeshPtr HandsetMesh(const TexturePtr& screen) {
    MeshBuilder b;
    b.Slot(0).BevelBox({0, 0, 0.014f}, {0.45f, 0.25f, 0.024f}, 0.011f);
    b.Slot(1, {.Shader = Shader::Unlit, .MainTexture = screen}).Panel(kZero, kDisplay);
    b.Slot(2, {.Shader = Shader::Unlit}).Paint(paint::kInk).Panel({0, 0, 0.001f}, {0.428f, 0.228f});

    b.Paint(paint::kChalk).Disc({0.203f, 0, 0}, 0.008f, -kForward);
    // Draws a pale bar over a slightly larger dark one, which leaves a rim of 0.0009 on each side,
    // so the marks show against bright and dark pictures alike.
    const auto stroke = [&](Vec2 at, Vec2 size) {
        b.Paint(paint::kInk)
            .Panel(Vec3(at, -0.001f), size + 0.0018f)
            .Paint(paint::kChalk)
            .Panel(Vec3(at, -0.0015f), size);
    };
    // The signs mirror the marks about the centre. The inner bars run from 0.0055 to 0.0145,
    // leaving the very middle open, and the inner loop adds the four corner brackets.
    for (const float x : {-1.0f, 1.0f}) {
        stroke({x * 0.01f, 0}, {0.009f, 0.002f});
        stroke({0, x * 0.01f}, {0.002f, 0.009f});
        for (const float y : {-1.0f, 1.0f}) {
            stroke({x * 0.168f, y * 0.094f}, {0.02f, 0.0016f});
            stroke({x * 0.177f, y * 0.085f}, {0.0016f, 0.02f});
        }
    }
    return b.Build("Handset");
}

MeshPtr HandsMesh() {
    constexpr uint32_t kSkin = 0xF2CDB2;
    MeshBuilder b;
    // A finger is a smoothed tube that narrows from the given root to kTip, closed by a ball of
    // the same radius so that no edge shows.
    const auto finger = [&](const std::vector<Vec3>& joints, float root) {
        constexpr float kTip = 0.0135f;
        b.Tube(SmoothPath(joints), {root, kTip}, 10).Sphere(joints.back(), kTip);
    };
    b.Use({.Shader = Shader::ToonOutline}).Paint(kSkin).MirrorX([&] {
        b.Capsule({0.262f, -0.1f, 0.05f}, {0.268f, -0.04f, 0.05f}, 0.04f, 12);
        b.Cone({0.264f, -0.1f, 0.05f}, {0.33f, -0.28f, 0.02f}, 0.036f, 0.044f, 12);
        finger({{0.258f, -0.115f, 0.025f}, {0.222f, -0.14f, 0.012f}, {0.172f, -0.138f, 0.008f}}, 0.021f);
        finger({{0.278f, -0.02f, 0.04f}, {0.274f, 0.07f, 0.028f}, {0.24f, 0.126f, 0.018f}, {0.19f, 0.137f, 0.014f}},
               0.018f);
        b.Row(2, {-0.004f, -0.036f, 0.01f}, [&] {
            finger({{0.265f, -0.015f, 0.06f}, {0.25f, 0.04f, 0.06f}, {0.19f, 0.06f, 0.04f}}, 0.017f);
        });
    });
    return b.Build("Hands");
}

void AddHandset(ZelvireScript& zelvire, ShutterScript& shutter) {
    Camera& main = *Facet<ZelvireScreen>(zelvire).MainCamera;
    // This comes before the lens copies the main camera's culling mask below, so the hand layer is
    // missing from the photos as well as from the main view.
    main.ShowLayer(kHandLayer, false);
    shutter.SmartphoneScreen = Texture::RenderTarget(800, 450);

    Node& phone =
        Facet<ZelvireRig>(zelvire).CameraPOV->AddChild("SmartphoneScreen").SetLayer(kHandLayer).SetActive(false);
    Node& model = phone.AddChild("Handset", kForward * kHeldAt);
    Facet<ZelvireHandset>(zelvire).SmartphoneRenderer = model.Add<MeshRenderer>(HandsetMesh(shutter.SmartphoneScreen));
    model.AddChild("Hands").Add<MeshRenderer>(HandsMesh());
    Facet<ZelvireWardrobe>(zelvire).ZelvirePhoneTexture = Texture::Solid(palette::kBlossom);
    Facet<ZelvireWardrobe>(zelvire).RivalPhoneTexture = Texture::Solid(Color::Hex(paint::kPlum));
    Facet<ZelvireHandset>(zelvire).SmartphoneRenderer->GetMaterial().MainTexture =
        Facet<ZelvireWardrobe>(zelvire).ZelvirePhoneTexture;

    auto& lens = phone.AddChild("SmartphoneCamera").Add<Camera>();
    lens.Target = shutter.SmartphoneScreen;
    // The lens sees what the main camera sees, less the protagonist, whose own body would
    // otherwise get into the shot.
    lens.CullingMask = main.CullingMask & ~MaskOf(kProtagonistLayer);
    lens.FarClip = main.FarClip;
    Facet<ZelvireHandset>(zelvire).Smartphone = shutter.SmartphoneCamera = lens;

    Facet<ZelvireHandset>(zelvire).HandCamera =
        Facet<ZelvireRig>(zelvire).CameraPOV->AddChild("HandCamera").SetActive(false);
    auto& hands = Facet<ZelvireHandset>(zelvire).HandCamera->Add<Camera>();
    hands.CullingMask = MaskOf(kHandLayer);
    // Clearing depth alone keeps the main picture and lets the hands cover it, even when a wall is
    // nearer than the phone. For this the camera must draw after the main one, hence its greater
    // Depth. A far clip of 1 is enough for a phone held at 0.3.
    hands.Clear = ClearMode::DepthOnly;
    hands.Depth = main.Depth + 1;
    hands.FarClip = 1;
    hands.OcclusionCulling = false;
}

void AddReviewScreen(const Interface& screen, ShutterScript& shutter) {
    const Ui icons = screen.Backdrop.Anchored(Edge::Top).Group("PhotoIcons", {0, -105});
    shutter.PhotoIcons = icons.GetNode();
    icons.Card({}, {556, 170});
    // The helper adds 128 before drawing, so the four icons land at -192, -64, 64 and 192, centred
    // on the card. The order of the calls below is their order on screen.
    float x = -320;
    const auto icon = [&](const char* sprite, const char* caption) -> Node& {
        x += 128;
        icons.Sprite(sprite, {x, 20}, Vec2(92));
        icons.Text(caption, {x, -46}, text::kSmall);
        // The pale veil and the cross share one group, so a single node strikes the icon out or
        // clears it.
        const Ui cross = icons.Group("Cross", {x, 0});
        cross.Sprite("White", {0, 2}, {124, 130}, palette::kPaper.WithAlpha(0.7f));
        cross.Sprite("Cross", {0, 20}, Vec2(64), palette::kVermilion);
        return cross.GetNode();
    };
    shutter.DaroX = icon("ShotFace", "Daro");
    shutter.DiaryX = icon("ShotDiary", "Diary");
    shutter.RavozaX = icon("ShotRavoza", "Ravoza");
    shutter.ViolenceX = icon("ShotViolence", "Violence");

    const Ui error = screen.Windows.Window("No Room", {}, {860, 280});
    error.Text("Your phone is full.", {0, 35}, text::kHeading);
    error.Text("Delete a photo in the gallery to save another.", {0, -50});
    error.Hints({{Control::A, "OK"}}, {0, -210});
    shutter.ErrorWindow = error.GetNode();
    shutter.Sprite = screen.Overlay.Sprite("Shutter1", {}, Vec2(2600));
    shutter.UICamera = screen.UICamera;
}

void AddBrokerChat(PauseScreenScript& phone, ShutterScript& shutter) {
    const Ui chat = AddBrokerChatPage(phone, "TextMessages");
    shutter.TextMessages = chat.GetNode();
    chat.Tile({70, 150}, {320, 200}, palette::kBlossom);
    chat.Sprite("AppPhotos", {70, 172}, Vec2(104));
    chat.Text("Photo sent", {70, 88}, text::kSmall);

    const Ui message = phone.GetScene().NewTemplate("Message");
    auto& bubble = message->Add<Sprite>("Tile");
    bubble.Pivot = pivot::kBottomLeft;
    bubble.Size = {450, 72};
    bubble.Tint = palette::kSky;
    // With a margin of 22 and a wrap at 410, the text ends at 432, inside the bubble's width of
    // 450.
    message->Add<TextMessageScript>().Label = message.Text("", {22, 0}, text::kBody.Sized(30).Left().Wrapped(410));
    shutter.Message = message.GetNode();
}

}  // namespace

void AddPhoneCamera(SchoolDay& day) {
    auto& zelvire = day.The<ZelvireScript>();
    auto& phone = day.The<PauseScreenScript>();
    auto& manager = day.The<StudentManagerScript>();
    auto& shutter = day.Add<ShutterScript>("Shutter");
    // This must run before the grayscale effect is added below, because it creates the Smartphone
    // camera whose node receives it.
    AddHandset(zelvire, shutter);
    AddReviewScreen(InterfaceOf(day.GetScene()), shutter);
    AddBrokerChat(phone, shutter);
    const Ui hints = day.Hud().Anchored(Edge::Bottom).Group("CameraButtons", {0, 50});
    hints.Hints({{Control::RT, "Take Photo"}, {Control::Look, "Aim"}});
    shutter.CameraButtons = hints.GetNode();
    Facet<ZelvireHandset>(zelvire).PhonePromptBar = AddPhonePromptBar(day.GetScene());
    Facet<ZelvireHandset>(zelvire).Shutter = shutter;
    // The effect sits on the lens camera's node, so it belongs to the phone's picture and not to
    // the main view.
    manager.SmartphoneSelectiveGreyscale =
        Facet<ZelvireHandset>(zelvire).Smartphone->GetNode().Add<SelectiveGrayscale>();

    AddGalleryPage(phone).Zelvire = zelvire;
    StudentDaroMenuScript& menu = AddProfilePages(phone, day.The<JsonScript>());
    menu.StudentManager = manager;
    menu.StudentDaro->Shutter = shutter;
    day.Link(menu.StudentDaro->DialogueWheel);
    // Link comes last, once the profile pages and their StudentDaro have been built.
    day.Link(shutter.Zelvire, shutter.StudentManager, shutter.PauseScreen, shutter.StudentDaro, shutter.PromptBar);
}

}  // namespace zv
