#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// One theme of the school. Each array runs from 1, for a low atmosphere, to 3.
struct TrackSet {
    Array<AudioClip> Full, Half, No;
};

/// The school's music: three layers of one piece, of which her sanity picks the one that is heard.
class JukeboxScript : public Behaviour {
public:
    /// It must see the easter-egg menu before she closes it.
    static constexpr int kOrder = -10;

    WIRED(ZelvireScript, Zelvire);
    WIRED(ClockScript, Clock);
    /// For stings; it goes on after a game over.
    WIRED(AudioSource, SFX);
    WIRED(AudioSource, FullSanity);
    WIRED(AudioSource, HalfSanity);
    WIRED(AudioSource, NoSanity);
    /// The player's own music file.
    WIRED(AudioSource, Custom);
    /// All that can replace the layers, `Custom` among them.
    Array<Ref<AudioSource>> SpecialTracks;
    Ref<AudioSource> Confession;
    /// A mission's own music, among the special tracks.
    Ref<AudioSource> MissionMode;

    /// From 1 to 5.
    Array<TrackSet> TrackSets;
    TrackSet Current;
    /// The set in use; 0 is the one that the scene put in `Current`.
    int BGM = 0;

    /// The layer that is heard tends to Volume x Dip - ClubDip.
    float Volume = 0, Dip = 1, ClubDip = 0;
    float LastVolume = 0;
    /// Volume per real second.
    float FadeSpeed = 1;
    bool StartMusic = false;
    /// A special track has replaced the layers.
    bool Egg = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    /// Fades the music out, or starts it again with the next theme.
    void StartStopMusic();
    /// Silences the layers at once, to make way for a special track.
    void KillVolume();
    void GameOver();
    void PlayJojo();
    void PlayCustom();

private:
    /// The special tracks that were playing when the jukebox was switched off, to go on when it is back.
    Array<Ref<AudioSource>> interrupted_;

    void FadeLayers();
    void OfferKeyTracks();
};

}  // namespace zv
