// What the editor does for scripts: sounds of the players' folder, clothes, hair, accessories, and her borrowed body.

#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "modding/components/sound_monitor.h"
#include "modding/editor/pose_mod.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_wardrobe.h"
#include "school/looks/cosmetic_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_body.h"
#include "school/student/student_clothes.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "school/student/student_wardrobe.h"

namespace zv {
namespace {

constexpr std::string_view kSounds = "PoseMode/Sounds/";
// Clothe below 4 is cast to a SchoolwearType and 4 is the judo gi. From 5 on, SetClothing replaces
// the wardrobe but leaves the body's mesh and textures alone.
constexpr int kSchoolwears = 4, kJudoGi = 4;
constexpr int kFallbackHairstyle = 1;
constexpr int kHighestAccessory = 5;
constexpr float kBorrowedScale = 0.97f;
// Local offsets from her shoulder bones, mirrored in x. The other matched bones sit at zero.
constexpr Vec3 kLeftShoulder{0.02f, -0.03f, 0}, kRightShoulder{-0.02f, -0.03f, 0};

/// Nothing if it can't be played.
AudioClip PlayersSound(std::string_view name) {
    // The text of a failed load is dropped; the callers test the clip itself.
    std::string error;
    return AudioClip::Load(fmt::format("{}{}", kSounds, name), error);
}

void Show(const Ref<Node>& part, bool shown) {
    if (part) part->SetActive(shown);
}

/// Her own transforms, in order. A borrowed bone hangs under her bone of the same name; it and all below it are a
/// copy's, which an earlier borrowing left, and are skipped.
void CollectOwn(Node& node, std::vector<Node*>& own) {
    own.push_back(&node);
    for (Node* child : node.Children()) {
        // Relies on no transform of her own having the same name as its direct parent; such a one
        // would be taken for a copy's and left out with all below it.
        if (child->Name() != node.Name()) CollectOwn(*child, own);
    }
}

}  // namespace

void qz_PoseMod::PlaySound(std::string_view FileName, float x, float y, float z) {
    const AudioClip clip = PlayersSound(FileName);
    if (!clip) return;
    // Made after the clip has loaded, so a missing file leaves no silent node in the scene.
    // Nothing keeps a reference to the node, so its removal is scheduled here, once the clip's
    // length has passed.
    Node& spot = GetScene().NewNode("One shot audio", {x, y, z});
    spot.Add<AudioSource>(clip).Play();
    spot.Destroy(clip.Length());
}

void qz_PoseMod::PlaySound(std::string_view FileName, bool Loop, Node* thing, float Volume, float Pitch) {
    if (!thing) return;
    const AudioClip clip = PlayersSound(FileName);
    if (!clip) return;
    // Each call adds another source, so several sounds can play from one object. The settings are
    // in place before Play, so the sound starts with them.
    auto& source = thing->Add<AudioSource>(clip);
    source.Pitch = Pitch;
    source.Volume = Volume;
    source.Loop = Loop;
    source.Play();
    thing->Add<qz_SoundMonitor>().MonitorSound(source);
}

// Needs a bound protagonist, whose swimsuit goes into the wardrobe whatever Clothe asks for. A
// repeated call copies the student's current wardrobe, so what an earlier call put there carries
// over.
void qz_PoseMod::SetClothing(StudentScript& Student, int Clothe) {
    const ZelvireWardrobe& hers = Facet<ZelvireWardrobe>(*BoundProtagonist());
    // The wardrobe is shared by all the girls or all the boys, so the student takes a copy of her own.
    auto& parts = Facet<StudentBody>(Student);
    auto own = std::make_shared<StudentWardrobe>(*parts.Wardrobe);
    own->SchoolSwimsuit.Mesh = hers.SchoolSwimsuit;
    own->SchoolSwimsuit.Texture = hers.SwimsuitTexture;
    // Put in place before ChangeSchoolwear is called, so that the student already has the copy by
    // then.
    parts.Wardrobe = own;
    if (Clothe < kSchoolwears) {
        Facet<StudentClothes>(Student).Schoolwear = static_cast<SchoolwearType>(Clothe);
        Facet<StudentMethods>(Student).ChangeSchoolwear();
    } else if (Clothe == kJudoGi) {
        Renderer& body = *parts.MyRenderer;
        const StudentOutfit& gi = own->JudoGi;
        body.SetMesh(gi.Mesh);
        for (int slot = 0; slot < body.Materials.Size(); ++slot) {
            // The face keeps the student's own texture. With three materials and FaceSlot 1, slots
            // 0 and 2 get the gi's texture and slot 1 the face.
            body.Materials[slot].MainTexture = slot == gi.FaceSlot ? parts.Cosmetic->FaceTexture : gi.Texture;
        }
    }
}

// Swaps the mesh alone; the materials and the Schoolwear value stay as they were. Clothe must be a
// valid index into the uniforms for the student's sex.
void qz_PoseMod::SetUniform(StudentScript& Student, int Clothe) {
    const auto& parts = Facet<StudentBody>(Student);
    const CosmeticScript& looks = *parts.Cosmetic;
    parts.MyRenderer->SetMesh(
        (Facet<StudentIdentity>(Student).Male ? looks.MaleUniforms : looks.FemaleUniforms)[Clothe]);
}

void qz_PoseMod::StudentHair(StudentScript& Student, int Hair) {
    const bool male = Facet<StudentIdentity>(Student).Male;
    CosmeticScript& looks = *Facet<StudentBody>(Student).Cosmetic;
    // Copied by value before HairRenderer moves to another style's renderer, whose material may
    // have a different tint.
    const Color kept = looks.HairRenderer->GetMaterial().Tint;
    const Array<Ref<Node>>& styles = male ? looks.MaleHair : looks.FemaleHair;
    // Must come before Hairstyle changes, while it still names the style being shown.
    Show(styles[looks.Hairstyle], false);
    looks.Hairstyle = Hair;
    // With 20 styles, 19 is the last one accepted and 20 becomes 1. The local Hair is changed as
    // well, since the next line indexes with it.
    if (Hair >= styles.Size()) looks.Hairstyle = Hair = kFallbackHairstyle;
    Show(styles[Hair], true);
    // Styles and renderers share one numbering, so both arrays must be kept in the same order.
    looks.HairRenderer = (male ? looks.MaleHairRenderers : looks.FemaleHairRenderers)[looks.Hairstyle];
    looks.HairRenderer->GetMaterial().Tint = kept;
}

void qz_PoseMod::SetAccessory(bool Set) {
    const auto& student = Facet<StudentBody>(EditCharacter);
    const Ref<Node> parts[] = {student.OccultBook, student.Armband,    student.Bento,
                               student.Phone,      student.SmartPhone, student.Pen};
    // Numbers 0 to 5 pick one part from the list in its order, and 6 the first left and right
    // stockings. Other numbers show or hide nothing.
    if (Accessory >= 0 && Accessory < std::ssize(parts)) {
        Show(parts[Accessory], Set);
    } else if (Accessory == std::ssize(parts)) {
        const CosmeticScript& looks = *student.Cosmetic;
        Show(looks.LeftStockings[0], Set);
        Show(looks.RightStockings[0], Set);
    }
    // Limited after use: a 6 still reaches the stockings in this call and reads 5 afterwards.
    Accessory = std::min(Accessory, kHighestAccessory);
}

// Hangs the pieces of a copied body on her skeleton, so that they follow her bones as she is
// animated, and then takes away her own mesh. A copied transform with no namesake among her bones
// stays under its parent in the copy.
void qz_PoseMod::PlayAsZelvireKun() {
    Scene& scene = GetScene();
    ZelvireChan = scene.FindFirst<ZelvireScript>();
    StudentManager = scene.FindFirst<StudentManagerScript>();
    Node& her = Facet<Behaviour>(ZelvireChan).GetNode();
    const Ref<StudentScript>& original = StudentManager->Students[1];
    // Her own transforms, taken before the copy joins them, so that no copied bone can be matched to another.
    std::vector<Node*> her_bones;
    CollectOwn(her, her_bones);

    Node& copy = Instantiate(Facet<Behaviour>(original).GetNode(), kZero, kNoRotation);
    ZelvireKun = copy;
    const Ref<StudentScript> borrowed = copy.Get<StudentScript>();
    // The copy serves as a body to wear; with its script enabled it would also go on running as a
    // student.
    Facet<Behaviour>(borrowed).SetEnabled(false);
    const Ref<CharacterController> her_collider = Facet<ZelvireRig>(*ZelvireChan).MyController;
    const Ref<CharacterController> copy_collider = Facet<StudentBody>(borrowed).MyController;
    // The copy stands where she does, so without this the two controllers could collide with each
    // other.
    if (her_collider && copy_collider) her_collider->IgnoreCollision(*copy_collider);

    copy.SetParent(her, Keep::LocalPose);
    copy.SetPosition(her.Position());
    copy.SetLocalPosition(her.LocalPosition());
    for (Node* bone : copy.Descendants(Search::All)) {
        Node* match = nullptr;
        // There is no early exit, so where several of her transforms share the name, the last one
        // collected is taken.
        for (Node* own : her_bones) {
            if (own->Name() == bone->Name()) match = own;
        }
        // A refused change of parent also skips the pose below, which is meant relative to her
        // bone.
        if (!match || !bone->SetParent(*match, Keep::LocalPose)) continue;
        // Each matched bone hangs directly under one of hers and not under another copied bone, so
        // the 0.97 doesn't multiply from bone to bone down the chain.
        bone->SetLocalScale(kBorrowedScale);
        bone->SetLocalEulerAngles(kZero);
        bone->SetLocalPosition(bone->Name() == "LeftShoulder"    ? kLeftShoulder
                               : bone->Name() == "RightShoulder" ? kRightShoulder
                                                                 : kZero);
    }
    // Done last, so an exception earlier in the method leaves her own body visible. Her bones
    // remain, and the copy depends on them.
    Facet<ZelvireRig>(*ZelvireChan).MyRenderer->SetMesh(nullptr);
}

}  // namespace zv
