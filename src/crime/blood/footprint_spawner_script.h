#pragma once

#include "crime/blood/blood_pool_spawner_script.h"
#include "player/fwd.h"

namespace zv {

/// Tells when a foot that was lifted comes down.
struct FootFall {
    /// Above her own height.
    float DownThreshold = 0, UpThreshold = 0;
    bool FootUp = false;

    bool Lands(const Node& foot, const Node& walker);
};

/// Leaves the prints of one bloody sole.
class FootprintSpawnerScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(Node, BloodyFootprint);
    WIRED(Node, BareFootprint);
    WIRED(Node, BloodParent);
    BloodlessGround Bloodless;
    FootFall Fall;
    /// Of the floor of the last print.
    float Height = 0;
    /// Prints still to leave.
    int Bloodiness = 0;

    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Splashes once for each pool that its foot steps into.
class SplashSpawnerScript : public Behaviour {
public:
    WIRED(Node, BloodSplash);
    WIRED(Node, Zelvire);
    FootFall Fall;
    bool Bloody = false;

    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zv
