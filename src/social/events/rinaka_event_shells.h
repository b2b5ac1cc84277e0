#pragma once

#include "social/events/event_script.h"

namespace zv {

class AudioSoftwareScript;
class PhoneMinigameScript;
class RinakaFridayBeforeClassEvent2Script;

/// What the rival's further events of the week hold: their places, talk and props, but no steps of their own yet.
class EventShellScript : public EventScript {
public:
    Ref<StudentScript> Rival;
    Array<std::string> SpeechText;
    Ref<Node> AlarmDisc;
    float Scale = 0;
    int Phase = 0;
    int Frame = 0;

    /// It never takes anyone, so ending it only switches it off.
    void EndEvent() override;
    EventStatus Status() const override { return EventStatus::Idle; }
    int CurrentPhase() const override { return Phase; }

protected:
    /// Hides its subtitle and tells whether today is `day`; on any other day it switches itself off.
    bool KeepForToday(DayOfWeek day);
};

class RinakaMondayBeforeClassEventScript : public EventShellScript {
public:
    Ref<Node> Destination;
    AudioClip SpeechClip;
    Array<float> SpeechTime;
    /// Two lunch boxes, from index 1, that are put away every morning.
    Array<Ref<Node>> Bentos;
    bool EventActive = false;
    int SpeechPhase = 1;

    void Start() override;
};

class RinakaFridayBeforeClassEvent1Script : public EventShellScript {
public:
    Ref<RinakaFridayBeforeClassEvent2Script> OtherEvent;
    Ref<Node> Location;
    Array<AudioClip> SpeechClip;
    std::string EventAnim;
    /// Put away on every day.
    WIRED(Node, Voreze);
    DayOfWeek EventDay = DayOfWeek::Sunday;
    Vec3 OriginalPosition, OriginalRotation;

    void Start() override;
};

class RinakaFridayBeforeClassEvent2Script : public EventShellScript {
public:
    Ref<RinakaFridayBeforeClassEvent1Script> OtherEvent;
    Ref<AudioSoftwareScript> AudioSoftware;
    Ref<SpyScript> Spy;
    Ref<StudentScript> Ganguro;
    Array<Ref<Node>> Location;
    AudioClip SpeechClip;
    Array<float> SpeechTime;
    Array<std::string> EventAnim;
    Quat targetRotation = kNoRotation;
    int SpeechPhase = 1;
    DayOfWeek EventDay = DayOfWeek::Sunday;
    Vec3 OriginalPosition, OriginalRotation;
};

/// Whose phone alarm can be switched off, and whether it was.
class RinakaThursdayAfterClassEventScript : public EventShellScript {
public:
    Ref<PhoneMinigameScript> PhoneMinigame;
    Ref<Node> Location;
    AudioClip SpeechClip;
    Array<std::string> EventAnim;
    DayOfWeek EventDay = DayOfWeek::Sunday;
    bool Sabotaged = false;
    Vec3 OriginalPosition, OriginalRotation;
};

class RinakaTuesdayLunchEventScript : public Behaviour {};
class RinakaWednesdayLunchEventScript : public Behaviour {};
class RinakaFridayLunchEventScript : public Behaviour {};
class RivalAfterClassEventManagerScript : public Behaviour {};

}  // namespace zv
