#pragma once

#include <string>

#include "engine/animation/fwd.h"
#include "engine/core/math.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class PickpocketMinigameScript;

/// Wanders about the garden. The leader carries the shed's key, which can be stolen while she stands still; the others
/// watch out for that.
class GardeningClubMemberScript : public Behaviour {
public:
    /// The values of `Phase`.
    enum Phases { kCaughtThief, kChoosing, kRoaming };
    /// The shed key's number in the minigame.
    static constexpr int kKeyID = 1;

    WIRED(PickpocketMinigameScript, PickpocketMinigame);
    WIRED(ReputationScript, Reputation);
    WIRED(ZelvireScript, Zelvire);
    WIRED(CharacterController, MyController);
    WIRED(Animation, CharacterAnimation);
    WIRED(Node, Eyes);

    // The leader's.
    Ref<PromptScript> Prompt;
    Ref<Node> PickpocketPanel, PickpocketSpot, Key;
    /// How long she will still stand.
    Ref<Sprite> TimeBar;

    // A watcher's.
    Ref<GardeningClubMemberScript> ClubLeader;
    Ref<Node> Marker;
    Ref<DetectionMarkerScript> DetectionMarker;
    float VisionDistance = 11, Alarm = 0;

    std::string AngryAnim = "f02_idle_01", IdleAnim = "f02_idle_00", WalkAnim = "f02_walk_00";
    Vec3 Destination{0};
    bool Moving = false, Leader = false, Angry = false;
    float Timer = 0;
    int Phase = kChoosing;

    void Start() override;
    void Update() override;

    void Punish();
    void LookForZelvire();

private:
    void Glare();
    void Roam();
    void GuardKey();
    void CloseChance();
    bool IsBeingRobbed() const;
    void CatchThief();
};

}  // namespace zv
