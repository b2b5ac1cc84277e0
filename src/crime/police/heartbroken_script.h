#pragma once

#include <string>

#include "crime/fwd.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class HeartbrokenCursorScript;

/// The game-over screen: a word slams down letter by letter, whoever caught her has a last say, and a menu follows.
/// It starts when its `HeartbrokenCamera` is shown, so set the flags that choose the word before that.
class HeartbrokenScript : public Behaviour {
public:
    /// The hidden node that holds the whole screen.
    WIRED(Node, HeartbrokenCamera);
    WIRED(HeartbrokenCursorScript, Cursor);
    WIRED(ZelvireScript, Zelvire);
    WIRED(ClockScript, Clock);
    WIRED(Camera, MainCamera);
    WIRED(Widget, Background);
    /// Draws her alone over the background, standing on the `Ground`.
    WIRED(Camera, FigureCamera);
    WIRED(Widget, Ground);
    /// Takes her place after the day's end, with ears far above the school's noise.
    WIRED(Node, Emblem);
    WIRED(AudioListener, Listener);
    WIRED(Label, Subtitle);
    WIRED(AudioSource, Voice);
    WIRED(AudioSource, Music);
    /// The fourth entry of the menu.
    WIRED(Node, SNAP);
    Array<Ref<Label>> Letters, Options;
    Array<std::string> NoticedLines;
    Array<AudioClip> NoticedClips;
    AudioClip Slam;

    bool Headmaster = false, Arrested = false, Exposed = false;
    /// She was caught in the school, rather than at the day's end.
    bool Noticed = true;

    enum Phases { kWaiting = 1, kSpeaking, kMenu };
    int Phase = kWaiting;
    float Timer = 0, AudioTimer = 0;
    /// The letter that is slamming, and the one after the last.
    int LetterID = 0, StopID = 0;
    Array<Vec3> Origins;

    void Start() override;
    void Update() override;
    /// Stands her whole below the menu, wherever the school's camera last was.
    void FrameFigure();

    /// Shows the screen after the day's end, when nobody has a line to say.
    void OpenAfterSchool();

private:
    void ChooseWord();
    void ChooseLine();
    void SlamLetter();
    void RevealMenu();

    int next_option_ = 0;
};

/// The game-over screen's menu: the day again, the week again, or the title.
class HeartbrokenCursorScript : public Behaviour {
public:
    enum Entry { kRetry = 1, kStartOver, kTitle, kSnap };
    /// Where the entries stand in the menu's group, and how large those not chosen are.
    static constexpr float kFirstY = 205, kStep = 50, kUnchosenScale = 0.5f;
    static constexpr float EntryY(int entry) { return kFirstY - kStep * static_cast<float>(entry - kRetry); }

    WIRED(StudentManagerScript, StudentManager);
    WIRED(InputManagerScript, InputManager);
    WIRED(HeartbrokenScript, Heartbroken);
    WIRED(Sprite, Darkness);
    WIRED(Widget, Continue);
    /// The menu answers once this is fully shown.
    WIRED(Widget, MyLabel);

    int Selected = kRetry, Options = kSnap;
    bool FadeOut = false, Nudge = false;
    AudioClip SelectSound, MoveSound;

    void Start() override;
    void Update() override;

private:
    void Choose();
    void Leave();
};

}  // namespace zv
