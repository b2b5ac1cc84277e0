#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

class JsonScript;

/// Sends the lines of the credits up the screen for as long as the music plays.
class CreditsScript : public Behaviour {
public:
    WIRED(JsonScript, JSON);
    WIRED(Node, SpawnPoint);
    WIRED(Node, Panel);
    WIRED(Node, SmallCreditsLabel);
    WIRED(Node, BigCreditsLabel);
    WIRED(Sprite, Darkness);
    /// Seconds to wait for each unit of a line's size.
    float SpeedUpFactor = 1;

    int ID = 0;
    float TimerLimit = 0;
    float Timer = 0;
    bool FadeOut = false;
    bool Begin = false;

    bool ShouldStopCredits() const;
    void Update() override;

private:
    void Roll();
};

/// A line of the credits, which rises and turns from edge-on to edge-on.
class CreditsLabelScript : public Behaviour {
public:
    float RotationSpeed = 0;
    float MovementSpeed = 0;
    float Rotation = -90;

    void OnCreate() override;
    void Update() override;
};

}  // namespace zv
