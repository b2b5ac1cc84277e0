/*
 * Plays the prologue against the narration's own clock, after a wait of one second. Each frame
 * updates the skip gauge, shows the next due line and sets the picture for the current time, until
 * the narration passes 156 seconds or a skip has faded out. Two smaller scripts count down the
 * chapters and bend the figure's joints.
 */
#include "home/road/intro_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/road/love_sick.h"
#include "state/globals/game_globals.h"

namespace zv {
namespace {

constexpr float kSkipHintSeconds = 15;
constexpr float kSkipHintFade = 10;

// Seconds of the narration.
constexpr float kPictureAt = 39.75f;
constexpr float kPictureFadesAt = 73;
constexpr float kRedAt = 105.5f;
constexpr float kBlackAt = 134;
constexpr float kLogoAt = 147;
constexpr float kLogoGoneAt = 152;
constexpr float kEndAt = 156;

void ShowGrowing(Picture& logo, float growth) {
    logo.GetNode().SetLocalScale(logo.GetNode().LocalScale() + growth * Time::Delta());
    logo.SetAlpha(1);
}

}  // namespace

void IntroScript::Start() {
    const bool love_sick = GameGlobals::LoveSick;
    if (love_sick) {
        BlackenBackground(GetScene());
        TurnWidgetsRed(GetScene());
        FadeOutDarkness->Tint = kTransparent;
    }
    LoveSickLogo->SetEnabled(love_sick);
    Logo->SetEnabled(!love_sick);
    Circle->SetFill(0);
    Darkness->Tint = kBlack;
    Label->Text.clear();
    SkipTimer = kSkipHintSeconds;
}

void IntroScript::Update() {
    UpdateSkipGauge();
    if (TimerPassed(Timer, 1) && !Narrating) {
        Narration->Play();
        Narrating = true;
    }
    // ID steps through Cue, Voices and Lines together, so the three must match in length. At most
    // one line is shown per frame.
    if (ID < Cue.Size() && Narration->Time() > Cue[ID]) {
        if (Voices[ID]) Narration->PlayOneShot(Voices[ID]);
        Label->Text = Lines[ID++];
    }
    if (FadeOut) {
        if (FadeOutDarkness->FadeTo(1)) Scenes::Load("PhoneScene");
        // The gauge drains once X is let go, so a skip under way keeps refilling it.
        Circle->SetFill(1);
        Narration->Volume = 1 - FadeOutDarkness->Alpha();
    }
    UpdatePicture(Narration->Time());
}

void IntroScript::UpdateSkipGauge() {
    const bool held = Input::Held(Button::X);
    Circle->SetFill(Circle->Fill() + (held ? Time::Delta() : -Time::Delta()));
    SkipTimer = held ? kSkipHintSeconds : SkipTimer - Time::Delta();
    // From 15 seconds the hint stays full for 5 and then fades over 10; with 5 left its alpha is
    // 0.5.
    SkipPanel->SetAlpha(held ? 1 : SkipTimer / kSkipHintFade);
    // The exact comparison relies on the fill stopping at 1, which takes a second of holding from
    // empty.
    if (Circle->Fill() == 1) FadeOut = true;
}

void IntroScript::UpdatePicture(float time) {
    if (time > kEndAt) Scenes::Load("PhoneScene");
    // The latest time is tested first, so each branch covers just its own stretch.
    if (time > kLogoGoneAt) {
        Logo->SetAlpha(0);
        LoveSickLogo->SetAlpha(0);
    } else if (time > kLogoAt) {
        // Both logos grow, but Start has enabled only one.
        ShowGrowing(*Logo, 0.1f);
        ShowGrowing(*LoveSickLogo, 0.05f);
    } else if (time > kBlackAt) {
        Darkness->Tint = kBlack;
    } else if (time > kRedAt) {
        Darkness->Tint = kRed;
    } else if (time > kPictureFadesAt) {
        Darkness->FadeTo(1);
    } else if (time > kPictureAt) {
        Darkness->FadeTo(0, 0.5f);
    }
}

void IntroCircleScript::Update() {
    Timer += Time::Delta();
    if (ID < StartTime.Size() && Timer > StartTime[ID]) {
        CurrentTime = LastTime = Duration[ID];
        Label->Text = Text[ID++];
    }
    if (CurrentTime > 0) CurrentTime -= Time::Delta();
    if (Timer > 1) {
        // LastTime is 0 before the first chapter and must not be divided by. Later, 15 seconds
        // left of 20 give 0.75.
        Sprite->SetFill(LastTime == 0 ? 0 : CurrentTime / LastTime);
        if (Sprite->Fill() == 0) Label->Text.clear();
    }
    if (Input::Pressed(Key::Space)) {
        constexpr float kJump = 5;
        // The countdown and the clock jump together, so the next chapter also comes 5 seconds
        // sooner.
        CurrentTime -= kJump;
        Timer += kJump;
    }
}

void IntroZelvireScript::LateUpdate() {
    // X is added to the angle the bone already has, so the pose must be set anew each frame or the
    // bend would build up.
    for (const auto& bone : Trunk) bone->SetLocalPitch(bone->LocalEulerAngles().x + X);
    for (const auto& bone : Legs) bone->SetLocalPitch(bone->LocalEulerAngles().x - X);
}

}  // namespace zv
