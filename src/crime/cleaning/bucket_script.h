#pragma once

#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

inline constexpr int kMostDumbbells = 5;
/// Water with this much blood in it spills as blood.
inline constexpr float kBloodyWater = 50;

/// A bucket, which she can fill, pour, weigh down, or balance on a door.
class BucketScript : public Behaviour {
public:
    WIRED(ZelvireScript, Zelvire);
    WIRED(PickUpScript, PickUp);
    WIRED(PromptScript, Prompt);
    WIRED(ParticleSystem, PourEffect);
    WIRED(ParticleSystem, Sparkles);
    WIRED(Renderer, Water);
    WIRED(Renderer, Blood);
    WIRED(Renderer, Gas);
    /// What falls when it is poured.
    Ref<Node> WaterCollider, BloodCollider, GasCollider;
    /// What is thrown when it flies.
    Ref<Node> SpillEffect, BloodSpillEffect, GasSpillEffect;
    /// The dumbbells in it and their seats, from the bottom up.
    Array<Ref<WeaponScript>> Dumbbell;
    Array<Ref<Node>> Positions;

    int Dumbbells = 0;
    float Bloodiness = 0, FillSpeed = 1, Timer = 0;
    /// Degrees turned in this flight.
    float Rotate = 0;
    bool Full = false, Bleached = false, Gasoline = false, UpdateAppearance = false;
    /// It hangs over a door.
    bool Trap = false;
    bool Fly = false, Poured = false;
    /// It was let go from a ledge, and kills whom it hits.
    bool Dropped = false;

    void Fill();
    void Empty();

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Contact& contact) override;

private:
    enum class Use { None, PourGasoline, PourBleach, PlaceDumbbell, RemoveDumbbell };

    void UpdateAtHand();
    Use OfferedUse() const;
    void UpdateButtons();
    void PlaceDumbbell();
    WeaponScript& ReleaseDumbbell();
    void TripIfAsked();
    void ShowContents();
    void Spill();
    void Tumble();
};

}  // namespace zv
