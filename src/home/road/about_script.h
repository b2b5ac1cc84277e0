#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"

namespace zv {

/// Slides its panels in one by one with A, then sends them away and fades in a link and two pictures.
class AboutScript : public Behaviour {
public:
    Array<Ref<Node>> Labels;
    WIRED(Label, LinkLabel);
    WIRED(Picture, FirstPicture);
    WIRED(Picture, SecondPicture);
    /// The presses of A so far.
    int SlideID = 0;
    float Timer = 0;

    void Start() override;
    void Update() override;

private:
    void SendAway();
};

}  // namespace zv
