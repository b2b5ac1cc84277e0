#pragma once

#include "engine/scene/behaviour.h"

namespace zv {

/// Pins up a poster for each missing student that its two boards have room for.
class MissingPosterManagerScript : public Behaviour {
public:
    /// A template; its child "Portrait" shows the face.
    WIRED(Node, MissingPoster);
    /// The first student to look at.
    int ID = 1;

    void Start() override;
};

}  // namespace zv
