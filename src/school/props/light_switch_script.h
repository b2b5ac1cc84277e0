#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

class ToiletEventScript;

/// The light switch of the girls' toilets. With its cover unscrewed, it electrocutes a wet hand.
class LightSwitchScript : public Behaviour {
public:
    // The entries of `Flick`.
    static constexpr int kFlickOn = 0, kFlickOff = 1, kFlickShock = 2;

    WIRED(ZelvireScript, Zelvire);
    /// A works the light; Y takes the cover off.
    WIRED(PromptScript, Prompt);
    WIRED(AudioSource, MyAudio);
    WIRED(Node, ElectrocutionSpot);
    WIRED(Node, BathroomLight);
    /// A template.
    WIRED(Node, Electricity);
    /// The cover. It uses gravity once it is off.
    WIRED(Rigidbody, Panel);
    WIRED(Node, Wires);
    Ref<ToiletEventScript> ToiletEvent;

    Array<AudioClip> Flick;
    /// What the girl in the stall says in the dark, from 1.
    Array<AudioClip> ReactionClips;
    Array<std::string> ReactionTexts;

    int ReactionID = 0;
    float SubtitleTimer = 0, FlickerTimer = 0;
    bool Flicker = false;

    void Update() override;

    bool IsSabotaged() const;
    /// Works the switch: the light, the label and the click.
    void SetLight(bool on);

private:
    void StartleOccupant();
    void RemoveCover();
};

}  // namespace zv
