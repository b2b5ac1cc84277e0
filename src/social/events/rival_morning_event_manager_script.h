#pragma once

#include "social/events/event_script.h"

namespace zv {

/// Monday before class: Ravoza and Rinaka talk at two fixed places, heard from near by and overheard from a spy spot.
class RivalMorningEventManagerScript : public RivalEventScript {
public:
    /// The whole talk, both voices.
    AudioClip SpeechClip;
    /// Kept for the scene; the talk does not read it.
    bool EventActive = false;

    RivalMorningEventManagerScript() { SpeechPhase = 0; }

    void Start() override;
    void Update() override;
    void EndEvent() override;

    /// Plays the talk there; it is mute while she stands more than 2 metres below it.
    void PlayClip(const AudioClip& clip, const Vec3& position);

private:
    void SetUp();
    void Place(StudentScript& student, const Node& place);
    void StartTalk();
    void Talk();
};

}  // namespace zv
