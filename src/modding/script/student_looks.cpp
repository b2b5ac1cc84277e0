/*
 * Carries out the script words that change how students look: clothing, accessories, hair, colours
 * and body textures. A handler reads its fields by position, finds the student and whatever else
 * it needs, makes its change and answers Advance; the checked lookups end in FailLine when they
 * come up empty. Clothing, uniform, accessory and hairstyle numbers go through the pose editor,
 * while colours and textures are written to the cosmetic script and the renderers. Hair taken from
 * the protagonist is hung under the student's head, either the node itself or a copy of it.
 */
#include "modding/script/student_looks.h"

#include <vector>

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "modding/components/texture_manager_script.h"
#include "modding/editor/pose_mod.h"
#include "modding/script/cutscene_module.h"
#include "modding/script/object_reach.h"
#include "modding/script/people_reach.h"
#include "modding/script/routes.h"
#include "modding/script/script_line.h"
#include "player/camera/outline_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_rig.h"
#include "school/looks/cosmetic_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_body.h"
#include "school/student/student_day.h"
#include "school/student/student_identity.h"

namespace zv::student_words {
namespace {

constexpr int kFaceSlot = 0;
constexpr int kFirstHairstyle = 1;

// FailLine does not come back, so the dereference is reached only with an editor present. Callers
// fetch the editor before their first change, so without one the student stays as it was.
qz_PoseMod& EditorOf(const ScriptLine& line) {
    if (!line.Module.mPoseMode) FailLine();
    return *line.Module.mPoseMode;
}

Node& NodeOf(const Ref<Node>& node) {
    if (!node) FailLine();
    return *node;
}

CosmeticScript& LooksOf(StudentScript& student) {
    return *Facet<StudentBody>(student).Cosmetic;
}

/// The layer of the bound protagonist's figure, which what she lends takes.
int HerLayer(const ScriptLine& line) {
    return NodeOf(Facet<ZelvireRig>(BoundZelvire(line)).Character).Layer();
}

/// Red, green and blue from three plain fields, with no '?' draws; alpha 1.
Color PlainColourAt(const ScriptLine& line, size_t first) {
    return {line.Float(first), line.Float(first + 1), line.Float(first + 2), 1};
}

void Tint(const Ref<Renderer>& renderer, const Color& color) {
    if (!renderer) FailLine();
    renderer->GetMaterial().Tint = color;
}

/// The first of her hairstyle objects of that name, by slot.
int HerHairstyle(ZelvireScript& zelvire, std::string_view name) {
    const Array<Ref<Node>>& styles = Facet<ZelvireRig>(zelvire).Hairstyles;
    // Empty slots are passed over, since DoStudHair2 leaves one behind when it gives a hairstyle
    // away. With no match the line fails, so a returned slot is always a filled one.
    for (int slot = 0; slot < styles.Size(); ++slot) {
        if (styles[slot] && styles[slot]->Name() == name) return slot;
    }
    FailLine();
}

// Her own slot is not touched, so the same hairstyle can be copied again for other students. The
// head and the slot are both looked up before Instantiate, so a failure in either leaves no stray
// copy in the scene.
Node& CopyHerHairstyle(ScriptLine& line, StudentScript& student) {
    ZelvireScript& zelvire = BoundZelvire(line);
    Node& head = HeadOf(student);
    Node& copy = Instantiate(*Facet<ZelvireRig>(zelvire).Hairstyles[HerHairstyle(zelvire, line.Text(2))]);
    copy.SetActive(true);
    HangUnder(copy, head);
    return copy;
}

/// The merge of the second opened picture over the first, which the student wears indoors.
TexturePtr MergedUniform(const ScriptLine& line) {
    TexturePtr merged = TextureManagerScript::MergeTextures(*OpenedTexture(line), *OpenedTexture2(line));
    if (!merged) FailLine();
    return merged;
}

/// Re-wears the uniform keeping the textures just set.
void Rewear(StudentScript& student) {
    LooksOf(student).RewearUniform();
}

// Only the stored textures change here: casual wear and socks take the plain picture, the uniform
// takes the merge. The body's materials are left to the caller, which follows with Rewear or
// writes a material itself.
void PutMerged(StudentScript& student, const TexturePtr& picture, const TexturePtr& merged) {
    CosmeticScript& looks = LooksOf(student);
    looks.CasualTexture = looks.SocksTexture = picture;
    looks.UniformTexture = merged;
}

// Writes one material directly instead of re-wearing the whole uniform. Indoors is read once, now:
// a student indoors gets the merge and one outside the plain picture, and walking through the door
// does not by itself run this choice again.
void TextureMaterial(StudentScript& student, int material, const TexturePtr& picture, const TexturePtr& merged) {
    Renderer& body = *Facet<StudentBody>(student).MyRenderer;
    Material& slot = body.GetMaterial(material);
    PutMerged(student, picture, merged);
    slot.MainTexture = Facet<StudentDay>(student).Indoors ? merged : picture;
}

}  // namespace

LineEnd SetClothing(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    const int kind = line.IntQ(2);
    EditorOf(line).SetClothing(student, kind);
    return LineEnd::Advance;
}

LineEnd SetUniform(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    const int n = line.IntQ(2);
    EditorOf(line).SetUniform(student, n);
    return LineEnd::Advance;
}

LineEnd SetAccessory(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    const int accessory = line.IntQ(2);
    const bool on = line.Bool(3);
    qz_PoseMod& editor = EditorOf(line);
    // The editor's SetAccessory takes nothing but the on flag, so the student and the accessory
    // number must be in its fields before the call.
    editor.EditCharacter = student;
    editor.Accessory = accessory;
    editor.SetAccessory(on);
    return LineEnd::Advance;
}

// Moves the accessory node itself, not a copy, so giving it to a second student takes it off the
// first. The rig's slot goes on pointing at it, so the same index still reaches it afterwards.
LineEnd DoStudAccessory(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    const int index = line.Int(2);
    const bool on = line.Bool(3);
    ZelvireRig& rig = Facet<ZelvireRig>(BoundZelvire(line));
    Node& accessory = NodeOf(rig.ClubAccessories[index]);
    Node& head = HeadOf(student);
    const int layer = HerLayer(line);
    // Everything is looked up and checked before the first change, so a line that fails up to here
    // leaves the accessory where it hung.
    CheckCanHang(accessory, head);
    accessory.SetActive(on);
    HangUnder(accessory, head);
    accessory.SetLayer(layer);
    return LineEnd::Advance;
}

LineEnd HairStyle(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    const int hairstyle = line.Int(2);
    qz_PoseMod& editor = EditorOf(line);
    editor.EditCharacter = student;
    editor.StudentHair(student, hairstyle);
    return LineEnd::Advance;
}

// Goes through all students in the scene, so several who share the name each draw their own
// hairstyle and colour. If nobody has the name, nothing changes and the line still advances.
LineEnd RandStuds(ScriptLine& line) {
    const std::string& name = line.Text(1);
    qz_PoseMod& editor = EditorOf(line);
    for (StudentScript* student : line.Module.GetScene().FindAll<StudentScript>(Search::All)) {
        if (Facet<StudentIdentity>(*student).Name != name) continue;
        CosmeticScript& looks = LooksOf(*student);
        const int styles = (Facet<StudentIdentity>(*student).Male ? looks.MaleHair : looks.FemaleHair).Size();
        // The size comes from the male or the female list to suit the student. Starting the draw
        // at 1 keeps slot 0 out of it.
        editor.StudentHair(*student, Random::Range(kFirstHairstyle, styles));
        const float r = Random::Range(0.0f, 1.0f);
        const float g = Random::Range(0.0f, 1.0f);
        const float b = Random::Range(0.0f, 1.0f);
        // One colour serves the hair and both eyes: draws of 0.2, 0.5 and 0.9 put {0.2, 0.5, 0.9,
        // 1} on all three renderers.
        const Color color{r, g, b, 1};
        Tint(looks.HairRenderer, color);
        Tint(looks.LeftEyeRenderer, color);
        Tint(looks.RightEyeRenderer, color);
    }
    return LineEnd::Advance;
}

LineEnd HairColor(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    Tint(LooksOf(student).HairRenderer, ColourAt(line, 2));
    return LineEnd::Advance;
}

LineEnd LeftEyeColor(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    Tint(LooksOf(student).LeftEyeRenderer, PlainColourAt(line, 2));
    return LineEnd::Advance;
}

LineEnd RightEyeColor(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    Tint(LooksOf(student).RightEyeRenderer, PlainColourAt(line, 2));
    return LineEnd::Advance;
}

// Works in two passes. The first collects and checks the matching parts, the second moves them:
// re-hanging a part changes the tree that Descendants walks, and one that cannot hang must fail
// the line before any has moved.
LineEnd DoStudHair(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    const std::string& name = line.Text(2);
    Node& her = Facet<Behaviour>(BoundZelvire(line)).GetNode();
    Node& head = HeadOf(student);
    const int layer = HerLayer(line);
    std::vector<Node*> parts;
    for (Node* part : her.Descendants(Search::All)) {
        if (part->Name() != name) continue;
        CheckCanHang(*part, head);
        parts.push_back(part);
    }
    for (Node* part : parts) {
        part->SetActive(true);
        HangUnder(*part, head);
        part->SetLayer(layer);
        part->Add<OutlineScript>();
    }
    return LineEnd::Advance;
}

// Gives the hairstyle away for good. Its slot is emptied, so a repeat of the line finds the name
// only if another slot holds a hairstyle called the same, and fails otherwise.
LineEnd DoStudHair2(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    ZelvireScript& zelvire = BoundZelvire(line);
    const int slot = HerHairstyle(zelvire, line.Text(2));
    Ref<Node>& style = Facet<ZelvireRig>(zelvire).Hairstyles[slot];
    // Bound to the node and not to the slot, because the slot is set to null at the end.
    Node& hair = *style;
    Node& head = HeadOf(student);
    const int layer = HerLayer(line);
    CheckCanHang(hair, head);
    hair.SetActive(true);
    HangUnder(hair, head);
    hair.SetLayer(layer);
    // Hers no longer, so that her own hairstyle changes leave it alone.
    style = nullptr;
    return LineEnd::Advance;
}

LineEnd DoStudHair3(ScriptLine& line) {
    Node& thing = line.Object(1);
    StudentScript& student = line.Student(2);
    const int layer = HerLayer(line);
    Node& head = HeadOf(student);
    CheckCanHang(thing, head);
    // Set only after the check, so a line that cannot hang the object leaves EditObject as it was.
    line.Module.EditObject = thing;
    HangUnder(thing, head);
    thing.SetLayer(layer);
    return LineEnd::Advance;
}

// Hangs the object and no more: unlike DoStudHair3, it sets neither the layer nor EditObject.
LineEnd DeliStudHair(ScriptLine& line) {
    Node& thing = line.Object(1);
    HangUnder(thing, HeadOf(line.Student(2)));
    return LineEnd::Advance;
}

LineEnd HairFromZelTo(ScriptLine& line) {
    CopyHerHairstyle(line, line.Student(1));
    return LineEnd::Advance;
}

LineEnd HairFromZelTo2(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    // Read before the copy is made, so if reading this field fails there is no unnamed copy on the
    // student's head.
    const std::string& new_name = line.Text(3);
    CopyHerHairstyle(line, student).SetName(new_name);
    return LineEnd::Advance;
}

LineEnd StudCostume(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    const MeshPtr& costume = Facet<ZelvireEggLooks>(FoundZelvire(line)).CostumeMesh;
    // With no costume mesh the line fails before the body is touched. Afterwards material 0 takes
    // the student's own face texture, so the costume is the protagonist's but the face is not.
    if (!costume) FailLine();
    Renderer& body = *Facet<StudentBody>(student).MyRenderer;
    body.SetMesh(costume);
    body.GetMaterial(kFaceSlot).MainTexture = LooksOf(student).FaceTexture;
    return LineEnd::Advance;
}

LineEnd StudTex2(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    const TexturePtr& picture = OpenedTexture(line);
    PutMerged(student, picture, picture);
    Rewear(student);
    return LineEnd::Advance;
}

LineEnd StudTex3(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    // Merging comes first, so a merge that fails leaves the student's textures as they were.
    const TexturePtr merged = MergedUniform(line);
    PutMerged(student, line.Module.tex, merged);
    Rewear(student);
    return LineEnd::Advance;
}

LineEnd StudTex(ScriptLine& line) {
    StudentScript& student = line.Student(1);
    const int material = line.Int(2);
    const TexturePtr merged = MergedUniform(line);
    TextureMaterial(student, material, line.Module.tex, merged);
    return LineEnd::Advance;
}

// Both flags must match: the fields 0:true:false reach the male students who are not teachers and
// change material 0 on each of them.
LineEnd StudsTex(ScriptLine& line) {
    const int material = line.IntQ(1);
    const bool male = line.Bool(2);
    const bool teacher = line.Bool(3);
    // One merge is made before the loop and shared by all the matches, so a failed merge changes
    // nobody.
    const TexturePtr merged = MergedUniform(line);
    for (StudentScript* student : line.Module.GetScene().FindAll<StudentScript>(Search::All)) {
        const StudentIdentity& who = Facet<StudentIdentity>(*student);
        if (who.Male == male && who.Teacher == teacher) TextureMaterial(*student, material, line.Module.tex, merged);
    }
    return LineEnd::Advance;
}

}  // namespace zv::student_words
