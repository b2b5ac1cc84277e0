#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// A small picture of what happens below.
class SplashCameraScript : public Behaviour {
public:
    WIRED(Camera, MyCamera);
    bool Show = false;
    float Timer = 0;

    void ShowFrom(const Vec3& position, float yaw);

    void Update() override;
};

/// A ledge from which a bucket can be poured or dropped. It is off until an event puts the rival below it.
class BucketPourScript : public Behaviour {
public:
    WIRED(SplashCameraScript, SplashCamera);
    WIRED(ZelvireScript, Zelvire);
    WIRED(PromptScript, Prompt);
    /// The word in the name of her clip.
    std::string PourHeight;
    float PourDistance = 0, PourTime = 0;

    void Update() override;

private:
    void StartPour();
    void StartDrop();
};

/// What leaves a bucket. It soaks only the rival.
class LiquidColliderScript : public Behaviour {
public:
    WIRED(Node, Splash);
    WIRED(Node, Pool);
    WIRED(Node, BloodParent);
    /// It was thrown, and spreads; otherwise it was poured, and leaves a puddle.
    bool Bucket = false;
    bool Blood = false, Gas = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zv
