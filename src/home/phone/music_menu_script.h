#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "home/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// The phone's music page: one of ten files that the player may put in the asset folder, played in place of the
/// school's music.
class MusicMenuScript : public Behaviour {
public:
    static constexpr float kHighlightTop = 365, kRowStep = 80;

    WIRED(InputManagerScript, InputManager);
    WIRED(PauseScreenScript, PauseScreen);
    WIRED(PromptBarScript, PromptBar);
    WIRED(JukeboxScript, Jukebox);
    WIRED(Node, Highlight);

    int Selected = 0;
    int SelectionLimit = 9;
    /// The last track that could be played.
    AudioClip CustomMusic;

    /// The file of a track, in the asset folder.
    static std::string TrackPath(int track);

    void Update() override;

private:
    void PlayTrack(int track);
};

}  // namespace zv
