#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

/// The loading screen: it takes the look that suits the school's mood, and loads the school in the background.
class SceneLoader : public Behaviour {
public:
    WIRED(Label, LoadingText);
    WIRED(Node, LightAnimation);
    WIRED(Node, DarkAnimation);

    void Start() override;

private:
    Routine LoadNewScene();
};

/// Loads the school at once, with no screen.
class LoadingScript : public Behaviour {
public:
    void Start() override;
};

}  // namespace zv
