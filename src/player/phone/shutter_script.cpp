// Taking a photograph, and what she does with it.

#include "player/phone/shutter_script.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/screen.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/phone/pause_screen_script.h"
#include "home/profiles/student_daro_script.h"
#include "player/camera/camera_effects_script.h"
#include "player/items/inventory_script.h"
#include "player/phone/photographs.h"
#include "player/powers/jokes.h"
#include "player/prompts/prompt_bar_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_handset.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/lockers/tall_locker_script.h"
#include "school/manager/student_manager_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_identity.h"
#include "school/student/student_methods.h"
#include "social/schemes/rival_phone_script.h"
#include "social/schemes/scheme_stage.h"
#include "social/schemes/schemes_script.h"
#include "social/tasks/task_manager_script.h"
#include "state/globals/mission_mode_globals.h"
#include "state/globals/option_globals.h"
#include "state/globals/player_globals.h"
#include "state/globals/scheme_globals.h"
#include "state/globals/student_globals.h"
#include "state/globals/task_globals.h"

namespace zv {
namespace {

// The sprites run from 1, open, to 8, shut.
constexpr int kOpenFrame = 1, kShutFrame = 8;
constexpr float kFramesPerSecond = 40;
constexpr float kBarGoneY = -627;
constexpr int kSnoopedStage = 3;

}  // namespace

void ShutterScript::Start() {
    MissionMode = MissionModeGlobals::MissionMode;
    ErrorWindow->SetLocalScale(0);
    CameraButtons->SetActive(false);
    PhotoIcons->SetActive(false);
    Sprite->SetAlpha(0);
}

void ShutterScript::Update() {
    // The blades come first, so a shutter in motion finishes even if she stops aiming. Aim is
    // watched only while no picture is being taken.
    if (Snapping) {
        UpdateBlades();
    } else if (!Facet<ZelvireState>(Zelvire).Aiming) {
        Timer = 0;
    } else {
        WatchAim();
    }
    CameraButtons->SetActive(Facet<ZelvireState>(Zelvire).Aiming);
    // The hand camera draws her hands then.
    if (std::exchange(was_aiming_, Facet<ZelvireState>(Zelvire).Aiming) != Facet<ZelvireState>(Zelvire).Aiming) {
        Facet<ZelvireScreen>(Zelvire).MainCamera->ShowLayer(kProtagonistLayer, !Facet<ZelvireState>(Zelvire).Aiming);
    }
    // This stands before UpdateReview, which is where Save sets TookPhoto. The capture is
    // therefore checked on the next update, after a frame with the UI camera off.
    if (TookPhoto) FinishSaving();
    UpdateReview();
}

void ShutterScript::Snap() {
    ErrorWindow->SetLocalScale(0);
    Facet<ZelvireHandset>(Zelvire).HandCamera->SetActive(false);
    Sprite->SetAlpha(1);
    // Snapping lasts through both closing and opening, and Close tells the direction. UpdateBlades
    // does the rest from the next update on.
    Snapping = Close = true;
    Frame = 0;
    PlaySound("shutter");
}

void ShutterScript::UpdateBlades() {
    // Whole steps are taken and the fraction is kept: 0.0625 s at 40 frames per second is 2.5, so
    // two steps now and 0.5 carried over. Unscaled time is needed because BeginReview stops the
    // clock while the blades still have to open.
    for (currentPercent += kFramesPerSecond * Time::UnscaledDelta(); currentPercent >= 1; --currentPercent) {
        Frame = Close ? std::min(Frame + 1, kShutFrame) : std::max(Frame - 1, kOpenFrame);
    }
    // Frame is 0 right after Snap, until the first step, and has no sprite of its own in the
    // range.
    Sprite->SetSpriteName(fmt::format("Shutter{}", std::max(Frame, kOpenFrame)));
    // BeginReview clears Close, so it runs once for each picture and the blades then open over the
    // review.
    if (Close && Frame == kShutFrame) {
        BeginReview();
    } else if (!Close && Frame == kOpenFrame) {
        Sprite->SetAlpha(0);
        Snapping = false;
    }
}

// Switches between play and review as a whole. PhotoIcons goes the opposite way to the rest, and
// UpdateReview takes it as the sign that a review is on.
void ShutterScript::ShowPlayScreen(bool shown) {
    SmartphoneCamera->Target = shown ? SmartphoneScreen : nullptr;
    Facet<ZelvireScreen>(Zelvire).MainCamera->SetEnabled(shown);
    Facet<ZelvireScreen>(Zelvire).HeartCamera->GetNode().SetActive(shown);
    Facet<ZelvireScreen>(Zelvire).HUD->SetEnabled(shown);
    Facet<ZelvireScreen>(Zelvire).DetectionPanel->SetEnabled(shown);
    PauseScreen->PromptParent->SetLocalScale(shown ? 1 : 0);
    PhotoIcons->SetActive(!shown);
}

void ShutterScript::BeginReview() {
    // The ghost is switched on before CheckPhoto, and ResumeGameplay switches it off again.
    if (StudentManager->GhostChan) {
        StudentManager->GhostChan->GetNode().SetActive(true);
        StudentManager->GhostChan->Look();
    }
    CheckPhoto();
    ShowPlayScreen(false);
    Facet<ZelvireHandset>(Zelvire).PhonePromptBar->Show = false;
    Close = false;
    PromptBar->Open({.A = "Save", .B = "Delete", .X = Facet<ZelvireState>(Zelvire).RivalPhone ? "" : "Send"});
    // The game stands still during the review, and ResumeGameplay has to set the scale back to 1.
    Time::SetScale(0);
}

void ShutterScript::UpdateReview() {
    // The error comes before the test of PhotoIcons, which Save has already hidden by then.
    // Otherwise A could not close the window.
    if (DisplayError) {
        ErrorWindow->SetLocalScale(EasedUnscaled(ErrorWindow->LocalScale(), kOne));
        if (Input::Pressed(Button::A)) ResumeGameplay();
        return;
    }
    if (!PhotoIcons->IsActiveSelf() || Snapping) return;
    // B is tested before the message page, so it leaves the review from there too, while A and X
    // are ignored as long as that page is open.
    if (Input::Pressed(Button::B)) {
        PlaySound("ui_back");
        return ResumeGameplay();
    }
    if (TextMessages->IsActiveSelf()) return;
    if (Input::Pressed(Button::A)) {
        Save();
    } else if (Input::Pressed(Button::X) && !Facet<ZelvireState>(Zelvire).RivalPhone) {
        Send();
    }
}

void ShutterScript::Save() {
    // On the rival's phone nothing is written to a slot. Only a shot that shows the diary counts,
    // and it moves the scheme on; with any other, A does nothing.
    if (Facet<ZelvireState>(Zelvire).RivalPhone) {
        if (DiaryX->IsActiveSelf()) return;
        StudentManager->CommunalLocker->RivalPhone->SnoopPhotos = true;
        SetSchemeStage(*Facet<ZelvireSchool>(Zelvire).Inventory->Schemes, kSnoopScheme, kSnoopedStage);
        return ResumeGameplay();
    }

    PromptBar->GetNode().SetLocalY(kBarGoneY);
    PromptBar->Close();
    PhotoIcons->SetActive(false);
    // Finds the first free slot: with 1 and 2 taken it stops at 3. With all 25 taken it ends at
    // 26, which is the sign for the error window.
    for (Slot = 1; Slot <= kPhotoSlots && PlayerGlobals::GetPhoto(Slot);) ++Slot;
    if (Slot > kPhotoSlots) {
        DisplayError = true;
        return PlaySound("ui_refuse");
    }
    // Keeps the review's interface out of the picture until FinishSaving turns the camera on
    // again.
    UICamera->SetEnabled(false);
    Screen::Capture(PhotoPath(Slot));
    TookPhoto = true;
}

void ShutterScript::FinishSaving() {
    UICamera->SetEnabled(true);
    const bool saved = Screen::WasCaptured(PhotoPath(Slot));
    // If the capture failed, the slot stays unmarked and can be used by the next picture. Play
    // resumes in both cases.
    if (saved) {
        PlayerGlobals::SetPhoto(Slot, true);
        if (!RavozaX->IsActiveSelf()) PlayerGlobals::SetRavozaPhoto(Slot, true);
        if (KittenShot) {
            TaskGlobals::SetKittenPhoto(Slot, true);
            TaskManager->UpdateTaskStatus();
        }
    }
    PlaySound(saved ? "ui_accept" : "ui_refuse");
    ResumeGameplay();
}

void ShutterScript::Send() {
    // A recognised face opens the student's profile, and anything else opens the messages with the
    // broker's reply. Student must be set whenever DaroX is inactive, as the code below uses it
    // unchecked.
    const bool face = !DaroX->IsActiveSelf();
    PauseScreen->OpenPage(face ? StudentDaro->GetNode() : *TextMessages, face);
    PauseScreen->Panel->SetEnabled(true);
    PauseScreen->Show = true;
    PromptBar->Write({.B = "Exit", .Y = face ? "Interests" : ""});
    PlaySound("ui_message");
    if (!face) return SpawnMessage();

    StudentGlobals::SetStudentPhotographed(Facet<StudentIdentity>(Student).StudentID, true);
    Facet<StudentMethods>(Student).ShowOutlines(true);
    StudentDaro->Topics->SetActive(false);
    StudentDaro->UpdateDaro(Facet<StudentIdentity>(Student).StudentID);
}

// The common way out after saving, deleting or an error. It undoes both BeginReview and Send, so
// whatever those two switch on or off must be restored here.
void ShutterScript::ResumeGameplay() {
    ShowPlayScreen(true);
    ErrorWindow->SetLocalScale(0);
    if (StudentManager->GhostChan) StudentManager->GhostChan->GetNode().SetActive(false);
    TextMessages->SetActive(false);
    StudentDaro->GetNode().SetActive(false);
    if (NewMessage) NewMessage->Destroy();
    PauseScreen->MainMenu->SetActive(true);
    PauseScreen->CorrectingTime = true;
    PauseScreen->Show = false;
    PromptBar->Close();
    // If TookPhoto stayed set, FinishSaving would run again on every update.
    DisplayError = TookPhoto = false;

    // Snap switched the hand camera off; it comes back only if she is still aiming.
    Facet<ZelvireHandset>(Zelvire).HandCamera->SetActive(Facet<ZelvireState>(Zelvire).Aiming);
    Facet<ZelvireScreen>(Zelvire).Blur->SetEnabled(Facet<ZelvireState>(Zelvire).Aiming);
    Facet<ZelvireActions>(Zelvire).CanMove = true;
    Time::SetScale(1);
    if (Facet<ZelvireScreen>(Zelvire).CameraEffects->OneCamera) return;
    Facet<ZelvireScreen>(Zelvire).MainCamera->Clear = ClearMode::Skybox;
    // A draw distance of 0 or less leaves the camera's far clip as it is.
    if (OptionGlobals::DrawDistance > 0)
        Facet<ZelvireScreen>(Zelvire).MainCamera->FarClip = static_cast<float>(OptionGlobals::DrawDistance);
}

}  // namespace zv
