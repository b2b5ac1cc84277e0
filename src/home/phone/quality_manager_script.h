#pragma once

#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"

namespace zv {

class PostAntiAliasing;

/// Applies the stored graphics options to the school. Each operation also wraps its option into range.
class QualityManagerScript : public Behaviour {
public:
    /// The two limits of the draw distance, in metres.
    static constexpr int kShortDistance = 350, kLongDistance = 500;

    struct Emitter {
        Ref<ParticleSystem> System;
        /// Particles a second at the highest level.
        float Rate = 0;
    };

    WIRED(StudentManagerScript, StudentManager);
    WIRED(PostAntiAliasing, PostAliasing);
    WIRED(ZelvireScript, Zelvire);
    WIRED(Bloom, BloomEffect);
    WIRED(Light, Sun);
    /// The blossoms, the bath's steam and the fountains.
    Array<Emitter> Emitters;

    /// Pictures a second; 0 for no limit.
    static int FrameRateCap();

    void UpdateFog();
    void UpdateAnims();
    void UpdateBloom();
    void UpdateFPSIndex();
    void UpdateShadows();
    void UpdateParticles();
    void UpdatePostAliasing();
    void UpdateDrawDistance();
    void UpdateLowDetailStudents();
    void UpdateOutlines();

    void Start() override;

private:
    /// What the scene set, which the option's "Off" gives back.
    bool scene_fog_ = false;
};

}  // namespace zv
