#pragma once

#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "home/fwd.h"
#include "player/input/fwd.h"

namespace zv {

/// The phone's page of graphics options. Each change is stored and applied at once.
class SettingsScript : public Behaviour {
public:
    /// The clouds' scale for the short and the long draw distance.
    static constexpr float kNearClouds = 500, kFarClouds = 1000;

    enum Option {
        kParticles = 1,
        kOutlines,
        kAliasing,
        kPostAliasing,
        kBloom,
        kLowDetail,
        kDrawDistance,
        kFog,
        kShadows,
        kFarAnimations,
        kFrameRate,
    };

    WIRED(QualityManagerScript, QualityManager);
    WIRED(InputManagerScript, InputManager);
    WIRED(PauseScreenScript, PauseScreen);
    /// By option.
    Array<Ref<Label>> ValueLabels;
    WIRED(Node, Highlight);
    /// The town, which only the long draw distance reaches.
    WIRED(Node, Background);
    /// The ring of clouds around the school, sized to stay inside the draw distance.
    WIRED(Node, CloudSystem);
    int Selected = kParticles;
    int SelectionLimit = kFrameRate;

    void UpdateText();
    void UpdateHighlight();

    void Update() override;

private:
    void Change(int step);
    void SwitchDistanceLimit();
};

}  // namespace zv
