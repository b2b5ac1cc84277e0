#pragma once

#include "crime/fwd.h"
#include "engine/physics/fwd.h"
#include "engine/render/fwd.h"
#include "social/events/event_script.h"

namespace zv {

/// The rival's Thursday visit to the girls' toilets: a moment alone in the end stall before class, in which she can be
/// drowned at the bowl or, behind the locked door, soaked from the stepladder next door.
class ToiletEventScript : public StudentEventScript {
public:
    /// The steps of `EventPhase`.
    enum EventStep { kAtBowl = 1, kSits, kFlushes, kWashesHands, kDrowning };

    /// Hers while she is in here, so that a dark room frightens her.
    WIRED(LightSwitchScript, LightSwitch);
    /// Over the partition, from the stall next door.
    WIRED(BucketPourScript, BucketPour);
    WIRED(ParticleSystem, Splashes);
    WIRED(DoorScript, StallDoor);
    /// "Drown"; its button shows only while she stands at the bowl.
    WIRED(PromptScript, Prompt);
    /// Off while she is in the stall, so that she can take her seat.
    WIRED(Collider, Toilet);
    /// Where the camera watches a drowning from: outside the stall, by its open door, never into it.
    WIRED(Node, DrowningView);
    /// 1 the bowl, 2 the seat, 3 the sink.
    Array<Ref<Node>> EventLocation;
    float ToiletCountdown = 0;

    ToiletEventScript();

    void Start() override;
    void Update() override;
    void EndEvent() override;

    /// Whether she sits behind the locked door just now.
    bool IsInStall() const { return EventActive && (EventPhase == kSits || EventPhase == kFlushes); }

private:
    void TakeStudent();
    bool Interrupted() const;
    void StartDrowning();
    void RunStep();
    void WaitAtBowl();
    void Sit();
    void Flush();
    void WashHands();
    void Drown();
    void CountDownToilet();
    void WatchFromOutside();
    void ResumeCamera();

    bool watching_ = false;
};

}  // namespace zv
