/*
 * Swaps her body for the next character's whenever the prompt fires. Change freezes her, advances
 * ID, and then hair, glasses and skin all follow from that one index. The new mesh comes from a
 * short-lived copy of the character's model, bound to her own bones by name, so the hair locks
 * must be renamed before the binding. Update counts the timer down and gives her movement back.
 */
#include "player/world/skinned_mesh_updater.h"

#include "engine/animation/animation.h"
#include "engine/core/easing.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_state.h"

namespace zv {
namespace {

/// The characters' hairstyles follow hers from here on, by character.
constexpr int kFirstHairstyle = 120;
constexpr int kZaveID = 7, kDuzaID = 8;
constexpr float kChangeSeconds = 1;

void Show(const Ref<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

}  // namespace

void SkinnedMeshUpdater::Start() {
    UpdateGlasses();
}

void SkinnedMeshUpdater::Update() {
    // Refilled at once: left empty until the prompt hides, it could fire twice for one use and skip a character.
    if (Prompt->Fired()) Change();
    if (Timer > 0 && Approach(Timer, 0)) Facet<ZelvireActions>(Prompt->Zelvire).CanMove = true;
}

void SkinnedMeshUpdater::Change() {
    ZelvireScript& zelvire = *Prompt->Zelvire;
    Instantiate(*TransformEffect, Facet<ZelvireRig>(zelvire).Hips->Position());
    Facet<ZelvireRig>(zelvire).CharacterAnimation->Play(Facet<ZelvireAnims>(zelvire).IdleAnim);
    Facet<ZelvireActions>(zelvire).CanMove = false;
    Facet<ZelvireState>(zelvire).Egg = true;
    HairLockR->SetName("RightHairLock");
    HairLockL->SetName("LeftHairLock");
    Timer = kChangeSeconds;
    ++ID;
    // Wraps to 1, so the first entry is passed over: with three characters, ID runs 1, 2, 1, 2.
    if (ID >= Characters.Size()) ID = 1;
    // Character 1 wears hairstyle 121.
    Facet<ZelvireMotion>(zelvire).Hairstyle = ID + kFirstHairstyle;
    Facet<ZelvireMethods>(zelvire).UpdateHair();
    UpdateGlasses();
    UpdateSkin();
}

void SkinnedMeshUpdater::UpdateGlasses() {
    Show(ZaveGlasses, ID == kZaveID);
    Show(DuzaGlasses, ID == kDuzaID);
}

void SkinnedMeshUpdater::UpdateSkin() {
    Node& copy = Instantiate(*Characters[ID], kZero);
    TempRenderer = copy.GetInChildren<SkinnedMeshRenderer>(Search::All);
    if (TempRenderer) Bind(*TempRenderer);
    // Bind has taken the mesh and pointed the renderer at her own bones, so nothing of the copy's
    // skeleton is needed any longer.
    copy.Destroy();
    Renderer& body = *MyRenderer;
    if (Bodies.HasIndex(ID) && Bodies[ID])
        body.GetMaterial(0).MainTexture = body.GetMaterial(1).MainTexture = Bodies[ID];
    // Without an entry for this character, the previous texture stays on.
    if (Faces.HasIndex(ID) && Faces[ID]) body.GetMaterial(2).MainTexture = Faces[ID];
}

void SkinnedMeshUpdater::Bind(const SkinnedMeshRenderer& renderer) {
    Node& her = Facet<Behaviour>(Prompt->Zelvire).GetNode();
    const std::vector<Node*> under = her.Descendants(Search::All);
    Array<Ref<Node>> bones;
    for (const Ref<Node>& bone : renderer.Bones) {
        const auto same =
            std::ranges::find_if(under, [&](const Node* node) { return bone && node->Name() == bone->Name(); });
        // A bone without a match still takes its place as an empty reference, because the mesh's
        // weights refer to bones by index and a gap would shift the rest.
        bones.Add(same == under.end() ? Ref<Node>() : Ref<Node>(*same));
    }
    MyRenderer->SetMesh(renderer.GetMesh());
    MyRenderer->Bones = std::move(bones);
}

}  // namespace zv
