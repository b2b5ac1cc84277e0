/*
 * Runs the script words for subtitles, pictures on the screen, the HUD, camera effects and
 * textures, and lists them in the table that ScreenWords hands out. A handler reads its fields,
 * finds its target, and either fails the line or makes the change and advances. Some words leave
 * state in the module for later lines: OpenTexture and OpenTexture2 fill tex and tex2, which
 * MergeTex combines and the texture words apply, and SetImageSize fills ImageRect for
 * DisplayImageFromSize. Templates let one body serve words that differ only in a label, a field or
 * a renderer type.
 */
#include <array>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/image.h"
#include "engine/render/image_effects.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "modding/components/gui_image.h"
#include "modding/components/loop_animation.h"
#include "modding/components/texture_manager_script.h"
#include "modding/editor/photographs.h"
#include "modding/editor/pose_mod.h"
#include "modding/script/command_table.h"
#include "modding/script/cutscene_module.h"
#include "modding/script/object_reach.h"
#include "modding/script/routes.h"
#include "modding/script/screen_reach.h"
#include "modding/script/script_line.h"
#include "player/demons/demon_script.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"

namespace zv {
namespace {

constexpr std::string_view kSchoolScene = "SchoolScene";
// "FadeScreen" with true: a dark, smeared screen.
constexpr float kFadeBlur = 6, kFadeAberration = 29.5f, kFadeIntensity = 5, kFadeSpread = 1.3f;

// -- Subtitles: the editor's two labels.

using SubtitleSlot = Ref<Label> qz_PoseMod::*;

// The slot is a pointer to member, so editor->*slot is whichever of the editor's two labels the
// word stands for. A missing editor and an unset label both fail the line.
Label& SubtitleOf(const ScriptLine& line, SubtitleSlot slot) {
    qz_PoseMod* editor = line.Module.mPoseMode.Get();
    if (!editor || !(editor->*slot)) FailLine();
    return *(editor->*slot);
}

// With the slot as a template argument, each table entry gets a function that takes only the line.
template <SubtitleSlot Slot>
LineEnd SubtitleText(ScriptLine& line) {
    SubtitleOf(line, Slot).Text = line.Text(1);
    return LineEnd::Advance;
}

template <SubtitleSlot Slot>
LineEnd SubtitleClean(ScriptLine& line) {
    // Only the text goes; tint, scale and position stay for the next text.
    SubtitleOf(line, Slot).Text.clear();
    return LineEnd::Advance;
}

template <SubtitleSlot Slot>
LineEnd SubtitleColor(ScriptLine& line) {
    Label& label = SubtitleOf(line, Slot);
    const Vec3 rgb = line.VectorQ(1);
    // Fields 1 to 3 are red, green and blue and field 4 is alpha, so 1:0:0:0.5 gives a
    // half-transparent red.
    label.Tint = {rgb.x, rgb.y, rgb.z, line.FloatQ(4)};
    return LineEnd::Advance;
}

template <SubtitleSlot Slot>
LineEnd SubtitleSize(ScriptLine& line) {
    Label& label = SubtitleOf(line, Slot);
    // The scale is set, not multiplied in: 2:2:1 run twice still leaves 2:2:1.
    label.GetNode().SetLocalScale(line.VectorQ(1));
    return LineEnd::Advance;
}

template <SubtitleSlot Slot>
LineEnd SubtitlePosition(ScriptLine& line) {
    Label& label = SubtitleOf(line, Slot);
    // The position is relative to the label's parent, not to the world.
    label.GetNode().SetLocalPosition(line.VectorQ(1));
    return LineEnd::Advance;
}

// Member pointers are constant expressions, so these names can serve as template arguments in the
// table.
constexpr SubtitleSlot kFirst = &qz_PoseMod::Subtitle;
constexpr SubtitleSlot kSecond = &qz_PoseMod::Subtitle2;

// -- Pictures on the screen.

/// A picture file of the asset folder, checked to decode before anything is added or changed.
std::string PictureFile(const ScriptLine& line, size_t index) {
    std::string path = line.File(index);
    // The load is only a test: the decoded image is dropped and the caller passes the path on.
    if (!Image::Load(path)) FailLine();
    return path;
}

/// In the school the bound protagonist carries the pictures; elsewhere the editor, which goes with the scene.
Node& PictureHost(const ScriptLine& line) {
    // Only the school asks for a bound protagonist, so in other scenes the picture words run
    // without one.
    if (line.Module.GetScene().Name() == kSchoolScene) return Facet<Behaviour>(BoundZelvire(line)).GetNode();
    if (!line.Module.mPoseMode) FailLine();
    return line.Module.mPoseMode->GetNode();
}

void ShowPicture(const ScriptLine& line, const std::string& path, const glm::vec4& rect, const std::string& id) {
    // Each call adds a component of its own, so the host can carry several pictures at once, even
    // under one id.
    PictureHost(line).Add<qz_GuiImage>().DisplayImage(path, rect, id);
}

LineEnd DisplayImage(ScriptLine& line) {
    const std::string path = PictureFile(line, 1);
    // The vector is used as a rectangle: x and y are the corner, z the width and w the height. All
    // four are taken as given, without the scaling that SetImageSize does.
    const glm::vec4 rect{line.FloatQ(2), line.FloatQ(3), line.FloatQ(4), line.FloatQ(5)};
    ShowPicture(line, path, rect, line.Text(6));
    return LineEnd::Advance;
}

LineEnd SetImageSize(ScriptLine& line) {
    const float x = line.FloatQ(1), y = line.FloatQ(2);
    const float width = line.FloatQ(3), height = line.FloatQ(4);
    // Both sides are fractions of the screen's width, so a square stays square on any screen.
    const float across = static_cast<float>(Screen::Width());
    // On a screen 1920 pixels wide, 10:20:0.25:0.25 gives the corner 10, 20 and both sides 480
    // pixels. The screen's width is read when this word runs, so the stored rectangle doesn't
    // follow a later resize.
    line.Module.ImageRect = {x, y, width * across, height * across};
    return LineEnd::Advance;
}

LineEnd DisplayImageFromSize(ScriptLine& line) {
    const std::string path = PictureFile(line, 1);
    // The rectangle is used as the module holds it, so the SetImageSize line has to come before
    // this one.
    ShowPicture(line, path, line.Module.ImageRect, line.Text(2));
    return LineEnd::Advance;
}

std::vector<qz_GuiImage*> PicturesWithId(const ScriptLine& line, const std::string& id) {
    // Matches are gathered before a caller changes or removes them, so removal doesn't disturb the
    // scene search. An id that no picture has gives an empty list, and the word then advances
    // without a change.
    std::vector<qz_GuiImage*> found;
    for (qz_GuiImage* picture : line.Module.GetScene().FindAll<qz_GuiImage>(Search::All)) {
        if (picture->ID == id) found.push_back(picture);
    }
    return found;
}

/// A removed picture has no image left to change, so it is passed over.
LineEnd ChangeImage(ScriptLine& line) {
    const std::string& id = line.Text(1);
    // Read before the pictures are looked up, so a file that doesn't decode fails the line with
    // every picture still as it was.
    const std::string path = PictureFile(line, 2);
    for (qz_GuiImage* picture : PicturesWithId(line, id)) {
        if (picture->Image) picture->ChangeImage(path);
    }
    return LineEnd::Advance;
}

LineEnd RemoveDisplayedImage(ScriptLine& line) {
    for (qz_GuiImage* picture : PicturesWithId(line, line.Text(1))) picture->Remove();
    return LineEnd::Advance;
}

LineEnd ScreenShot(ScriptLine& /*line*/) {
    int number = 0;
    // The number comes back through the argument and isn't needed here. Without a free path the
    // line fails and nothing is captured.
    const std::optional<std::string> path = NextPoseModeShot(number);
    if (!path) FailLine();
    Screen::Capture(*path);
    return LineEnd::Advance;
}

// -- HUD and screen effects.

/// The bound protagonist's heart-rate camera takes the flag; the answer is whether it is now on.
bool SwitchHeartCamera(const ScriptLine& line, bool on) {
    Camera& camera = *Facet<ZelvireScreen>(BoundZelvire(line)).HeartCamera;
    camera.SetEnabled(on);
    // Callers set their display from the camera's state and not from the flag, so monitor and
    // display stay in step.
    return camera.IsEnabled();
}

LineEnd Hud(ScriptLine& line) {
    const bool on = line.Bool(1);
    // Called only for its failure: with no protagonist bound, the line stops before the portal is
    // looked up.
    BoundZelvire(line);
    const Ref<DemonPortalScript> portal = line.Module.GetScene().FindFirst<DemonPortalScript>();
    if (!portal) FailLine();
    portal->HUD->SetActive(SwitchHeartCamera(line, on));
    return LineEnd::Advance;
}

LineEnd Hud2(ScriptLine& line) {
    const bool on = line.Bool(1);
    // Her panel is reached through the scene and the heart-rate camera through the editor, so both
    // routes must lead to her. The editor's is tested first.
    BoundZelvire(line);
    Panel& hud = *Facet<ZelvireScreen>(FoundZelvire(line)).HUD;
    hud.GetNode().SetActive(SwitchHeartCamera(line, on));
    return LineEnd::Advance;
}

LineEnd Hud3(ScriptLine& line) {
    const bool on = line.Bool(1);
    BoundZelvire(line);
    Panel& hud = *Facet<ZelvireScreen>(FoundZelvire(line)).HUD;
    // The panel is hidden by its alpha and its node stays active, whereas Hud2 switches the node
    // itself.
    hud.Tint.a = SwitchHeartCamera(line, on) ? 1.0f : 0.0f;
    return LineEnd::Advance;
}

SelectiveGrayscale& GreyOf(const ScriptLine& line) {
    return *Facet<ZelvireScreen>(BoundZelvire(line)).SelectGrayscale;
}

template <float SelectiveGrayscale::*Field>
LineEnd Grey(ScriptLine& line) {
    // The table picks the field through the template argument: Grayscale.tolerance with 0.2 writes
    // 0.2 to Tolerance and leaves the other settings alone.
    GreyOf(line).*Field = line.Float(1);
    return LineEnd::Advance;
}

LineEnd GreyFilterColor(ScriptLine& line) {
    SelectiveGrayscale& grey = GreyOf(line);
    grey.FilterColor = {line.Float(1), line.Float(2), line.Float(3), line.Float(4)};
    return LineEnd::Advance;
}

template <float Vignette::*Field>
LineEnd CameraEffect(ScriptLine& line) {
    // This is the same vignette that FadeScreen writes, so of two lines that set one value the
    // later wins.
    ScriptVignette(line).*Field = line.Float(1);
    return LineEnd::Advance;
}

LineEnd FadeScreen(ScriptLine& line) {
    Vignette& vignette = ScriptVignette(line);
    // The dark state needs only the vignette; a bound protagonist is needed just for false.
    if (line.Bool(1)) {
        vignette.Blur = kFadeBlur;
        vignette.ChromaticAberration = kFadeAberration;
        vignette.Intensity = kFadeIntensity;
        vignette.BlurSpread = kFadeSpread;
        return LineEnd::Advance;
    }
    // Comes before the clearing, so a line with no bound protagonist fails with the effects still
    // as they were.
    Environment::Of(line.Module.GetScene()).Skybox = Facet<ZelvireEggLooks>(BoundZelvire(line)).SlenderSkybox;
    // The four values go to 0 and not to what they were before the fade, so earlier Camera
    // settings have to be made again.
    vignette.Blur = 0;
    vignette.ChromaticAberration = 0;
    vignette.Intensity = 0;
    vignette.BlurSpread = 0;
    return LineEnd::Advance;
}

// -- Image slots and materials.

std::shared_ptr<Texture> ReadPicture(const ScriptLine& line, size_t index) {
    TexturePtr picture = Texture::Load(line.File(index));
    // Fails before the caller assigns the result, so an unreadable file leaves the texture opened
    // earlier in place.
    if (!picture) FailLine();
    return picture;
}

LineEnd OpenTexture(ScriptLine& line) {
    // Only the module's pointer changes; materials that were given the earlier picture are not
    // touched.
    line.Module.tex = ReadPicture(line, 1);
    return LineEnd::Advance;
}

LineEnd OpenTexture2(ScriptLine& line) {
    line.Module.tex2 = ReadPicture(line, 1);
    return LineEnd::Advance;
}

/// Fails unless the texture is 1024 x 1024 and the second has no more pixels.
LineEnd MergeTex(ScriptLine& line) {
    qz_CutsceneModule& module = line.Module;
    // The scene must hold a TextureManagerScript, although MergeTextures is called on the class
    // and not on the object found.
    if (!module.tex || !module.tex2 || !module.GetScene().FindFirst<TextureManagerScript>()) FailLine();
    TexturePtr merged = TextureManagerScript::MergeTextures(*module.tex, *module.tex2);
    if (!merged) FailLine();
    // The merged picture takes the place of tex while tex2 stays, so a second MergeTex lays the
    // same picture over the merged one.
    module.tex = std::move(merged);
    return LineEnd::Advance;
}

template <class R>
LineEnd TextureOn(ScriptLine& line) {
    const int slot = line.IntQ(1);
    // R decides which renderers count: with Texture2, the fields 1:Desk reach slot 1 of the first
    // MeshRenderer in or below Desk.
    PutTexture(FirstRenderer<R>(line.Object(2)), slot, line.Module.tex);
    return LineEnd::Advance;
}

LineEnd NullTexture(ScriptLine& line) {
    const int slot = line.IntQ(1);
    const Ref<StudentScript> student = line.Object(2).GetInChildren<StudentScript>();
    if (!student) FailLine();
    // Goes through the student to the body's own renderer, where NullTexture2 takes the first
    // bending model it meets, which needn't be the body. The null picture empties the slot.
    PutTexture(*Facet<StudentBody>(*student).MyRenderer, slot, nullptr);
    return LineEnd::Advance;
}

LineEnd NullTexture2(ScriptLine& line) {
    const int slot = line.IntQ(1);
    PutTexture(FirstRenderer<SkinnedMeshRenderer>(line.Object(2)), slot, nullptr);
    return LineEnd::Advance;
}

/// Every active object of that name; all are found, and checked, before any changes.
template <class R>
LineEnd SubTextures(ScriptLine& line) {
    const int slot = line.IntQ(1);
    const std::string& name = line.Text(2);
    std::vector<R*> renderers;
    for (Node* node : line.Module.GetScene().Nodes(Search::Active)) {
        // An object of that name without an R in or below it fails the whole line; if no object
        // has the name, the line advances without a change.
        if (node->Name() != name) continue;
        R& renderer = FirstRenderer<R>(*node);
        // PutTexture tests the slot too, but only as it changes each renderer; testing here keeps
        // one unfit object from stopping the line halfway.
        if (!renderer.Materials.HasIndex(slot)) FailLine();
        renderers.push_back(&renderer);
    }
    for (R* renderer : renderers) PutTexture(*renderer, slot, line.Module.tex);
    return LineEnd::Advance;
}

LineEnd RefTexture(ScriptLine& line) {
    const int slot = line.IntQ(1);
    Node& node = line.Object(2);
    std::optional<Image> picture = Image::Load(line.File(3));
    const Ref<qz_TextureModule> holder = node.GetInChildren<qz_TextureModule>();
    SkinnedMeshRenderer& renderer = FirstRenderer<SkinnedMeshRenderer>(node);
    // The holder makes its pictures on its first frame; until then the line waits.
    if (!picture || !holder || !holder->Tex0 || !renderer.Materials.HasIndex(slot)) FailLine();
    // The checks that can fail stand above, so the editor's current object changes only on a line
    // that goes through.
    EditorObject(line) = node;
    // The holder's texture is refilled in place and not exchanged, so whatever already shows Tex0
    // shows the new picture as well.
    holder->Tex0->Replace(std::move(*picture));
    PutTexture(renderer, slot, holder->Tex0);
    return LineEnd::Advance;
}

template <class R>
LineEnd OwnRendererTexture(ScriptLine& line) {
    // Only the object itself is asked, not what hangs below it, and the slot is fixed at 0.
    const Ref<R> renderer = line.Object(1).Get<R>();
    if (!renderer) FailLine();
    PutTexture(*renderer, 0, line.Module.tex);
    return LineEnd::Advance;
}

// The first string is what scripts write and may differ from the handler's name:
// DisplayImage.Change runs ChangeImage, and Texture2 runs TextureOn with MeshRenderer. The field
// list shows the order in which handlers number their fields, so in material:object the material
// is field 1 and the object field 2. Changing a handler's field numbers means changing this text
// with it.
constexpr std::array kWords{
    ScriptWord{"SubtitleText", SubtitleText<kFirst>, "text", "Writes the first subtitle line."},
    ScriptWord{"Subtitle2Text", SubtitleText<kSecond>, "text", "Writes the second subtitle line."},
    ScriptWord{"SubtitleClean", SubtitleClean<kFirst>, "", "Empties the first subtitle line."},
    ScriptWord{"Subtitle2Clean", SubtitleClean<kSecond>, "", "Empties the second subtitle line."},
    ScriptWord{"SubtitleColor", SubtitleColor<kFirst>, "r:g:b:a", "Colours the first subtitle line (0 to 1 each)."},
    ScriptWord{"Subtitle2Color", SubtitleColor<kSecond>, "r:g:b:a", "Colours the second subtitle line."},
    ScriptWord{"SubtitleSize", SubtitleSize<kFirst>, "x:y:z", "Sizes the first subtitle line by those factors."},
    ScriptWord{"Subtitle2Size", SubtitleSize<kSecond>, "x:y:z", "Sizes the second subtitle line."},
    ScriptWord{"SubtitlePosition", SubtitlePosition<kFirst>, "x:y:z", "Moves the first subtitle line."},
    ScriptWord{"Subtitle2Position", SubtitlePosition<kSecond>, "x:y:z", "Moves the second subtitle line."},
    ScriptWord{"DisplayImage", DisplayImage, "file:x:y:width:height:id",
               "Shows a PNG or JPEG picture of the asset folder in that screen rectangle (pixels from the top left) "
               "under the id."},
    ScriptWord{"SetImageSize", SetImageSize, "x:y:width:height",
               "Sets the rectangle for DisplayImageFromSize: x and y in pixels, width and height as fractions of "
               "the screen's width."},
    ScriptWord{"DisplayImageFromSize", DisplayImageFromSize, "file:id",
               "Shows a picture in the rectangle set by SetImageSize."},
    ScriptWord{"DisplayImage.Change", ChangeImage, "id:file", "Every picture shown under the id shows the new file."},
    ScriptWord{"RemoveDisplayedImage", RemoveDisplayedImage, "id", "Takes every picture with the id off the screen."},
    ScriptWord{"ScreenShot", ScreenShot, "",
               "Saves the screen as the next free Photographs/PoseMode_N.png of the asset folder."},
    ScriptWord{"HUD", Hud, "on", "Shows or hides her heart-rate monitor and the screen's display."},
    ScriptWord{"HUD2", Hud2, "on", "Shows or hides her heart-rate monitor and her display panel."},
    ScriptWord{"HUD3", Hud3, "on", "Shows or hides her heart-rate monitor and fades her display panel in or out."},
    ScriptWord{"Grayscale.desaturation", Grey<&SelectiveGrayscale::Desaturation>, "amount",
               "How grey the screen turns outside the filter colour."},
    ScriptWord{"Grayscale.sensitivity", Grey<&SelectiveGrayscale::Sensitivity>, "amount",
               "How sharply the grey effect picks the filter colour."},
    ScriptWord{"Grayscale.tolerance", Grey<&SelectiveGrayscale::Tolerance>, "amount",
               "How far from the filter colour a colour may be and stay."},
    ScriptWord{"Grayscale.filterColor", GreyFilterColor, "r:g:b:a", "The colour that the grey effect keeps."},
    ScriptWord{"Camera.intensity", CameraEffect<&Vignette::Intensity>, "amount", "How dark the screen's edges are."},
    ScriptWord{"Camera.chromaticAberration", CameraEffect<&Vignette::ChromaticAberration>, "amount",
               "How far the colours split at the screen's edges."},
    ScriptWord{"Camera.blur", CameraEffect<&Vignette::Blur>, "amount", "How blurred the screen's edges are."},
    ScriptWord{"Camera.blurSpread", CameraEffect<&Vignette::BlurSpread>, "amount", "How wide that blur spreads."},
    ScriptWord{"FadeScreen", FadeScreen, "on",
               "true darkens and smears the screen; false clears it and gives the sky her slender mood."},
    ScriptWord{"OpenTexture", OpenTexture, "file", "Reads a PNG or JPEG picture of the asset folder as the texture."},
    ScriptWord{"OpenTexture2", OpenTexture2, "file", "Reads a picture as the second texture."},
    ScriptWord{"MergeTex", MergeTex, "",
               "Lays the second texture over the texture (a 1024 x 1024 one) where it is not see-through."},
    ScriptWord{"Texture", TextureOn<SkinnedMeshRenderer>, "material:object",
               "Puts the texture on that material of the object's first bending model."},
    ScriptWord{"Texture2", TextureOn<MeshRenderer>, "material:object",
               "Puts the texture on that material of the object's first model."},
    ScriptWord{"Texture3", TextureOn<Renderer>, "material:object",
               "Puts the texture on that material of the object's first model of any kind."},
    ScriptWord{"NullTexture", NullTexture, "material:student", "Takes the picture off that material of a student."},
    ScriptWord{"NullTexture2", NullTexture2, "material:object",
               "Takes the picture off that material of the object's first bending model."},
    ScriptWord{"SubTextures", SubTextures<SkinnedMeshRenderer>, "material:name",
               "Puts the texture on that material of every object of that name (their bending models)."},
    ScriptWord{"SubTextures2", SubTextures<MeshRenderer>, "material:name",
               "Puts the texture on that material of every object of that name."},
    ScriptWord{"RefTexture", RefTexture, "material:object:file",
               "Makes the object the editor's current one, reads the picture into its texture holder and puts it "
               "on that material."},
    ScriptWord{"DeliZelHairTex", OwnRendererTexture<MeshRenderer>, "object",
               "Puts the texture on the object's own model."},
    ScriptWord{"DeliZelHairTex2", OwnRendererTexture<SkinnedMeshRenderer>, "object",
               "Puts the texture on the object's own bending model."},
};

}  // namespace

// The table is a constant with static storage, so the span stays valid after the call and copies
// nothing.
std::span<const ScriptWord> ScreenWords() {
    return kWords;
}

}  // namespace zv
