#pragma once

#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "modding/editor/fwd.h"
#include "player/fwd.h"

namespace zv {

/// The scripted ending: the school drained and dark under floating spheres that jump about every five seconds, her
/// sanity gone, and three of the editor's special figures chasing her until one reaches her and the game ends.
class qz_ : public Behaviour {
public:
    static constexpr int kSpheres = 20;
    static constexpr float kJumpEvery = 5;

    Array<Ref<Node>> Spheres;
    float Timer = 0;
    Ref<ZelvireScript> zel;
    Ref<qz_PoseMod> PoseMod;

    /// Throws unless the scene holds everything the finale needs, so that a start that can't complete changes nothing.
    static void Needs(Scene& scene);
    /// Sets the finale up; what it needs is checked first, and a scene without it is left as it was.
    void StartUp();

    void Update() override;
};

/// A finale chaser: flies straight at her at a steady speed, and the game ends when it reaches her.
class qz_rekt : public Behaviour {
public:
    static constexpr float kSpeed = 5;

    Ref<ZelvireScript> zel;
    /// The projectile's template; nothing in the finale sets it, so a chaser does not attack.
    Ref<Node> Original_AttackEffect;
    Ref<Node> AttackEffect;

    /// Launches a copy of the projectile template from where the chaser is.
    void Attack();

    void Update() override;
};

/// A chaser's projectile: drifts along the world's forward axis for twenty seconds; the game ends if it reaches her.
class qz_AttackEffect : public Behaviour {
public:
    static constexpr float kLifetime = 20;

    bool Ready = false;
    Ref<Node> zel_transform;
    float Timer = 0;

    void Launch();

    void Update() override;
};

/// Closer than this to her, a chaser or projectile ends the game.
inline constexpr float kFinaleReach = 1;
/// A uniform point of the box where spheres and chasers appear.
Vec3 FinalePoint();

}  // namespace zv
