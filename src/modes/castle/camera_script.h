#pragma once

#include "engine/scene/behaviour.h"
#include "modes/castle/fwd.h"

namespace zv {

/// The side-scrolling camera. It follows the heroine, holds the boss arena once the cutscene begins, and fades the
/// music there.
class ZelvaniaCameraScript : public Behaviour {
public:
    /// After the heroine's step, so that it frames where she is.
    static constexpr int kOrder = 10;

    WIRED(ZelvaniaZelmontScript, Zelmont);
    /// Its audio source plays the level's music.
    WIRED(Node, Jukebox);
    bool Cutscene = false;
    bool StopMusic = true;
    float TargetZoom = 0;
    float Zoom = 0;

    void Start() override;
    void Step() override;
};

}  // namespace zv
