/*
 * Drives the phone that slides in as the pause screen, at home and at school. Show chooses between
 * UpdateOpen, which slows time at school and runs the open pages, and UpdateClosed, which slides
 * the phone out, restores time and waits for Start. Both ways of opening end in Raise, and
 * ExitPhone hands control back. JumpToQuit goes straight to the quit question, and BypassPhone
 * records that there is no phone to return to.
 */
#include "home/phone/pause_screen_script.h"

#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "state/globals/mission_mode_globals.h"

#include "crime/police/police_script.h"
#include "engine/audio/audio_source.h"
#include "engine/render/image_effects.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/house/home_camera_script.h"
#include "home/house/home_zelvire_script.h"
#include "player/camera/orbit_camera.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_bar_script.h"
#include "school/time/clock_script.h"
#include "social/schemes/schemes_script.h"
#include "state/globals/mission_mode_globals.h"
#include "state/globals/student_globals.h"

namespace zv {
namespace {

/// The quit question is fixed high above the phone, and comes into view as that sinks.
const Vec3 kSunk{0, -1200, 0};

bool CameraIsBusy(const ZelvireScript& zelvire) {
    return Facet<ZelvireActions>(zelvire).Talking || Facet<ZelvireActions>(zelvire).Dismembering;
}

}  // namespace

void PauseScreenScript::Start() {
    StudentGlobals::SetStudentPhotographed(0, true);
    StudentGlobals::SetStudentPhotographed(1, true);
    GetNode().SetLocalPosition({kAwayX, 0, 0}).SetLocalScale(kUprightScale).SetLocalRoll(0);
    for (const auto& page : Pages) page->SetActive(false);
    LoadingScreen->SetActive(false);
    MainMenu->SetActive(true);
    if (Home) {
        MissionModeIcons->SetActive(false);
        Icon(PhonePage::Favors).SetAlpha(0.5f);
        Icon(PhonePage::Settings).SetAlpha(0.5f);
    } else {
        Facet<ZelvireSchool>(Zelvire).Inventory->Schemes->UpdateInstructions();
    }
    if (MissionModeGlobals::MissionMode) Icon(PhonePage::Music).SetAlpha(1);
    UpdateSelection();
    CorrectingTime = false;
}

void PauseScreenScript::Update() {
    if (!Home && Police->FadeOut) return;
    Show ? UpdateOpen() : UpdateClosed();
}

// Eases on unscaled time, because UpdateOpen brings the time scale towards 0 and the phone must
// still move.
void PauseScreenScript::Glide(const Vec3& position, float scale, float roll) {
    Node& phone = GetNode();
    phone.SetLocalPosition(EasedUnscaled(phone.LocalPosition(), position));
    phone.SetLocalScale(EasedUnscaled(phone.LocalScale(), Vec3(scale)));
    phone.SetLocalRoll(EasedUnscaled(phone.LocalEulerAngles().z, roll));
}

void PauseScreenScript::UpdateOpen() {
    // Done once for each opening, as ExitPhone clears EggsChecked.
    if (!EggsChecked) ShowSignal();
    if (!Home) {
        Time::SetScale(EasedUnscaled(Time::Scale(), 0));
        Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(false);
    }
    if (Quitting) {
        Glide(kSunk, 1, 0);
    } else if (Sideways) {
        Glide({0, 14, 0}, kSidewaysScale, 90);
    } else {
        Glide({0, 50, 0}, kUprightScale, 0);
    }

    if (MainMenu->IsActive() && !Quitting) UpdateGrid();
    // While PressedA is set, the time page and the quit question are skipped. It clears after
    // them, on release, so a press that set it can't also confirm quitting.
    if (!PressedA) {
        if (PassTime) UpdatePassTime();
        if (Quitting) UpdateQuitting();
    }
    if (Input::Released(Button::A)) PressedA = false;
}

// The nearest egg decides, with one bar less for each full 5 metres: at 12 m, 5 - 2 = 3 bars. From
// 25 m on, or with no egg left, the count stays at 0.
void PauseScreenScript::ShowSignal() {
    constexpr float kMetresPerBar = 5;
    constexpr int kMostBars = 5;
    int bars = 0;
    for (const auto& egg : Eggs) {
        if (egg)
            bars = std::max(
                bars, kMostBars -
                          static_cast<int>(egg->DistanceTo(Facet<ZelvireMethods>(Zelvire).Position()) / kMetresPerBar));
    }
    Wifi->SetSpriteName(fmt::format("{}Bars", bars));
    EggsChecked = true;
}

void PauseScreenScript::UpdateQuitting() {
    if (Input::Pressed(Button::A)) Scenes::Load("TitleScene");
    if (!Input::Pressed(Button::B)) return;
    ShowGridPrompts();
    Quitting = false;
    // After JumpToQuit the phone was never up, so it is put away at once and closed instead of
    // rising to the grid.
    if (BypassPhone) {
        GetNode().SetLocalPosition({kAwayX, 0, 0});
        ExitPhone();
    }
}

void PauseScreenScript::UpdateClosed() {
    if (Panel->IsEnabled()) {
        Glide({kAwayX, 50, 0}, kUprightScale, 0);
        // Easing may come near kAwayX without landing on it, so the panel goes off within 1 of it.
        // Until then it stays on to show the phone leaving.
        if (GetNode().LocalPosition().x > kAwayX - 1) Panel->SetEnabled(false);
    }
    if (CorrectingTime) CorrectTime();
    if (Input::Pressed(Button::Start)) Home ? OpenAtHome() : OpenAtSchool();
}

// Eases time up a step each frame and jumps to 1 once 0.9 is reached. The max leaves a faster
// scale, such as 2, as it is.
void PauseScreenScript::CorrectTime() {
    constexpr float kNearlyNormal = 0.9f;
    if (Time::Scale() < kNearlyNormal) Time::SetScale(EasedUnscaled(Time::Scale(), 1));
    if (Time::Scale() < kNearlyNormal) return;
    Time::SetScale(std::max(Time::Scale(), 1.0f));
    CorrectingTime = false;
}

void PauseScreenScript::Raise() {
    ShowGridPrompts();
    Panel->SetEnabled(true);
    Sideways = false;
    Show = true;
    PlaySound("ui_open");
}

void PauseScreenScript::OpenAtHome() {
    if (!HomeCamera->IsFree()) return;
    HomeZelvire->CanMove = false;
    Icon(PhonePage::PassTime).SetAlpha(0.5f);
    Raise();
}

void PauseScreenScript::OpenAtSchool() {
    ZelvireScript& her = *Zelvire;
    if (Facet<ZelvireActions>(her).TimeSkipping || Facet<ZelvireActions>(her).Talking ||
        Facet<ZelvireState>(her).Noticed || Facet<ZelvireState>(her).InClass || Facet<ZelvireActions>(her).Struggling)
        return;
    // A scale of exactly 0 refuses too, so the phone doesn't open while time is fully stopped.
    if (Facet<ZelvireState>(her).Won || Facet<ZelvireActions>(her).Dismembering ||
        Facet<ZelvireActions>(her).Attacked || !Facet<ZelvireActions>(her).CanMove || Time::Scale() == 0)
        return;

    Facet<ZelvireMethods>(her).StopAiming();
    PromptParent->SetLocalScale(0);
    Facet<ZelvireScreen>(her).Obscurance->SetEnabled(false);
    Facet<ZelvireState>(her).ZelvireVision = Facet<ZelvireState>(her).Mopping = false;
    Facet<ZelvireMotion>(her).ZelvireTimer = 0;
    ScreenBlur->SetEnabled(true);
    Raise();

    const bool body_about = Police->CorpsesInView() >= 1 && !Police->SuicideScene && !Police->PoisonScene;
    // Written either way, so dimming from an earlier opening doesn't linger. A corpse in view dims
    // the icon unless one of the two scene flags is set; dragging dims it regardless.
    Icon(PhonePage::PassTime).SetAlpha(Facet<ZelvireState>(her).Dragging || body_about ? 0.5f : 1);
}

// Time isn't restored here: CorrectingTime leaves that to UpdateClosed, over several frames if
// need be. The panel also stays on, so that the phone can be seen sliding away.
void PauseScreenScript::ExitPhone() {
    if (Home) {
        HomeZelvire->CanMove = true;
    } else {
        PromptParent->SetLocalScale(1);
        ScreenBlur->SetEnabled(false);
        CorrectingTime = true;
        // While she talks or dismembers, the orbit camera is left as it is, not switched back on
        // over that action.
        if (!CameraIsBusy(*Zelvire)) Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(true);
        if (Facet<ZelvireActions>(Zelvire).Laughing) Facet<ZelvireRig>(Zelvire).MyAudio->Volume = 1;
    }
    PromptBar->Close();
    BypassPhone = EggsChecked = PressedA = Show = false;
}

// Puts the phone straight at kSunk, where UpdateOpen would glide it while Quitting is set, so the
// question is in view without a slide. It needs the school's Police, Clock and Zelvire.
void PauseScreenScript::JumpToQuit() {
    if (Police->FadeOut || Clock->TimeSkip || Facet<ZelvireState>(Zelvire).Noticed) return;
    GetNode().SetLocalPosition(kSunk);
    Facet<ZelvireState>(Zelvire).ZelvireVision = false;
    if (!CameraIsBusy(*Zelvire)) {
        Facet<ZelvireScreen>(Zelvire).OrbitCamera->SetEnabled(false);
        Facet<ZelvireMethods>(Zelvire).StopAiming();
    }
    ScreenBlur->SetEnabled(true);
    Panel->SetEnabled(true);
    BypassPhone = Quitting = Show = true;
}

}  // namespace zv
