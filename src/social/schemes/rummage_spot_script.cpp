/*
 * Runs a search from the prompt to its reward, and fits the answer sheet's spot to the exam scheme
 * when the scene starts. BeginSearch puts the protagonist into the searching state and records
 * this spot in her RummageSpot; GetReward is the other end of the search. The state lives in her
 * facets, not here, so each spot reads the same Rummaging and Noticed flags every frame.
 */
#include "social/schemes/rummage_spot_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scripting.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/senses/alarm_disc_script.h"
#include "school/time/clock_script.h"
#include "social/schemes/exam_props.h"
#include "social/schemes/scheme_stage.h"
#include "social/schemes/schemes_script.h"
#include "state/globals/scheme_globals.h"

namespace zv {
namespace {

enum ExamStage { kSheetTaken = 2, kCopiesTaken = 4, kSheetReturned = 5 };
/// How far the noise of a search carries.
constexpr float kNoiseRadius = 9;

}  // namespace

void RummageSpotScript::Start() {
    if (ID != kAnswerSheetSpot) return;
    const int stage = SchemeGlobals::GetSchemeStage(kExamScheme);
    // Once the scheme is over or the exam is under way, the whole spot goes. At stage 5 or later,
    // short of over, it stays in view and only its prompt is withdrawn.
    if (stage == kSchemeOver || ExamIsUnderWay(*Clock)) {
        GetNode().SetActive(false);
        return;
    }
    if (stage > kCopiesTaken) Prompt->Withdraw();
}

void RummageSpotScript::Update() {
    if (Prompt->Fired()) BeginSearch();
    if (Facet<ZelvireActions>(Zelvire).Rummaging) MakeNoise();
    if (Facet<ZelvireState>(Zelvire).Noticed) GetNode().Get<AudioSource>()->Stop();
}

// Sets Rummaging and clears CanMove, and nothing in this class undoes either, so whoever ends the
// search must.
void RummageSpotScript::BeginSearch() {
    ZelvireScript& zelvire = *Zelvire;
    Facet<ZelvireRig>(zelvire).CharacterAnimation->CrossFade("f02_rummage_00");
    Facet<ZelvireScreen>(zelvire).ProgressBar->Parent()->SetActive(true);
    Facet<ZelvireHands>(zelvire).RummageSpot = this;
    Facet<ZelvireActions>(zelvire).Rummaging = true;
    Facet<ZelvireActions>(zelvire).CanMove = false;
    Facet<ZelvireMethods>(zelvire).EmptyHands();
    GetNode().Get<AudioSource>()->Play();
}

void RummageSpotScript::MakeNoise() {
    Node& disc = Instantiate(*AlarmDisc, GetNode().Position());
    disc.Get<AlarmDiscScript>()->NoScream = true;
    // Spread takes a factor relative to the disc's own collider, so a collider of radius 3 is
    // given 9 / 3 = 3. The radius must not be 0.
    disc.Get<AlarmDiscScript>()->Spread(kNoiseRadius / AlarmDisc->Get<CylinderCollider>()->Radius());
}

void RummageSpotScript::GetReward() {
    if (ID != kAnswerSheetSpot) return;
    InventoryScript& inventory = *Facet<ZelvireSchool>(Zelvire).Inventory;
    Prompt->Withdraw();
    // The sheet's spot is used twice, and Phase tells the visits apart. At 1 she takes the sheet,
    // the stage becomes 2 and the door gap's prompt is enabled; the increment below makes it 2, so
    // the next reward returns the sheet, sets stage 5 and hides the spot.
    if (Phase == 1) {
        SetSchemeStage(*Schemes, kExamScheme, kSheetTaken);
        inventory.AnswerSheet = true;
        DoorGap->Prompt->SetEnabled(true);
    } else {
        SetSchemeStage(*Schemes, kExamScheme, kSheetReturned);
        inventory.AnswerSheet = false;
        GetNode().SetActive(false);
    }
    ++Phase;
}

}  // namespace zv
