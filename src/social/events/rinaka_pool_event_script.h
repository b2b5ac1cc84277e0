#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/array.h"
#include "school/student/student_enums.h"
#include "social/events/event_script.h"

namespace zv {

class JukeboxScript;

/// Lunch by the pool on its day: Rinaka changes into her swimwear, dozes in a deck chair and changes back before the
/// bell. While she dozes, the protagonist with a weight in her hands may heave it into the pool beside her.
class RinakaPoolEventScript : public RivalEventScript {
public:
    enum PoolPhase {
        kSetUp,
        kToLocker,
        kChanging,
        kToChair,
        kLyingDown,
        kRelaxing,
        kDozing,
        kWaking,
        kGettingUp,
        kBackToLocker,
        kChangingBack
    };
    enum DropPhase { kBeforeLine = 1, kBeforeSplash, kBeforeSecondSplash, kDropDone };
    /// `Location`: her deck chair, where the protagonist stands for the drop, the weight's holder, where it lands.
    enum Place { kChair = 1, kDropSpot, kWeightHolder, kSplashPoint };

    WIRED(JukeboxScript, Jukebox);
    /// The weight drop's own prompt, on an object of its own.
    WIRED(PromptScript, Prompt);
    /// Lines 1 to 4 by the pool and line 5 of the drop.
    Array<AudioClip> SpeechClip;
    /// Stems 1 to 6 of the clips of her body, her hair, the protagonist and the weight.
    Array<std::string> EventAnim;
    WIRED(Node, BigSplash);
    WIRED(Node, Weight);
    bool Murdering = false;
    DayOfWeek EventDay = DayOfWeek::Sunday;
    int MurderPhase = kBeforeLine;

    void Start() override;
    void Update() override;
    void EndEvent() override;

private:
    void SetUp();
    void DeveloperKey();
    void RunPhase();
    void ChangeAt(SchoolwearType outfit, int next);
    void Speak(int line);
    void Pose(int stem, bool restart = false);
    void OfferDrop();
    void Drop();
    void KeepHair(bool loose);
    /// The communal locker, if she is the one using it.
    void FreeLocker();
};

}  // namespace zv
