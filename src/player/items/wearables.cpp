/*
 * Handles what she wears or changes out of: masks, gloves and bloody clothing. Each script polls
 * its own prompt in Update and does nothing more until it fires. A mask shares its node with a
 * PickUpScript and borrows that script's rigidbody and outlines, so both must be present. Mask and
 * gloves record themselves in her hands' state, while clothing resets her bloodiness and replaces
 * itself with a folded uniform.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scripting.h"
#include "player/items/clothing_script.h"
#include "player/items/glove_script.h"
#include "player/items/loose_object.h"
#include "player/items/mask_script.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_menu_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/layers.h"
#include "school/manager/student_manager_script.h"
#include "social/clubs/club_manager_script.h"
#include "state/globals/game_globals.h"

namespace zv {

// ID must be a valid index into Meshes. The script ends up disabled in both cases, so Update does
// not answer the prompt until it is enabled.
void MaskScript::OnCreate() {
    if (GameGlobals::MasksBanned) {
        GetNode().SetActive(false);
    } else {
        MyRenderer->SetMesh(Meshes[ID]);
    }
    SetEnabled(false);
}

void MaskScript::Update() {
    if (!Prompt->Fired()) return;
    PickUpScript& thing = *GetNode().Get<PickUpScript>();
    thing.MyRigidbody->Hold();
    PaintOutlines(thing.Outline, kBlack);
    Prompt->Withdraw();
    Prompt->MyCollider->SetEnabled(false);
    GetNode().SetLayer(kProtagonistLayer).AttachTo(*Facet<ZelvireRig>(Zelvire).Head, {0, 0.033333f, 0.1f});
    // The slot is set before the updates below, so whatever they read of it is already current.
    // Drop clears it before its own updates for the same reason.
    Facet<ZelvireHands>(Zelvire).Mask = this;
    ClubManager->UpdateMasks();
    Facet<ZelvireSchool>(Zelvire).StudentManager->UpdateStudents();
    Facet<ZelvireScreen>(Zelvire).WeaponMenu->UpdateSprites();
    PlaySound("cloth");
}

void MaskScript::Drop() {
    PickUpScript& thing = *GetNode().Get<PickUpScript>();
    // Solid and enabled again before LetFall, so that the mask has something to land on.
    Prompt->MyCollider->SetTrigger(false);
    Prompt->MyCollider->SetEnabled(true);
    Prompt->SetEnabled(true);
    thing.MyRigidbody->SetConstraints(Freeze::None);
    GetNode().SetLayer(kSceneryLayer);
    LetFall(*thing.MyRigidbody, *Zelvire);
    thing.ShowOutline();
    Facet<ZelvireHands>(Zelvire).Mask = nullptr;
    ClubManager->UpdateMasks();
    Facet<ZelvireSchool>(Zelvire).StudentManager->UpdateStudents();
}

void GloveScript::Start() {
    ReturnFromTheSky(GetNode());
}

void GloveScript::Update() {
    ZelvireScript& z = *Prompt->Zelvire;
    // The button shows only while she wears the uniform without club attire.
    Prompt->HideButton[kPromptA] =
        Facet<ZelvireMotion>(z).Schoolwear != SchoolwearType::Uniform || Facet<ZelvireState>(z).ClubAttire;
    if (!Prompt->Fired()) return;
    // The gloves stay attached to her though their node is switched off, so they go where she
    // goes.
    GetNode().AttachTo(Facet<Behaviour>(z).GetNode(), {0, 1, 0.25f});
    Facet<ZelvireHands>(z).Gloves = this;
    Facet<ZelvireMethods>(z).WearGloves();
    GetNode().SetActive(false);
    PlaySound("cloth");
}

void ClothingScript::Update() {
    // Acts only when the answer changes. If bloodiness goes from 0 to 20, the prompt is enabled
    // once and then left alone until it is back at 0.
    if (const bool bloody = Facet<ZelvireMethods>(Zelvire).Bloodiness() > 0; bloody != CanPickUp) {
        CanPickUp = bloody;
        bloody ? Prompt->SetEnabled(true) : Prompt->Withdraw();
    }
    if (!Prompt->Fired()) return;
    Facet<ZelvireMethods>(Zelvire).SetBloodiness(0);
    // The uniform takes its place from this node, so it is made before Destroy.
    Instantiate(*FoldedUniform, GetNode().Position() + kUp);
    PlaySound("cloth");
    GetNode().Destroy();
}

}  // namespace zv
