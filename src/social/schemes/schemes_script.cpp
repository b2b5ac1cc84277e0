/*
 * Runs the shop page and the tracked step on the game screen from the stages, purchases and
 * tracked scheme in SchemeGlobals and the diary shots in PlayerGlobals. Update turns input into a
 * new selection or a call of Choose, and the redraws follow. UpdateSchemeDaro also decides what A
 * can do: it writes the button's label, and Choose reads that label back. It must therefore run
 * after a change to the selection, the purchase, the stage or the shots.
 */
#include "social/schemes/schemes_script.h"

#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/input/input_manager_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "state/globals/player_globals.h"
#include "state/globals/scheme_globals.h"

namespace zv {
namespace {

// Where the list's rows and the description's lines fall, in the units of their groups.
constexpr float kRowTop = 200, kRowStep = -25;
constexpr float kLineTop = -17, kLineStep = -28;
constexpr float kFaded = 0.5f;

bool Over(int scheme) {
    return SchemeGlobals::GetSchemeStage(scheme) == kSchemeOver;
}

bool Bought(int scheme) {
    return SchemeGlobals::GetSchemeUnlocked(scheme);
}

}  // namespace

void SchemesScript::Start() {
    for (int scheme = 1; scheme <= SchemeCount(); ++scheme) {
        // A scheme whose status is set keeps the label texts it already has.
        if (SchemeGlobals::GetSchemeStatus(scheme)) continue;
        SchemeDeadlineLabels[scheme]->Text = SchemeDeadlines[scheme];
        SchemeNameLabels[scheme]->Text = SchemeNames[scheme];
    }
}

void SchemesScript::Update() {
    if (InputManager->StepVertical(ID, 1, SchemeCount())) UpdateSchemeDaro();
    if (Input::Pressed(Button::A)) Choose();
    if (Input::Pressed(Button::B)) {
        PromptBar->Write({.A = "Accept", .B = "Exit", .LeftRight = "Choose"});
        FavorMenu->SetActive(true);
        GetNode().SetActive(false);
    }
}

void SchemesScript::Choose() {
    // An empty label means that the scheme is over or costs too much, and only the second plays
    // the refusal sound. Otherwise A buys a scheme that is not bought yet, or toggles the tracking
    // of one that is: with ID 3, CurrentScheme goes from 3 to 0, and from anything else to 3.
    if (!PromptBar->Label[Slot::A]->Text.empty()) {
        if (!Bought(ID)) return Purchase();
        SchemeGlobals::CurrentScheme = SchemeGlobals::CurrentScheme == ID ? 0 : ID;
        UpdateSchemeDaro();
        UpdateInstructions();
    } else if (!Over(ID) && PlayerGlobals::DiaryShots < SchemeCosts[ID]) {
        GetNode().Get<AudioSource>()->PlayOneShot(DaroAfford);
    }
}

void SchemesScript::Purchase() {
    if (PlayerGlobals::DiaryShots < SchemeCosts[ID]) return;
    PlayerGlobals::DiaryShots -= SchemeCosts[ID];
    SchemeGlobals::SetSchemeUnlocked(ID, true);
    SchemeGlobals::CurrentScheme = ID;
    // A stage that an event reached before she bought it stays.
    if (SchemeGlobals::GetSchemeStage(ID) == 0) SchemeGlobals::SetSchemeStage(ID, 1);
    // The tracked scheme and its stage must both be stored before this, as it reads them back. The
    // page is redrawn last, which turns the button from buying to tracking.
    UpdateInstructions();
    UpdateSchemeList();
    UpdateSchemeDaro();
    GetNode().Get<AudioSource>()->PlayOneShot(DaroPurchase);
}

void SchemesScript::UpdateSchemeDaro() {
    const int stage = SchemeGlobals::GetSchemeStage(ID);
    std::string_view accept;
    bool arrow = false;
    if (Over(ID)) {
        accept = "";
    } else if (Bought(ID)) {
        arrow = SchemeGlobals::CurrentScheme == ID;
        accept = arrow ? "Stop Tracking" : "Start Tracking";
        // At stage 3 the arrow falls at 3 * -28 - 17 = -101, one step of 28 below its place at
        // stage 2.
        if (arrow) Arrow->SetLocalY(stage * kLineStep + kLineTop);
    } else {
        accept = PlayerGlobals::DiaryShots >= SchemeCosts[ID] ? "Purchase" : "";
    }
    // An ended scheme has no step to point at either.
    Arrow->SetActive(arrow);
    PromptBar->Label[Slot::A]->Text = accept;
    PromptBar->UpdateButtons();

    // Scheme 1 is at -25 + 200 = 175, scheme 2 at 150.
    Highlight->SetLocalY(ID * kRowStep + kRowTop);
    SchemeIcon->Texture = SchemeIcons[ID];
    SchemeDesc->Text = SchemeDescs[ID];
    SchemeInstructions->Text = Over(ID)     ? "This scheme is no longer available."
                               : Bought(ID) ? SchemeSteps[ID]
                                            : "Skills Required:\n" + SchemeSkills[ID];
    UpdateShotCount();
}

void SchemesScript::UpdateSchemeList() {
    for (int scheme = 1; scheme <= SchemeCount(); ++scheme) {
        Label& cost = *SchemeCostLabels[scheme];
        Node& exclamation = Exclamations[scheme]->GetNode();
        if (Over(scheme)) {
            SchemeNameLabels[scheme]->SetAlpha(kFaded);
            exclamation.SetActive(false);
            cost.Text.clear();
            continue;
        }
        cost.Text = Bought(scheme) ? "" : std::to_string(SchemeCosts[scheme]);
        const int stage = SchemeGlobals::GetSchemeStage(scheme);
        // The mark shows for one redraw only, since the stage is recorded as seen at once. With a
        // previous stage of 1 and a stage of 3, this call shows it and stores 3; the next finds 3
        // < 3 false and hides it.
        const bool advanced = SchemeGlobals::GetSchemePreviousStage(scheme) < stage;
        if (advanced) SchemeGlobals::SetSchemePreviousStage(scheme, stage);
        exclamation.SetActive(advanced);
    }
}

void SchemesScript::UpdateShotCount() {
    ShotCount->Text = std::to_string(PlayerGlobals::DiaryShots.Get());
}

void SchemesScript::UpdateInstructions() {
    const int scheme = SchemeGlobals::CurrentScheme;
    // A stored number that names no scheme tracks none.
    Steps = Split(SchemeSteps.HasIndex(scheme) ? SchemeSteps[scheme] : SchemeSteps[0], '\n');
    if (scheme <= 0 || !SchemeSteps.HasIndex(scheme)) {
        HUDIcon->SetActive(false);
        HUDInstructions->Text.clear();
        return;
    }
    // Step lines count from 0 and stages from 1, so stage 2 shows Steps[1]. Stage 0 asks for index
    // -1, which HasIndex turns down, and the line stays empty.
    const int stage = SchemeGlobals::GetSchemeStage(scheme);
    if (stage < kSchemeOver) {
        HUDIcon->SetActive(true);
        // A stage with no line of its own shows an empty one.
        HUDInstructions->Text = Steps.HasIndex(stage - 1) ? Steps[stage - 1] : "";
        return;
    }
    Arrow->SetActive(false);
    HUDIcon->SetActive(false);
    HUDInstructions->Text.clear();
    // A scheme that ends while it is tracked drops its own tracking here, so later calls take the
    // early return above.
    SchemeGlobals::CurrentScheme = 0;
}

}  // namespace zv
