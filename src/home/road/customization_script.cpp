/*
 * Drives the scene as a chain of phases: a question, the looks, a confirmation, the uniforms, a
 * second confirmation and the departure. Start shows the initial values and sets the mood, then
 * each Update scrolls the corridor, advances the phase, and moves the camera and the fade to
 * match. A menu takes input only once its panel has faded in. A refusal passes through a phase of
 * its own, which clears the question before the menu returns. Both menus share Selected, so it has
 * to be reset between them.
 */
#include "home/road/customization_script.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/render/environment.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/road/love_sick.h"
#include "player/input/input_manager_script.h"
#include "state/globals/game_globals.h"

namespace zv {
namespace {

constexpr float kPanelSpeed = 2;
constexpr float kApologyAwayX = 1360;
constexpr float kApologyLeavingSpeed = 3000;
constexpr float kSectionLength = 36;
const Vec3 kWholeFigureSpot{-1.5f, 0, 0.5f};
const Vec3 kFaceSpot{-0.5f, 0.5f, 1.5f};
const Vec3 kPairSpot{0, 0.5f, 0};

bool FadeIn(Panel& panel) {
    return panel.FadeTo(1, kPanelSpeed);
}

bool FadeAway(Panel& panel) {
    return panel.FadeTo(0, kPanelSpeed);
}

/// Whether the button was pressed, which then clicks.
bool Chose(Button button) {
    if (Input::Pressed(button)) PlaySound(button == Button::B ? "ui_back" : "ui_accept");
    return Input::Pressed(button);
}

}  // namespace

void CustomizationScript::Start() {
    LoveSick = GameGlobals::LoveSick;
    ApologyWindow->SetLocalX(kApologyAwayX);
    for (Panel* panel : {&*CustomizePanel, &*UniformPanel, &*FinishPanel, &*GenderPanel}) panel->SetAlpha(0);
    // This must come before UpdateSkin, which also puts on the male uniform.
    Data->MaleUniform.Value = Data->FemaleUniform.Value = LoveSick ? 5 : 1;
    UpdateFacialHair();
    UpdateHairStyle();
    UpdateEyes();
    UpdateEyewear();
    UpdateSkin();
    UpdateFemaleUniform();

    if (LoveSick) {
        TurnWidgetsRed(GetScene(), [&](const Widget& widget) {
            return IsBlack(widget) || widget.GetNode().IsWithin(*Highlight) ||
                   widget.GetNode().IsWithin(*UniformHighlight);
        });
        // With Loop off, Update can tell when the intro has ended and go on to the looping track.
        MyAudio->Loop = false;
        MyAudio->Play(LoveSickIntro);
    }
    // The normal mode opens from white. In the love-sick mode Black does that job, and it starts
    // to clear only when A answers the question.
    WhitePanel->SetAlpha(LoveSick ? 0 : 1);
    Environment::Of(GetScene()).FogColor = LoveSick ? kBlack : Color{1, 0.5f, 1, 1};
    LoveSickCamera->SetActive(LoveSick);
    Black->Tint = LoveSick ? kBlack : kTransparent;

    // The figures walk on the spot at the corridor's own speed, so their steps match the passing
    // floor.
    Ravoza->SetPosition({0, -1, 2}).SetActive(true).GetInChildren<Animation>()->Stride("newWalk_00", ScrollSpeed, 0);
    Zelvire->SetPosition({1, -1, 4.5f})
        .SetActive(true)
        .GetInChildren<Animation>()
        ->Stride("f02_newWalk_00", ScrollSpeed, 0);
}

void CustomizationScript::Update() {
    if (!MyAudio->Loop && !MyAudio->IsPlaying()) {
        // Turning Loop on also keeps this branch from running again.
        MyAudio->Loop = true;
        MyAudio->Play(LoveSickLoop);
    }
    for (const auto& section : Corridor) {
        const float z = section->Position().z + ScrollSpeed * Time::Delta();
        // A section past 36 goes back by two lengths, so 36.5 becomes -35.5. Subtracting keeps the
        // overshoot, and with it the spacing between sections.
        section->SetZ(z > kSectionLength ? z - 2 * kSectionLength : z);
    }
    UpdatePhase();
    MoveCamera();
    UpdateFade();
    if (Apologize) UpdateApology();
}

void CustomizationScript::LateUpdate() {
    ZelvireHead->LookAt(RavozaHead->Position());
}

void CustomizationScript::UpdatePhase() {
    switch (Phase) {
        case kLeaving:
            break;
        case kAsking:
            if (WhitePanel->Alpha() == 0 && FadeIn(*GenderPanel)) Ask();
            break;
        case kQuestionFading:
            Black->FadeTo(0, kPanelSpeed);
            if (FadeAway(*GenderPanel)) Phase = kShaping;
            break;
        case kShaping:
            if (FadeIn(*CustomizePanel)) Shape();
            break;
        case kShapingFading:
            if (FadeAway(*CustomizePanel)) Phase = kConfirmingLooks;
            break;
        case kConfirmingLooks:
            return Confirm(kLooksConfirmed, kBackToShaping, *Highlight);
        case kLooksConfirmed:
        case kBackToDressing:
            // Shape may have left this as high as 6, while Dress has two rows.
            Selected = 1;
            if (FadeAway(*FinishPanel)) Phase = kDressing;
            break;
        case kDressing:
            if (FadeIn(*UniformPanel)) Dress();
            break;
        case kDressingFading:
            if (FadeAway(*UniformPanel)) Phase = kConfirmingUniforms;
            break;
        case kConfirmingUniforms:
            return Confirm(kUniformsConfirmed, kBackToDressing, *UniformHighlight);
        case kUniformsConfirmed:
            if (FadeAway(*FinishPanel)) Leave();
            break;
        case kBackToShaping:
            if (FadeAway(*FinishPanel)) Phase = kShaping;
            break;
    }
}

void CustomizationScript::Ask() {
    if (Chose(Button::A)) Phase = kQuestionFading;
    // The phase does not change, so A and X still work while the window comes and goes.
    if (Chose(Button::B)) Apologize = true;
    if (Chose(Button::X)) Leave();
}

void CustomizationScript::Leave() {
    // WhitePanel is at 0 whenever this runs, so the tint has changed before the closing fade
    // begins.
    White->Tint = kBlack;
    FadeOut = true;
    Phase = kLeaving;
}

void CustomizationScript::Shape() {
    using Self = CustomizationScript;
    // Selected counts from 1 and picks a row here, so the order must match the rows on the screen.
    // Each value is held by reference, which lets Adjust change Data itself.
    const std::pair<RangeInt&, void (Self::*)()> rows[] = {
        {Data->SkinColor, &Self::UpdateSkin},  {Data->Hairstyle, &Self::UpdateHairStyle},
        {Data->HairColor, &Self::UpdateColor}, {Data->EyeColor, &Self::UpdateEyes},
        {Data->Eyewear, &Self::UpdateEyewear}, {Data->FacialHair, &Self::UpdateFacialHair}};
    MoveHighlight(*Highlight, std::size(rows));
    const auto& [value, apply] = rows[Selected - 1];
    if (Adjust(value)) (this->*apply)();
    if (Input::Pressed(Button::A)) Phase = kShapingFading;
}

void CustomizationScript::Dress() {
    MoveHighlight(*UniformHighlight, 2);
    if (Selected == 1 && Adjust(Data->MaleUniform)) UpdateMaleUniform();
    if (Selected == 2 && Adjust(Data->FemaleUniform)) UpdateFemaleUniform();
    if (Input::Pressed(Button::A)) Phase = kDressingFading;
}

// Takes no answer until the panel is fully in. A refusal puts the highlight back on the first row,
// at 650 - 150 * 1 = 500, to agree with Selected.
void CustomizationScript::Confirm(Stage accepted, Stage refused, Node& highlight) {
    if (!FadeIn(*FinishPanel)) return;
    if (Chose(Button::A)) {
        Phase = accepted;
    } else if (Chose(Button::B)) {
        Selected = 1;
        highlight.SetLocalY(500);
        Phase = refused;
    }
}

void CustomizationScript::MoveHighlight(Node& highlight, int rows) {
    InputManager->StepVertical(Selected, 1, rows);
    highlight.SetLocalY(650 - 150 * Selected);
}

bool CustomizationScript::Adjust(RangeInt& value) {
    if (!InputManager->TappedRight && !InputManager->TappedLeft) return false;
    // Right wins when both were tapped.
    value.Value = InputManager->TappedRight ? value.Next() : value.Previous();
    return true;
}

void CustomizationScript::MoveCamera() {
    // Phases are compared by their place in Stage. The question and the departure leave the camera
    // where it is; kBackToShaping is named because its high value would otherwise count as a later
    // phase and bring up the view of the pair.
    if (Phase < kShaping || Phase == kBackToShaping) return;
    if (Phase < kLooksConfirmed) {
        // The skin row shows the whole figure, and the rows below it move in on the face.
        return GetNode().EasePosition(Phase == kShaping && Selected != 1 ? kFaceSpot : kWholeFigureSpot);
    }
    GetNode().EasePosition(kPairSpot);
    GetNode().EaseRotation(Euler(15, 0, 0));
    Zelvire->EasePosition({1, -1, 3.5f});
}

void CustomizationScript::UpdateFade() {
    // Until FadeOut is set, the same call clears the opening white.
    const bool covered = WhitePanel->FadeTo(FadeOut ? 1 : 0);
    if (!FadeOut) return;
    MyAudio->Volume = 1 - WhitePanel->Alpha();
    if (!covered) return;
    StoreResult();
    Scenes::Load("IntroScene");
}

void CustomizationScript::UpdateApology() {
    if (!TimerPassed(Timer, 1)) return ApologyWindow->EaseLocalX(0);
    // It lingers, and then gathers speed.
    const float leaving = Timer - 1;
    // The speed grows with the fourth power of the time: 0.75 seconds after the wait it is 3000 /
    // 16 = 187.5 units a second, and at 1.5 seconds it is 3000.
    ApologyWindow->SetLocalX(ApologyWindow->LocalPosition().x -
                             kApologyLeavingSpeed * std::pow(leaving / 1.5f, 4.0f) * Time::Delta());
    if (ApologyWindow->LocalPosition().x >= -kApologyAwayX) return;
    // Back on the side it came from, with its timer cleared, the window can be called up again by
    // B.
    ApologyWindow->SetLocalX(kApologyAwayX);
    Apologize = false;
    Timer = 0;
}

}  // namespace zv
