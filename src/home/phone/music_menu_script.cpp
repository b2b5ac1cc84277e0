/*
 * Moves a cursor over numbered tracks and, on A, loads the chosen file and hands it to the
 * jukebox.
 */
#include "home/phone/music_menu_script.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scripting.h"
#include "home/phone/pause_screen_script.h"
#include "player/input/input_manager_script.h"
#include "school/audio/jukebox_script.h"

namespace zv {

std::string MusicMenuScript::TrackPath(int track) {
    return fmt::format("Music/track{}.ogg", track);
}

void MusicMenuScript::Update() {
    if (InputManager->TappedUp) {
        --Selected;
    } else if (InputManager->TappedDown) {
        ++Selected;
    }
    Selected = WrapCursor(Selected, 0, SelectionLimit);
    // Each row lies 80 lower than the last: row 3 is at 365 - 240 = 125.
    Highlight->SetLocalY(kHighlightTop - kRowStep * static_cast<float>(Selected));

    if (Input::Pressed(Button::A)) PlayTrack(Selected);
    if (Input::Pressed(Button::B)) PauseScreen->ReturnFrom(GetNode());
}

// Loads before touching CustomMusic or the jukebox, so a failure leaves the last good clip in
// place.
void MusicMenuScript::PlayTrack(int track) {
    std::string error;
    AudioClip clip = AudioClip::Load(TrackPath(track), error);
    // A track that isn't there, or can't be played, must not silence the school's music.
    if (!clip) {
        LogInfo("{}", error);
        return PlaySound("ui_refuse");
    }
    CustomMusic = clip;
    // CustomMusic already holds its own clip, so this one can be moved.
    Jukebox->Custom->Clip = std::move(clip);
    Jukebox->PlayCustom();
}

}  // namespace zv
