#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// A recording's times, as the deck's counter shows them: "01:06".
std::string TapeClock(float seconds);

/// What one tape says, and when; a tape without them leaves the subtitle as it is.
struct TapeCues {
    Array<float> Times;
    Array<std::string> Texts;
};

/// The full-screen menu of the tape deck: two shelves of ten tapes, and the playing of one with its counter and
/// subtitles. It runs while the game stands still, so it counts frames, not game time.
class TapePlayerMenuScript : public Behaviour {
public:
    static constexpr int kMysterious = 1, kBasement = 2;
    enum PhaseType { kInserting = 1, kPlaying, kEjecting, kTapeOut };
    /// Seconds a frame: the insertion clip, the other two clips and the seeking.
    static constexpr float kInsertStep = 0.0555555f, kFrameStep = 1 / 60.0f, kSeekStep = 1.6666666f;
    static constexpr float kListHidden = -955, kTimeBarHidden = 100;

    WIRED(InputManagerScript, InputManager);
    WIRED(TapePlayerScript, TapePlayer);
    WIRED(PromptBarScript, PromptBar);
    /// The school's music, which stops while a tape plays.
    WIRED(Node, Jukebox);
    WIRED(Node, TapePlayerCamera);
    WIRED(Node, Highlight);
    WIRED(Node, TimeBar);
    WIRED(Node, List);
    WIRED(Label, HeaderLabel);
    WIRED(Label, Subtitle);
    WIRED(Label, Label);
    WIRED(Sprite, Bar);
    /// By tape id, from 1.
    Array<Ref<zv::Label>> TapeLabels;
    Array<Ref<Node>> NewIcons;
    Array<AudioClip> Recordings, BasementRecordings;
    AudioClip TapeStop;
    /// By tape id, from 1; of the basement's, only the first and the last have any.
    Array<TapeCues> Cues, BasementCues;
    /// Plays the tapes.
    WIRED(AudioSource, MyAudio);

    int TotalTapes = 10;
    int Category = kMysterious;
    int Selected = 1;
    int Phase = kInserting;
    bool Show = false;
    bool Listening = false;
    float RoundedTime = 0;
    float ResumeTime = 0;
    float Timer = 0;
    std::string ClipLength, CurrentTime;

    void Start() override;
    void Update() override;

    void UpdateLabels();
    void CheckSelection();
    bool Collected(int tape) const;

private:
    void Slide(float list_x, float time_bar_y, float camera_x, float camera_z);
    void Browse();
    void Insert();
    void Close();
    void Listen();
    void Play();
    void Eject();
    void TakeOut();
    void Seek();
    void ShowTime();
    void ShowSubtitle(float position);
    void WriteSlot(int slot, std::string_view text);
};

}  // namespace zv
