/*
 * Runs the credits from a one-second pause to the return to the title. Once the music starts,
 * lines are spawned one at a time until the list is used up, and each then rises and turns by its
 * own script. The end of the music or a press of B starts a fade that nothing here takes back.
 */
#include "home/road/credits_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/road/road.h"
#include "state/tables/json_script.h"

namespace zv {

bool CreditsScript::ShouldStopCredits() const {
    return ID == JSON->Credits.Size();
}

void CreditsScript::Update() {
    AudioSource& music = *GetNode().Get<AudioSource>();
    if (Begin) {
        if (!ShouldStopCredits()) Roll();
        if (!music.IsPlaying()) FadeOut = true;
    } else if (TimerPassed(Timer, 1)) {
        Begin = true;
        music.Play();
        // Roll spawns when Timer is exactly 0, so the first line is due in the next frame.
        Timer = 0;
    }
    if (Input::Pressed(Button::B)) FadeOut = true;
    if (FadeOut) {
        music.Volume -= Time::Delta();
        if (Darkness->FadeTo(1)) Scenes::Load("TitleScene");
    }
    if (ReadTimeScaleKeys()) music.Pitch = Time::Scale();
}

void CreditsScript::Roll() {
    // With time stopped the timer would stay at 0 and spawn a line in every frame.
    if (Time::Delta() == 0) return;
    if (Timer == 0) {
        const CreditJson& credit = JSON->Credits[ID++];
        Node& line = Instantiate(credit.Size == 1 ? *SmallCreditsLabel : *BigCreditsLabel, Panel);
        line.SetPosition(SpawnPoint->Position());
        line.Get<Label>()->Text = credit.Name;
        // With a factor of 1, a line of size 2 holds the next one back for 2 seconds.
        TimerLimit = SpeedUpFactor * credit.Size;
    }
    Timer += Time::Delta();
    if (Timer >= TimerLimit) Timer = 0;
}

void CreditsLabelScript::OnCreate() {
    GetNode().SetLocalYaw(Rotation);
}

void CreditsLabelScript::Update() {
    Rotation += RotationSpeed * Time::Delta();
    GetNode().SetLocalYaw(Rotation);
    GetNode().SetLocalY(GetNode().LocalPosition().y + MovementSpeed * Time::Delta());
    if (Rotation > 90) GetNode().Destroy();
}

}  // namespace zv
