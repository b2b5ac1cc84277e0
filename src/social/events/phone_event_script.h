#pragma once

#include "crime/fwd.h"
#include "engine/scene/node.h"
#include "social/events/event_script.h"

namespace zv {

/// Monday before class: the rival answers a call where she stands, then runs below the terrace to talk it through,
/// where a bucket can be poured on her. Whoever listens close by learns what she thinks of money.
class PhoneEventScript : public StudentEventScript {
public:
    static constexpr int kCallClip = 2;
    /// The lines of the call itself, by its voice's time.
    static constexpr int kFirstCallLine = 2, kLastCallLine = 9;

    /// The pour spot above the talking spot; open only while she talks there.
    WIRED(BucketPourScript, DumpPoint);
    /// The talking spot.
    WIRED(Node, EventLocation);
    /// Seconds into the call at which each of its lines shows, from index 2.
    Array<float> SpeechTimes;

    PhoneEventScript();

    void Start() override;
    void Update() override;
    void EndEvent() override;

private:
    void TryToTake();
    bool Interrupted() const;
    void RunPhase();
    void FollowCall();
    /// The reward for hearing her say what she thinks, once per saved game.
    void Overhear();
};

/// Keeps a phone's charm hanging straight down, whatever the phone does. It straightens only when the charm is drawn
/// or read, so that a phone in an unseen hand doesn't pose its figure.
class PhoneCharmScript : public Behaviour, private PoseSource {
public:
    PhoneCharmScript() = default;
    /// A copy binds its own node when created.
    PhoneCharmScript(const PhoneCharmScript& original) : Behaviour(original) {}

    void OnCreate() override;
    void OnDestroy() override;
    /// The hand has moved on since the last straightening.
    void LateUpdate() override;

private:
    /// The figure whose hand holds the phone; a copy finds its own.
    Ref<Node> figure_;

    void Unsettle();
    void ApplyPose() override;
};

}  // namespace zv
