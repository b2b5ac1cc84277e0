#pragma once

#include <string>

#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

class Animation;
class PortraitChanScript;

/// A sprite that flips through numbered frames, on real time so that it keeps going while the game is paused.
class AnimatedGifScript : public Behaviour {
public:
    WIRED(Sprite, Sprite);
    /// Each frame's sprite is this followed by its number.
    std::string SpriteName;
    int Start = 0;
    int Frame = 0;
    int Limit = 0;
    float FramesPerSecond = 10;
    float CurrentSeconds = 0;

    float SecondsPerFrame() const { return 1 / FramesPerSecond; }
    void Update() override;
};

/// Flies its camera in through a pair of doors, which open as it nears, once Space is pressed.
class CameraMoveScript : public Behaviour {
public:
    WIRED(Node, StartPos);
    WIRED(Node, EndPos);
    Ref<Node> RightDoor, LeftDoor;
    Ref<Node> Target;
    bool OpenDoors = false;
    bool Begin = false;
    float Speed = 1;
    float Timer = 0;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

/// Plays the moody eyes over whatever the figure is doing.
class EyeTestScript : public Behaviour {
public:
    WIRED(Animation, MyAnimation);
    static constexpr const char* kClip = "moodyEyes_00";

    void Start() override;
};

/// Four shots of a portrait model, one after another, by Space or by the clock.
class PromoCameraScript : public Behaviour {
public:
    static constexpr int kLastShot = 3;

    WIRED(PortraitChanScript, PromoCharacter);
    Array<Vec3> StartPositions, StartRotations;
    WIRED(Renderer, PromoBlack);
    WIRED(Renderer, Noose);
    WIRED(Renderer, Rope);
    WIRED(Camera, MyCamera);
    WIRED(Node, Drills);
    float Timer = 0;
    int ID = 0;

    void Start() override;
    void Update() override;

private:
    void Place();
    void Drift();
    void Fade();
    void Advance();
};

}  // namespace zv
