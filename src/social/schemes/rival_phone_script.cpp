/*
 * Moves the rival's phone into the protagonist's inventory and back out, keeping the snooping
 * scheme's stage in step. Both scripts poll their prompt each frame and make the whole change in
 * the frame it fires. They meet through the inventory's RivalPhone flag: taking the phone sets it,
 * and the return spot offers its prompt only while it is set.
 */
#include "social/schemes/rival_phone_script.h"

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/scripting.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_handset.h"
#include "player/zelvire/zelvire_state.h"
#include "player/zelvire/zelvire_wardrobe.h"
#include "social/schemes/scheme_stage.h"
#include "state/globals/scheme_globals.h"

namespace zv {
namespace {

constexpr int kPhoneTaken = 2, kSnooped = 3, kPhoneReturned = 4;

}  // namespace

void RivalPhoneScript::Update() {
    if (!Prompt->Fired()) return;
    AdvanceSchemeStage(SchemesOf(*Prompt), kSnoopScheme, kPhoneTaken);
    Facet<ZelvireWardrobe>(Prompt->Zelvire).RivalPhoneTexture = MyRenderer->GetMaterial().MainTexture;
    InventoryOf(*Prompt).RivalPhone = true;
    Prompt->Withdraw();
    SetEnabled(false);
    PlaySound("scheme_pocket");
    GetNode().SetActive(false);
    Stolen = true;
}

void StolenPhoneSpotScript::Update() {
    if (SchemeGlobals::GetSchemeStage(kSnoopScheme) < kPhoneTaken) return;
    // Only the phone in her pocket can go back; a stage from an earlier day leaves her none.
    Prompt->SetEnabled(InventoryOf(*Prompt).RivalPhone);
    if (!Prompt->Fired()) return;
    SchemesScript& schemes = SchemesOf(*Prompt);
    // Only a phone that has been snooped in moves the scheme on, from 3 to 4. Put back at stage 2,
    // it leaves the stage at 2, and a scheme that is over stays over.
    if (SchemeGlobals::GetSchemeStage(kSnoopScheme) == kSnooped) SetSchemeStage(schemes, kSnoopScheme, kPhoneReturned);
    ZelvireScript& zelvire = *Prompt->Zelvire;
    Facet<ZelvireHandset>(zelvire).SmartphoneRenderer->GetMaterial().MainTexture =
        Facet<ZelvireWardrobe>(zelvire).ZelvirePhoneTexture;
    InventoryOf(*Prompt).RivalPhone = Facet<ZelvireState>(zelvire).RivalPhone = false;
    RivalPhone->SetParent(nullptr);
    RivalPhone->SetPosition(GetNode().Position());
    RivalPhone->SetEulerAngles(GetNode().EulerAngles());
    RivalPhone->SetActive(true);
    PlaySound("scheme_plant");
    // The spot serves once. Its position and angles have been copied to the phone by now.
    GetNode().Destroy();
}

}  // namespace zv
