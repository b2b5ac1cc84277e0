/*
 * Runs the screens that come before the title: a content warning, a welcome that waits for a key,
 * and a row of slides. Each paces its steps by the alpha of a Darkness sprite that covers the
 * picture. The warning and the welcome both lead on to SponsorScene, and the last slide leads to
 * TitleScene.
 */
#include "home/road/start_screens.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "state/globals/application_globals.h"
#include "state/globals/globals.h"

namespace zv {
namespace {

constexpr float kWelcomeWait = 5;
constexpr float kFlashRate = 10;
constexpr float kSlidePace = 4.0f / 3;
constexpr float kSlideEnd = 6;

}  // namespace

void WarningScript::Start() {
    WarningLabel->GetNode().SetActive(false);
    Label->Text.clear();
    Darkness->SetAlpha(1);
}

void WarningScript::Update() {
    AudioSource& sound = *GetNode().Get<AudioSource>();
    if (FadeOut) {
        Approach(sound.Volume, 0);
        if (Darkness->FadeTo(1)) Scenes::Load("SponsorScene");
    } else if (Darkness->FadeTo(0)) {
        // True in the first clear frame alone, so the heading and the sound start once.
        if (Timer == 0) {
            WarningLabel->GetNode().SetActive(true);
            sound.Play();
        }
        Timer += Time::Delta();
        // Triggers count from when the screen has cleared. They should ascend, as a later one
        // waits for those before it, and each needs its entry in Text.
        if (ID < Triggers.Size() && Timer > Triggers[ID]) Label->Text = Text[ID++];
    }
    if (Input::AnyHeld()) FadeOut = true;
}

void WelcomeScript::Start() {
    BeginLabel->SetAlpha(0);
    // Alpha falls by 1 a second, so 2 holds the screen black for a second before it clears.
    Darkness->SetAlpha(2);
    Input::SetCursorLocked(true);
    if (ApplicationGlobals::VersionNumber != VersionNumber) {
        Globals::DeleteAll();
        // Stored after the wipe, so that the next start finds it and keeps the saved game.
        ApplicationGlobals::VersionNumber = VersionNumber;
    }
}

void WelcomeScript::Update() {
    if (Input::Pressed(Key::S)) Scenes::Load("SchoolScene");
    if (Input::Pressed(Key::Y) && Scenes::Exists("ZelvaniaScene")) Scenes::Load("ZelvaniaScene");

    if (Continue) {
        Music->Volume -= Time::Delta();
        Darkness->AddAlpha(Time::Delta());
        if (Darkness->Alpha() >= 1) Scenes::Load("SponsorScene");
    } else {
        Darkness->AddAlpha(-Time::Delta());
        if (Darkness->Alpha() <= 0) AwaitKey();
    }
    Flash();
}

void WelcomeScript::AwaitKey() {
    // The press that cuts the wait short can't also continue, because BeginLabel first needs a
    // second to reach full alpha.
    if (Input::AnyPressed()) Timer = kWelcomeWait;
    if (!TimerPassed(Timer, kWelcomeWait)) return;
    BeginLabel->AddAlpha(Time::Delta());
    if (BeginLabel->Alpha() >= 1 && Input::AnyPressed() && (WelcomePanel->IsActive() || WarningPanel->IsActive())) {
        Darkness->Tint = kWhite.WithAlpha(0);
        Continue = true;
    }
}

void WelcomeScript::Flash() {
    float& red = FlashingLabel->Tint.r;
    red += (FlashRed ? -kFlashRate : kFlashRate) * Time::Delta();
    // Turns round past either end: red falls until it is below 0, then rises until it is above 1.
    // At a rate of 10 each way takes about a tenth of a second.
    FlashRed = FlashRed ? red >= 0 : red > 1;
}

void SponsorScript::Start() {
    ShowSlide();
    Darkness->SetAlpha(1);
    GetNode().Get<AudioSource>()->Play();
}

void SponsorScript::Update() {
    Timer += kSlidePace * Time::Delta();
    if (Timer < kSlideEnd) {
        // A press skips the slide only once it is fully lit.
        if (Darkness->FadeTo(0, kSlidePace) && Input::AnyPressed()) Timer = kSlideEnd;
    } else if (Darkness->FadeTo(1, kSlidePace)) {
        ++ID;
        ShowSlide();
        if (ID >= Set.Size()) return Scenes::Load("TitleScene");
        Timer = 0;
    }
}

void SponsorScript::ShowSlide() {
    // An ID past the last slide hides them all, which is the state in which the title is loaded.
    for (int slide = 0; slide < Set.Size(); ++slide) Set[slide]->SetActive(slide == ID);
}

}  // namespace zv
