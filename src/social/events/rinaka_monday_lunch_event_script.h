#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/array.h"
#include "engine/core/math.h"
#include "social/events/event_script.h"

namespace zv {

class BentoScript;

/// Monday lunch on the roof: Rinaka muses over the two lunch boxes she made, brings one to Ravoza and watches him
/// eat. If his box was poisoned beforehand he is sent off sick, and the rival's week has one more sabotage.
class RinakaMondayLunchEventScript : public RivalEventScript {
public:
    enum LunchPhase { kSetUp, kToFirstPlace, kMusing, kToTalk, kHandingOver, kEating, kEnding, kClosing };

    WIRED(JukeboxScript, Jukebox);
    /// Elements 1 and 2; only the first one's poison counts.
    Array<Ref<BentoScript>> Bento;
    /// Counted from 41 seconds of the talk.
    Array<std::string> SabotagedSpeechText;
    Array<float> SabotagedSpeechTime;
    /// Her musing, the talk, the usual ending and the poisoned one.
    Array<AudioClip> SpeechClip;
    Vec3 OriginalPosition{0};
    bool Sabotaged = false;
    /// Of the lunch box in his hand, eased as he settles it on his lap.
    float RotationX = 0, RotationY = 0, RotationZ = 0;

    void Start() override;
    void Update() override;
    void EndEvent() override;
    void DisableBentos();

private:
    void SetUp();
    void ArriveAtFirstPlace();
    void Muse();
    void GatherForTalk();
    void HandOver();
    void Eat();
    void PlayEnding();
    void Close();
    void SendRavozaOffSick();
    void ShowLines();
    void SpeakAtEpicentre(int clip);
};

}  // namespace zv
