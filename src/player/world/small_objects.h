#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"

namespace zv {

/// A prompt that takes her somewhere else.
class TeleportScript : public Behaviour {
public:
    WIRED(PromptScript, Prompt);
    WIRED(Node, Destination);

    void Update() override;
};

/// Turns its node to the camera, about the vertical only.
class LookAtCamera : public Behaviour {
public:
    WIRED(Camera, cameraToLookAt);

    void Update() override;
};

/// Keeps a patch of shadow under a foot.
class ShadowScript : public Behaviour {
public:
    WIRED(Node, Foot);

    void Update() override;
};

}  // namespace zv
