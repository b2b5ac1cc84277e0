/*
 * Carries poison from its source to a lunch box. A stolen bottle sets a flag in her inventory, and
 * a box shows its buttons by those flags. Using one spends the flag, marks the owner and starts
 * her clip, which `UpdatePoisoning` then follows to its end.
 */
#include "crime/traps/poison_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_ids.h"
#include "school/student/student_mishaps.h"
#include "state/globals/class_globals.h"

namespace zv {
namespace {

constexpr std::string_view kPoisoningClip = "f02_poisoning_00";
// Seconds into the clip between which the bottle is in her hand.
constexpr float kBottleFrom = 0.75f, kBottleUntil = 5.25f;

// Returns a reference, so that a theft can set the flag and a poisoning clear it. Any type but the
// emetic and the lethal one means rat poison.
bool& FlagOf(InventoryScript& inventory, int type) {
    if (type == kEmeticPoison) return inventory.EmeticPoison;
    return type == kLethalPoison ? inventory.LethalPoison : inventory.RatPoison;
}

}  // namespace

void PoisonScript::Start() {
    // The class that activates it has raised the grade by then.
    GetNode().SetActive(ClassGlobals::ChemistryGrade + ClassGlobals::ChemistryBonus > 0);
}

void PoisonScript::Update() {
    if (!Prompt->Fired()) return;
    Zelvire->PossessPoison = true;
    PlaySound("vial_take");
    Bottle->Destroy();
    GetNode().Destroy();
}

void PoisonBottleScript::Update() {
    if (!Prompt->Fired()) return;
    Prompt->Zelvire->TheftTimer = 1;
    FlagOf(*Prompt->Zelvire->Inventory, ID) = true;
    PlaySound("vial_take");
    GetNode().Destroy();
}

void BentoScript::Update() {
    const InventoryScript& inventory = *StudentManager->Zelvire->Inventory;
    Prompt->HideButton[kPromptA] = !inventory.EmeticPoison && !inventory.RatPoison;
    // Lethal poison is offered for one student's box only, and only while she carries some.
    Prompt->HideButton[kPromptB] = ID != kRinakaID || !inventory.LethalPoison;

    if (Prompt->Fired(kPromptA)) {
        // With both kinds in hand the emetic goes first and the rat poison is kept.
        BeginPoisoning(inventory.EmeticPoison ? kEmeticPoison : kRatPoison);
    } else if (Prompt->Fired(kPromptB)) {
        BeginPoisoning(kLethalPoison);
    }
}

void BentoScript::BeginPoisoning(int type) {
    ZelvireScript& z = *StudentManager->Zelvire;
    FlagOf(*z.Inventory, type) = false;
    z.EmptyHands();
    // `CrossFade` never rewinds a clip, so without this a second poisoning could begin partway
    // through.
    z.CharacterAnimation->CrossFade(kPoisoningClip).Time = 0;
    z.PoisonType = type;
    z.PoisonSpot = PoisonSpot;
    z.Poisoning = true;
    z.CanMove = false;
    PlaySound("poison_pour");

    const bool lethal = type == kLethalPoison;
    // Rat poison counts as sickening, the same as the emetic.
    Poison = lethal ? 2 : 1;
    // An empty place in the list, or the one excluded student, gets no mark, though the box itself
    // is still poisoned.
    if (const Ref<StudentScript> owner = StudentManager->Students[ID]; owner && ID != kRavozaID)
        (lethal ? Facet<StudentMishaps>(owner).Lethal : Facet<StudentMishaps>(owner).Emetic) = true;
    Prompt->Withdraw();
    // With the component off, `Update` no longer offers this box.
    SetEnabled(false);
}

void ZelvireScript::UpdatePoisoning() {
    SettleAt(*PoisonSpot);
    const ClipState& clip = CharacterAnimation->State(kPoisoningClip);
    // Whoever catches her at it plays another clip, which rewinds this one.
    Poisons[PoisonType]->SetActive(clip.Time >= kBottleFrom && clip.Time < kBottleUntil);
    if (clip.Finished()) EndAction(Poisoning);
}

}  // namespace zv
