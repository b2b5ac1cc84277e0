#pragma once

#include <string>

#include "engine/animation/fwd.h"
#include "engine/core/geometry.h"
#include "engine/core/math.h"
#include "engine/physics/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "school/staff/bystander.h"

namespace zv {

class PickpocketMinigameScript;

/// Wanders about a garden. A leader carries a key, which can be stolen while she stands still; the others watch out for
/// that. Leader 1 has the shed's key; any other has the infirmary cabinet's.
class GardeningClubMemberScript : public Behaviour {
public:
    /// The values of `Phase`.
    enum Phases { kCaughtThief, kChoosing, kRoaming };
    /// Her number in the minigame, which picks the key and the garden.
    static constexpr int kShedKeeperID = 1, kCabinetKeeperID = 3;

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
    zv::VisionCone VisionCone{.FarClip = 11};
    float Alarm = 0;

    std::string AngryAnim = "f02_idle_01", IdleAnim = "f02_idle_00", WalkAnim = "f02_walk_00";
    /// The ground she wanders over; only its extent across the floor counts.
    Bounds Garden;
    Vec3 Destination{0};
    bool Moving = false, Leader = false, Angry = false;
    float Timer = 0;
    int Phase = kChoosing;
    int ID = kShedKeeperID;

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
    void HandOverKey();
};

}  // namespace zv
