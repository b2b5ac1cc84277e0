#pragma once

#include <string>

#include "engine/animation/fwd.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

/// The rival confesses to Ravoza under the myth tree while she watches, and he takes her or turns her down by
/// `Reject`. It plays once its behaviour is switched on; the scene decides when that is.
class ConfessionManagerScript : public Behaviour {
public:
    /// The values of `Phase`.
    enum Phases { kSetUp, kToHisEyes, kConfession, kAnswer, kToHer, kReaction, kLastShot };

    WIRED(StudentManagerScript, StudentManager);
    AudioClip ConfessionAccepted, ConfessionRejected;
    /// Element 4 is the accepted ending's music.
    Array<AudioClip> ConfessionMusic;
    WIRED(Node, ConfessionCamera);
    WIRED(Node, OriginalPOV);
    WIRED(Node, ReactionPOV);
    WIRED(Node, RavozaPOV);
    Ref<Node> RavozaNeck;
    Array<std::string> ConfessSubs, AcceptSubs, RejectSubs;
    Array<float> ConfessTimes, AcceptTimes, RejectTimes;
    WIRED(AudioSource, MyAudio);
    WIRED(AudioSource, Jukebox);
    WIRED(Label, SubtitleLabel);
    WIRED(Sprite, Darkness);
    WIRED(Animation, Zelvire);
    Ref<Animation> Ravoza, Rinaka;
    WIRED(Renderer, Tears);
    float RotateSpeed = 0, TearSpeed = 0, TearTimer = 0, Timer = 0;
    bool ReverseTears = false, FadeOut = false, Reject = false;
    int TearPhase = 0, Phase = kSetUp, SubID = 0;

    // Where the scene puts the three, and what it stops while they play.
    WIRED(ZelvireScript, Protagonist);
    WIRED(Node, RivalSpot);
    WIRED(Node, RavozaSpot);
    WIRED(Node, ZelvireSpot);

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void SetUp();
    void ToHisEyes();
    void Confess();
    void AnswerRejected();
    void AnswerAccepted();
    void ToHer();
    void React();
    void LastShot();
    void Drift();
    void ShowSubtitles(const Array<std::string>& subs, const Array<float>& times, float clip_time);
    void RevealTears(bool both);
    void ChangeSpeed(float change);
    Node& RivalNode() const;
};

}  // namespace zv
