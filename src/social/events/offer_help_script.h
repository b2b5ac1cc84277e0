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

/// Where the protagonist stands to offer the rival her help while the rival waits at a meeting spot for a friend:
/// a talk of their own, line by line, after which the rival has said what she really thinks.
class OfferHelpScript : public Behaviour {
public:
    /// `EventSpeaker` of the protagonist's lines.
    static constexpr int kProtagonistSpeaks = 1;
    /// The first line after the one that tells her the topic.
    static constexpr int kTopicLearned = 14;
    /// The meeting spots that have an offer place, in the order of `Locations`.
    static constexpr int kFirstSpot = 8, kLastSpot = 10;

    WIRED(StudentManagerScript, StudentManager);
    WIRED(JukeboxScript, Jukebox);
    WIRED(ZelvireScript, Zelvire);
    Ref<StudentScript> Student;
    WIRED(PromptScript, Prompt);
    WIRED(Label, EventSubtitle);
    /// From 1, for the meeting spots from the first one the offer is made at.
    Array<Ref<Node>> Locations;
    /// By `EventPhase`, from 1.
    Array<AudioClip> EventClip;
    Array<std::string> EventSpeech, EventAnim;
    Array<int> EventSpeaker;
    bool Offering = false, Spoken = false;
    int EventPhase = 1;
    float Timer = 0;

    void OnCreate() override;
    void Start() override;
    void Update() override;

    /// Stands at the offer place of the meeting spot that the rival is waiting at, if it has one.
    void UpdateLocation();

private:
    void Begin();
    void Talk();
    void SpeakLine();
    void FollowLine();
    void End();

    Ref<AudioSource> source_;
};

}  // namespace zv
