#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "social/fwd.h"

namespace zv {

/// The school's romances: the couple's walk to school, the rival's blushes, and the watch for a confession.
class LoveManagerScript : public Behaviour {
public:
    WIRED(StudentManagerScript, StudentManager);
    WIRED(ZelvireScript, Zelvire);
    WIRED(Node, MythHill);
    /// The pair of the current event.
    Ref<StudentScript> Suitor, Rival;
    /// The heads of the boys who are the rival's type.
    Array<Ref<Node>> Targets;
    /// The rival, while she follows.
    Ref<StudentScript> Follower;
    /// The confession under the tree, which starts switched off; a scene may leave it out.
    Ref<ConfessionSceneScript> ConfessionScene;
    /// She faces a boy when the way from him to her is farther than this from her heading.
    float AngleLimit = 120;
    int SuitorProgress = 0;
    bool HoldingHands = false;
    bool Courted = false;
    bool LeftNote = false;
    bool RivalWaiting = false;

    void Start() override;
    void LateUpdate() override;

    /// If the two are a couple by now, they come to school hand in hand.
    void CoupleCheck();
    /// Stops the day and her, and hands `Suitor` and `Rival` to the confession scene.
    void BeginConfession();

private:
    void WatchFollower();
    void AwaitConfession();
    void WalkHandInHand();
};

}  // namespace zv
