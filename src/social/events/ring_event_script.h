#pragma once

#include "engine/animation/fwd.h"
#include "engine/physics/fwd.h"
#include "school/student/student_ids.h"
#include "social/events/event_script.h"

namespace zv {

/// Each day at lunch a girl takes off her ring to eat, lays it on the table, and puts it back on when she is done;
/// while it lies there it can be taken. If she finds it gone she says so, once the protagonist is near.
class RingEventScript : public StudentEventScript {
public:
    /// The steps of `EventPhase`.
    enum Phases { kTakesOff = 1, kLaysDown, kEats, kPutsOn, kComplains };

    /// Where the ring sits on her finger, taken when the event starts.
    Vec3 OriginalPosition{0};
    /// Where it sits in her right hand.
    Vec3 HoldingPosition{0};
    Vec3 HoldingRotation{0};
    /// Both the ring's, taken when the event starts.
    Ref<PromptScript> RingPrompt;
    Ref<Collider> RingCollider;
    /// Where the ring is laid on the lunch table, and how.
    WIRED(Node, RingTable);

    RingEventScript();

    void Start() override;
    void Update() override;
    void EndEvent() override;
    /// Puts the ring back on her finger if the event took it off and nobody has taken it since.
    void ReturnRing();

private:
    void TryToTake();
    bool Interrupted() const;
    void RunPhase();
    void LayDown();
    void PutOn();
    void Complain();
    void Hold();
    Ref<Node> Finger() const;
    bool CanPutOn() const;
    void PutOnFinger();
    void OfferRing(bool offered);
    void ShowLunch(bool shown);
    ClipState& TakeOffClip();

    Ref<Node> ring_;
    Vec3 original_euler_{0};
    bool ring_off_ = false;
};

}  // namespace zv
