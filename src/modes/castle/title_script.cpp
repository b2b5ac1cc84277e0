/*
 * Runs the title as a chain of states, with Update choosing one per frame by early return:
 * developer keys, fade-out, fade-in, then easter egg, prologue, jingle, panel or menu.
 * ZelvaniaGlobals::DraculaDefeated chooses between menu and prologue, and as a global it outlives
 * the scene reload that the developer keys trigger. The music source doubles as state, because the
 * clip it is playing tells the jingle from the menu. Both routes end by setting FadeOut, and
 * UpdateFadeOut then loads the next scene.
 */
#include "modes/castle/title_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/input/input_manager_script.h"
#include "state/globals/task_globals.h"
#include "state/globals/zelvania_globals.h"

namespace zv {
namespace {

constexpr int kConsoleTask = 14;
constexpr int kTaskDone = 2;
constexpr int kTaskHandedIn = 3;
constexpr float kVovireAwayX = 1540;
constexpr float kVovirePeekX = 875;
constexpr float kVovireTilt = 45;
constexpr float kVovireRate = 2;
constexpr float kVovireVoiceSeconds = 3;
constexpr float kEggScrollSpeed = 60;
constexpr float kPrologueStartY = -2665;
constexpr float kPrologueEndY = 2500;
// One past kPrologueEndY, so a skipped scroll fails the `<=` test in UpdatePrologue within the
// same frame: 2501 <= 2500 is false.
constexpr float kPrologueSkipY = 2501;
constexpr float kVictoryMusicVolume = 0.5f;
constexpr float kWindowRate = 10;
constexpr float kWindowOpen = 0.9f;
constexpr float kFastScale = 100;

// Compares exactly, so it relies on FadeTo landing on its target and not merely coming close.
bool Finished(const Widget& widget, float alpha) {
    return widget.Alpha() == alpha;
}

}  // namespace

AudioSource& ZelvaniaTitleScript::Music() {
    return *GetNode().Get<AudioSource>();
}

void ZelvaniaTitleScript::Start() {
    Vovire->GetNode().SetLocalPosition({kVovireAwayX, 0, 0}).SetLocalEulerAngles(kZero).SetActive(false);
    if (ZelvaniaGlobals::DraculaDefeated) {
        // A task she has already handed in stays handed in.
        if (TaskGlobals::GetTaskStatus(kConsoleTask) != kTaskHandedIn) {
            TaskGlobals::SetTaskStatus(kConsoleTask, kTaskDone);
        }
        SkipButton->SetActive(true);
        Logo->GetNode().SetActive(false);
    } else {
        SkipButton->SetActive(false);
    }
    Prologue->SetActive(false).SetLocalY(kPrologueStartY);
    // Update takes Time::Delta() off this each frame, so the black needs about one second to
    // clear.
    Darkness->SetAlpha(1);
    Buttons->SetAlpha(0);
    Logo->SetAlpha(0);
}

void ZelvaniaTitleScript::Update() {
    if (ReadDeveloperKeys()) return Scenes::Reload();
    if (FadeOut) return UpdateFadeOut();
    if (Darkness->Alpha() > 0) {
        if (Input::Pressed(Button::A)) Skip();
        if (ErrorWindow->IsActiveSelf()) return;
        Darkness->AddAlpha(-Time::Delta());
    }
    // Tested again because the block above may just have cleared the last of the black, by fading
    // or through Skip; the same frame then goes on to a state.
    if (Darkness->Alpha() > 0) return;

    AudioSource& music = Music();
    // Comes before the DraculaDefeated test because the M key sets both flags: the egg plays until
    // it clears its own flag, and the prologue follows on the next frame.
    if (ZelvaniaGlobals::VovireEasterEgg) {
        UpdateEasterEgg();
    } else if (ZelvaniaGlobals::DraculaDefeated) {
        UpdatePrologue();
    } else if (music.IsPlaying() && music.Clip != BGM) {
        // This alpha also records that the jingle has begun. Once it is above 0, music that has
        // stopped is replaced by BGM and not started over.
        Logo->AddAlpha(Time::Delta());
        if (Input::Pressed(Button::A)) Skip();
    } else if (music.IsPlaying() && FadeButtons) {
        UpdatePanel();
    } else if (music.IsPlaying()) {
        UpdateMenu();
    } else {
        // The jingle plays first because the logo is still clear; then the title music loops.
        if (Logo->Alpha() != 0) {
            music.Clip = BGM;
            music.Loop = true;
        }
        music.Play();
    }
}

bool ZelvaniaTitleScript::ReadDeveloperKeys() {
    // Start switches the logo's node off when DraculaDefeated is set, so M answers on the victory
    // screen and not on the ordinary title.
    if (Input::Pressed(Key::M) && !Logo->GetNode().IsActiveSelf()) {
        ZelvaniaGlobals::DraculaDefeated = true;
        ZelvaniaGlobals::VovireEasterEgg = true;
        return true;
    }
    if (Input::Pressed(Key::End)) {
        ZelvaniaGlobals::DraculaDefeated = true;
        return true;
    }
    if (Input::Pressed(Key::BackQuote)) {
        ZelvaniaGlobals::DraculaDefeated = false;
        return true;
    }
    return false;
}

void ZelvaniaTitleScript::UpdateFadeOut() {
    ErrorWindow->SetLocalScale(Eased(ErrorWindow->LocalScale(), kZero, kWindowRate));
    Darkness->AddAlpha(Time::Delta());
    Music().Volume -= Time::Delta();
    if (Darkness->Alpha() < 1) return;
    // After the victory every exit leads home. Before it, only kStart opens the castle, so kExit,
    // the other entry that sets FadeOut, goes home too.
    Scenes::Load(ZelvaniaGlobals::DraculaDefeated || Selected != kStart ? "HomeScene" : "ZelvaniaScene");
}

void ZelvaniaTitleScript::UpdateEasterEgg() {
    Prologue->Get<AudioSource>()->SetEnabled(false);
    Node& vovire = Vovire->GetNode().SetActive(true);
    // Stays set after the egg, so the prologue that follows covers its 5165 units, from -2665 to
    // 2500, in about 86 seconds.
    ScrollSpeed = kEggScrollSpeed;
    vovire.SetLocalX(Eased(vovire.LocalPosition().x, kVovirePeekX, kVovireRate));
    vovire.SetLocalRoll(Eased(vovire.LocalEulerAngles().z, kVovireTilt, kVovireRate));
    // The playback position of this source is the clock, so the egg ends once 3 seconds of it have
    // been heard.
    if (vovire.Get<AudioSource>()->Time() > kVovireVoiceSeconds) ZelvaniaGlobals::VovireEasterEgg = false;
}

void ZelvaniaTitleScript::UpdatePrologue() {
    AudioSource& music = Music();
    // The node's active flag serves as a latch: Start clears it, and this setup runs on the first
    // prologue frame alone.
    if (!Prologue->IsActiveSelf()) {
        Prologue->SetActive(true);
        music.Volume = kVictoryMusicVolume;
        music.Loop = true;
        music.Clip = BGM;
        music.Play();
    }
    if (Input::Pressed(Button::B)) {
        Prologue->SetLocalY(kPrologueSkipY);
        Prologue->Get<AudioSource>()->Stop();
    }
    if (Prologue->LocalPosition().y <= kPrologueEndY) {
        Prologue->SetLocalY(Prologue->LocalPosition().y + ScrollSpeed * Time::Delta());
        if (Input::Pressed(Key::Equals)) Time::SetScale(kFastScale);
        if (Input::Pressed(Key::Minus)) Time::SetScale(1);
        return;
    }
    // Stopping the music makes this test fail on later frames, so the block runs once per scroll.
    // The time scale is reset here because Equals may have left it at 100.
    if (music.IsPlaying()) {
        Vovire->Texture = SadVovire;
        Time::SetScale(1);
        Vovire->GetNode().Get<AudioSource>()->Stop();
        music.Stop();
    }
    if (ErrorLeave) {
        FadeOut = true;
        return;
    }
    ErrorWindow->SetActive(true);
    ErrorWindow->SetLocalScale(Eased(ErrorWindow->LocalScale(), kOne, kWindowRate));
    // Easing approaches full size gradually, so 0.9 already counts as open and the player need not
    // wait for the last sliver.
    if (ErrorWindow->LocalScale().x > kWindowOpen && Input::AnyPressed()) {
        ErrorWindow->Get<AudioSource>()->PlayOneShot(ExitSound);
        ErrorLeave = true;
    }
}

void ZelvaniaTitleScript::UpdatePanel() {
    Buttons->FadeTo(0);
    if (!Finished(*Buttons, 0)) return;
    // UpdateMenu sets FadeButtons for entries 2 and 3 alone, so anything but kControls is kCredits
    // here, and Selected is a valid index for BackButtons.
    Panel& shown = Selected == kControls ? *Controls : *Credits;
    shown.FadeTo(1);
    if (Finished(shown, 1) && Input::Pressed(Button::B)) {
        SpawnButtonEffect(*BackButtons[Selected]);
        FadeButtons = false;
    }
}

void ZelvaniaTitleScript::UpdateMenu() {
    // Both results are stored before the test so that both panels fade on each frame; calling
    // FadeTo inside the `||` would skip the second while the first was still fading.
    const bool controls_gone = Controls->FadeTo(0);
    const bool credits_gone = Credits->FadeTo(0);
    if (!controls_gone || !credits_gone) return;
    // Entries lie 100 units apart: kStart (1) gives -200 and kExit (4) gives -500.
    Highlight->SetLocalY(-100.0f * static_cast<float>(Selected) - 100);
    Buttons->FadeTo(1);
    if (Buttons->Alpha() < 1) return;
    if (Input::Pressed(Button::A)) {
        SpawnButtonEffect(*Highlight);
        if (Selected == kStart || Selected == kExit) {
            FadeOut = true;
        } else {
            FadeButtons = true;
        }
    } else if (InputManager->TappedUp) {
        Highlight->Get<AudioSource>()->Play();
        Selected = WrapCursor(Selected - 1, kStart, kExit);
    } else if (InputManager->TappedDown) {
        Highlight->Get<AudioSource>()->Play();
        Selected = WrapCursor(Selected + 1, kStart, kExit);
    }
}

// Makes the effect a sibling of `at` and copies its world position, so a highlight that moves on
// does not drag the effect along.
void ZelvaniaTitleScript::SpawnButtonEffect(const Node& at) {
    Node& effect = Instantiate(*ButtonEffect, at.Parent());
    effect.SetPosition(at.Position());
}

// Alpha and clip must change together: with BGM playing, Update leaves the jingle branch, and it
// no longer raises the logo's alpha, so the logo has to be full already.
void ZelvaniaTitleScript::Skip() {
    Darkness->SetAlpha(0);
    Logo->SetAlpha(1);
    AudioSource& music = Music();
    music.Clip = BGM;
    music.Loop = true;
    music.Play();
}

}  // namespace zv
