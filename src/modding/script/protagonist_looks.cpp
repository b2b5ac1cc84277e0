/*
 * Runs the script words that change the protagonist's hair, body mesh and textures, or hang
 * objects on her head and skeleton. A word reads its fields, finds her through BoundZelvire or
 * FoundZelvire, makes its change and returns Advance; a missing piece fails the line through
 * FailLine. The texture words take their picture from OpenedTexture, so an earlier line must have
 * opened one. Work that several words share, such as copying a template part or taking over a
 * mesh, sits in the helpers at the top.
 */
#include "modding/script/protagonist_looks.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "modding/editor/pose_mod.h"
#include "modding/script/cutscene_module.h"
#include "modding/script/people_reach.h"
#include "modding/script/routes.h"
#include "modding/script/script_line.h"
#include "modding/script/skeleton_binding.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_wardrobe.h"
#include "school/manager/student_manager_script.h"

namespace zv::zel_words {
namespace {

// Material slots of her body renderer: ZelCostume gives slot 0 the face texture and slots 1 and 2
// the costume texture.
constexpr int kFaceSlot = 0;
constexpr int kCostumeSlots[] = {1, 2};

// Turns an empty reference into a failed line, so callers can use the node without a test of their
// own.
Node& NodeOf(const Ref<Node>& node) {
    if (!node) FailLine();
    return *node;
}

/// The first part of that name in the girls' template, else the boys'; inactive ones count.
Ref<Node> TemplatePart(const ScriptLine& line, std::string_view name) {
    const Ref<StudentManagerScript> manager = line.Module.GetScene().FindFirst<StudentManagerScript>(Search::All);
    if (!manager) FailLine();
    for (const Ref<Node>& figure : {manager->StudentChan, manager->StudentKun}) {
        // An unset figure is skipped rather than failing the line, so one template is enough.
        if (!figure) continue;
        if (const Ref<Node> part = figure->FindDescendant(name)) return part;
    }
    return nullptr;
}

/// A copy of the template's part on her head, or nothing when neither template has it.
Ref<Node> CopyPartToHead(const ScriptLine& line) {
    const Ref<Node> part = TemplatePart(line, line.Text(1));
    // Without a part this returns before she is looked up, so HairToZel still advances where no
    // protagonist is bound.
    if (!part) return nullptr;
    // She is found before the copy is made, so that a line that waits for her makes no copies.
    ZelvireScript& zelvire = BoundZelvire(line);
    Node& head = NodeOf(Facet<ZelvireRig>(zelvire).Head);
    Node& copy = Instantiate(*part);
    // The search counts inactive parts, so the copy is switched on explicitly.
    copy.SetActive(true);
    HangUnder(copy, head);
    // The copy takes the layer of her own object in place of the template's.
    copy.SetLayer(Facet<Behaviour>(zelvire).GetNode().Layer());
    return copy;
}

// The member pointer picks the texture array, so the uniform and casual words share one body. The
// picture is asked for first; without an opened one the line fails before her wardrobe is reached.
void PutTexture(ScriptLine& line, Array<TexturePtr> ZelvireWardrobe::*slots) {
    const TexturePtr& picture = OpenedTexture(line);
    const int index = line.IntQ(1);
    (Facet<ZelvireWardrobe>(FoundZelvire(line)).*slots)[index] = picture;
}

void TakeShape(ZelvireScript& zelvire, Node& source) {
    const Ref<SkinnedMeshRenderer> figure = source.GetInChildren<SkinnedMeshRenderer>(Search::All);
    if (!figure) FailLine();
    // Only the mesh is handed over: no material is set here, and the source object stays as it is.
    Facet<ZelvireRig>(zelvire).MyRenderer->SetMesh(figure->GetMesh());
}

}  // namespace

LineEnd ZelHair(ScriptLine& line) {
    const int hairstyle = line.Int(1);
    ZelvireScript& zelvire = BoundZelvire(line);
    // UpdateHair takes no argument, so the chosen number is stored before the call.
    Facet<ZelvireMotion>(zelvire).Hairstyle = hairstyle;
    Facet<ZelvireMethods>(zelvire).UpdateHair();
    return LineEnd::Advance;
}

LineEnd HairToZel(ScriptLine& line) {
    CopyPartToHead(line);
    return LineEnd::Advance;
}

LineEnd HairToZel2(ScriptLine& line) {
    const std::string& new_name = line.Text(2);
    // The editor is checked before the copy is made; failing afterwards would leave a copy on her
    // head that the editor doesn't hold.
    if (!line.Module.mPoseMode) FailLine();
    if (const Ref<Node> copy = CopyPartToHead(line)) {
        copy->SetName(new_name);
        // Reached only when a copy was made, so a part that is in neither template leaves the
        // editor's current object as it was.
        line.Module.mPoseMode->EditObjectRef[0] = copy;
    }
    return LineEnd::Advance;
}

LineEnd DeliZelHair(ScriptLine& line) {
    Node& thing = line.Object(1);
    ZelvireRig& rig = Facet<ZelvireRig>(BoundZelvire(line));
    // Read before the object is hung, so a missing Character fails the line with the object still
    // in its old place. Unlike HairToZel, this word moves the object itself and makes no copy.
    const int layer = NodeOf(rig.Character).Layer();
    HangUnder(thing, NodeOf(rig.Head));
    thing.SetLayer(layer);
    return LineEnd::Advance;
}

LineEnd LayerToZel(ScriptLine& line) {
    Node& thing = line.Object(1);
    // The layer is that of her TornadoHair object, whatever hairstyle she has on.
    thing.SetLayer(NodeOf(Facet<ZelvireEggLooks>(FoundZelvire(line)).TornadoHair).Layer());
    return LineEnd::Advance;
}

LineEnd ZelSetUniform(ScriptLine& line) {
    Facet<ZelvireMethods>(FoundZelvire(line)).SetUniform();
    return LineEnd::Advance;
}

LineEnd ZelUniformTex(ScriptLine& line) {
    PutTexture(line, &ZelvireWardrobe::UniformTextures);
    return LineEnd::Advance;
}

LineEnd ZelCasualTex(ScriptLine& line) {
    PutTexture(line, &ZelvireWardrobe::CasualTextures);
    return LineEnd::Advance;
}

LineEnd ZelFaceTex(ScriptLine& line) {
    const TexturePtr& picture = OpenedTexture(line);
    Facet<ZelvireWardrobe>(FoundZelvire(line)).FaceTexture = picture;
    return LineEnd::Advance;
}

LineEnd ZelHairTex(ScriptLine& line) {
    const TexturePtr& picture = OpenedTexture(line);
    const int hairstyle = line.IntQ(1);
    const int material = line.IntQ(2);
    // With fields 3:0 the opened picture goes to material 0 of Hairstyles[3]. The renderer is
    // asked of the hairstyle's own object, not of what hangs below it.
    Node& hair = NodeOf(Facet<ZelvireRig>(FoundZelvire(line)).Hairstyles[hairstyle]);
    const Ref<Renderer> renderer = hair.Get<Renderer>();
    if (!renderer) FailLine();
    renderer->GetMaterial(material).MainTexture = picture;
    return LineEnd::Advance;
}

LineEnd ZelCostume(ScriptLine& line) {
    ZelvireScript& zelvire = FoundZelvire(line);
    const ZelvireEggLooks& looks = Facet<ZelvireEggLooks>(zelvire);
    // Tested before the body changes, so a line that fails here leaves her as she was.
    if (!looks.CostumeMesh) FailLine();
    Renderer& body = *Facet<ZelvireRig>(zelvire).MyRenderer;
    body.SetMesh(looks.CostumeMesh);
    // The face comes from her wardrobe, so a picture stored there by ZelFaceTex shows with the
    // costume too.
    body.GetMaterial(kFaceSlot).MainTexture = Facet<ZelvireWardrobe>(zelvire).FaceTexture;
    for (const int slot : kCostumeSlots) body.GetMaterial(slot).MainTexture = looks.CostumeTexture;
    return LineEnd::Advance;
}

LineEnd SkinMeshChange(ScriptLine& line) {
    // NewAsset must be set by now; an empty one fails the line in NodeOf.
    TakeShape(FoundZelvire(line), NodeOf(line.Module.NewAsset));
    return LineEnd::Advance;
}

LineEnd SkinMeshChange2(ScriptLine& line) {
    Node& source = line.Object(1);
    TakeShape(FoundZelvire(line), source);
    return LineEnd::Advance;
}

LineEnd AttachSkinnedMesh(ScriptLine& line) {
    Node& model = line.Object(1);
    BindToSkeleton(model, Facet<Behaviour>(FoundZelvire(line)).GetNode());
    return LineEnd::Advance;
}

LineEnd AttachSkinnedMeshWithPrefix(ScriptLine& line) {
    Node& model = line.Object(1);
    const std::string& prefix = line.Text(2);
    // BindToSkeleton gets her whole object as the skeleton, as in AttachSkinnedMesh; the prefix is
    // the only difference between the two words.
    BindToSkeleton(model, Facet<Behaviour>(FoundZelvire(line)).GetNode(), prefix);
    return LineEnd::Advance;
}

}  // namespace zv::zel_words
