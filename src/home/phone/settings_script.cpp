/*
 * Lets the player walk through the graphics options and change them with left and right. Update
 * passes a tap to Change, which writes the option and has QualityManager apply it, and UpdateText
 * then shows the result. The text must come last, because a stepped value may be out of range
 * until QualityManager has wrapped it. Leaving goes through the pause screen, which shows its grid
 * again.
 */
#include "home/phone/settings_script.h"

#include "engine/render/image_effects.h"
#include "engine/render/screen.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/phone/pause_screen_script.h"
#include "home/phone/quality_manager_script.h"
#include "player/input/input_manager_script.h"
#include "state/globals/option_globals.h"

namespace zv {
namespace {

const char* OnOff(bool on) {
    return on ? "On" : "Off";
}

void Toggle(const auto& option) {
    option = !option;
}

}  // namespace

void SettingsScript::UpdateText() {
    // The labels are found by option number, which starts at 1, so place 0 of the list goes
    // unused.
    const auto show = [&](Option option, std::string text) { ValueLabels[option]->Text = std::move(text); };
    const int particles = OptionGlobals::ParticleCount, low_detail = OptionGlobals::LowDetailStudents;
    // The rate is asked for in its wrapped form, so the label names a real entry even if the
    // stored index is out of range.
    const int frame_rate = QualityManagerScript::FrameRateCap();
    show(kParticles, particles == 3 ? "High" : particles == 2 ? "Low" : "None");
    show(kOutlines, OnOff(!OptionGlobals::DisableOutlines));
    // The sample count comes from the screen itself; the other rows read stored options.
    show(kAliasing, fmt::format("{}x", Screen::AntiAliasing()));
    show(kPostAliasing, OnOff(!OptionGlobals::DisablePostAliasing));
    show(kBloom, OnOff(!OptionGlobals::DisableBloom));
    // The option counts in tens of metres, so 3 shows as "30m", the same figure that the quality
    // manager uses as its threshold.
    show(kLowDetail, low_detail == 0 ? "Off" : fmt::format("{}m", low_detail * 10));
    show(kDrawDistance, fmt::format("{}m", OptionGlobals::DrawDistance.Get()));
    show(kFog, OnOff(OptionGlobals::Fog));
    show(kShadows, OnOff(!OptionGlobals::DisableShadows));
    show(kFarAnimations, OnOff(!OptionGlobals::DisableFarAnimations));
    show(kFrameRate, frame_rate == 0 ? "Unlimited" : std::to_string(frame_rate));
}

void SettingsScript::UpdateHighlight() {
    // Rows lie 75 apart, going down: the first puts the highlight at 455 - 75 = 380 and the
    // eleventh at -370.
    Highlight->SetLocalY(455 - 75 * Selected);
}

void SettingsScript::Update() {
    // The B key switches the distance limit, whereas the B button below leaves the page.
    if (Input::Pressed(Key::B)) SwitchDistanceLimit();
    if (InputManager->StepVertical(Selected, 1, SelectionLimit)) UpdateHighlight();
    if (InputManager->TappedRight || InputManager->TappedLeft) {
        // Right wins if both were tapped in the same frame.
        Change(InputManager->TappedRight ? 1 : -1);
        UpdateText();
    }
    // While this row is selected the cap is applied anew each frame, tap or no tap.
    if (Selected == kFrameRate) {
        QualityManager->UpdateFPSIndex();
        UpdateText();
    }
    if (Input::Pressed(Button::B)) {
        // PauseScreenScript::Choose turned the blur off when it opened this page, so it has to
        // come back on before the grid does.
        PauseScreen->ScreenBlur->SetEnabled(true);
        PauseScreen->ReturnFrom(GetNode());
    }
}

// Steps are stored unchecked: particles at 3 go to 4 for a moment, and UpdateParticles brings them
// back to 1. The on and off options ignore the direction.
void SettingsScript::Change(int step) {
    QualityManagerScript& quality = *QualityManager;
    const int samples = Screen::AntiAliasing();
    switch (Selected) {
        case kParticles:
            OptionGlobals::ParticleCount += step;
            return quality.UpdateParticles();
        case kOutlines:
            Toggle(OptionGlobals::DisableOutlines);
            return quality.UpdateOutlines();
        case kAliasing:
            // A step down halves the samples and a step up doubles them. Doubling 0 would stay at
            // 0, so the first step up is lifted to 2.
            return Screen::SetAntiAliasing(step < 0 ? samples / 2 : std::max(2 * samples, 2));
        case kPostAliasing:
            Toggle(OptionGlobals::DisablePostAliasing);
            return quality.UpdatePostAliasing();
        case kBloom:
            Toggle(OptionGlobals::DisableBloom);
            return quality.UpdateBloom();
        case kLowDetail:
            // The sign is turned round, so right shortens the distance at which low detail starts:
            // 30 metres becomes 20.
            OptionGlobals::LowDetailStudents += -step;
            return quality.UpdateLowDetailStudents();
        case kDrawDistance:
            OptionGlobals::DrawDistance += 10 * step;
            return quality.UpdateDrawDistance();
        case kFog:
            Toggle(OptionGlobals::Fog);
            return quality.UpdateFog();
        case kShadows:
            Toggle(OptionGlobals::DisableShadows);
            return quality.UpdateShadows();
        case kFarAnimations:
            Toggle(OptionGlobals::DisableFarAnimations);
            return quality.UpdateAnims();
        case kFrameRate:
            OptionGlobals::FPSIndex += step;
            return quality.UpdateFPSIndex();
    }
}

void SettingsScript::SwitchDistanceLimit() {
    // The town's active state serves as the record of which limit is in force, so the new limit is
    // the opposite of what it shows.
    const bool far = !Background->IsActive();
    const int limit = far ? QualityManagerScript::kLongDistance : QualityManagerScript::kShortDistance;
    // The limit has to be stored before UpdateDrawDistance runs, since 500 would be wrapped
    // against the old 350. The distance itself jumps to the new limit, whatever was chosen before.
    OptionGlobals::DrawDistanceLimit = limit;
    OptionGlobals::DrawDistance = limit;
    Background->SetActive(far);
    CloudSystem->SetLocalScale(far ? kFarClouds : kNearClouds);
    QualityManager->UpdateDrawDistance();
    UpdateText();
}

}  // namespace zv
