/*
 * Offers a button to hold beside the video camera at night, then plays the recorded plea and fades
 * the house out. Holding it down hands the view to the tape and takes away her freedom to walk,
 * which also hides the prompt and keeps the recording from being started twice. PlayTape then runs
 * on its own timer, once the prisoner has finished any line she was saying.
 */
#include "home/house/home_video_camera_script.h"

#include "engine/audio/audio_source.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "home/house/home_camera_script.h"
#include "home/house/home_hub.h"
#include "home/house/home_prisoner_chan_script.h"
#include "home/house/home_prisoner_script.h"
#include "home/house/home_zelvire_script.h"
#include "state/globals/home_globals.h"

namespace zv {

void HomeVideoCameraScript::Update() {
    if (UpdatePrompt()) {
        HomeCamera->HeadFor(kBasementTape);
        HomeCamera->ID = kBasementTape;
        HomeZelvire->CanMove = false;
        HomeZelvire->GetNode().SetActive(false);
        HomePrisonerChan->LookAhead = true;
    }
    if (HomeCamera->ID == kBasementTape && !HomePrisoner->Bantering) PlayTape();
}

bool HomeVideoCameraScript::UpdatePrompt() {
    constexpr float kReach = 1;
    const bool near = HomeZelvire->CanMove && HomeCamera->ID == kWalkingAtHome &&
                      GetNode().DistanceTo(HomeZelvire->GetNode()) < kReach;
    Prompt->SetAlpha(near ? 1 : 0);
    if (!HomeGlobals::Night) PromptLabel->Text = "     Only Available At Night";
    const bool held = near && HomeGlobals::Night && Input::Held(Button::A);
    // A full ring empties in half a second, and letting go or stepping away fills it again at
    // once.
    Circle->SetFill(held ? Circle->Fill() - 2 * Time::Delta() : 1);
    return Circle->Fill() == 0;
}

void HomeVideoCameraScript::PlayTape() {
    constexpr float kPleaAt = 2;
    AudioSource& tape = *GetNode().Get<AudioSource>();
    // The timer is tested first so that it keeps running after the sound has started; the other
    // way round it would stop there, and the fade below would never come.
    if (TimerPassed(Timer, kPleaAt) && !AudioPlayed) {
        Subtitle->Text = "...daddy...please...help...I'm scared...I don't wanna die...";
        tape.Play();
        AudioPlayed = true;
    }
    const float plea_ends = kPleaAt + tape.Clip.Length();
    if (Timer > plea_ends) Subtitle->Text.clear();
    // With a clip of 4 seconds, the subtitle goes after 6 and the fade begins after 7.
    if (Timer > plea_ends + 1) HomeDarkness->FadeSlow = HomeDarkness->FadeOut = true;
}

}  // namespace zv
