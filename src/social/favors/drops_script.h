#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/fwd.h"
#include "player/input/fwd.h"
#include "social/fwd.h"

namespace zv {

/// The things that the broker lets fall from her window, each once a day for diary shots. Drop 2 is what one
/// scheme needs.
class DropsScript : public Behaviour {
public:
    static constexpr int kSchemeSupply = 2;

    WIRED(VuvoZoviWindowScript, VuvoZoviWindow);
    WIRED(InputManagerScript, InputManager);
    WIRED(PromptBarScript, PromptBar);
    WIRED(SchemesScript, Schemes);
    WIRED(Node, FavorMenu);

    WIRED(Node, Highlight);
    WIRED(Label, ShotCount);
    WIRED(Picture, DropIcon);
    WIRED(Label, DropDesc);
    Array<Ref<Label>> CostLabels, NameLabels;

    // By drop, from 1. `Purchased` is only remembered for the day.
    Array<bool> Purchased;
    Array<std::shared_ptr<Texture>> DropIcons;
    Array<int> DropCosts;
    Array<std::string> DropDescs, DropNames;

    int Selected = 1;
    int ID = 1;
    AudioClip DaroUnavailable, DaroPurchase, DaroAfford;

    void UpdateList();
    void UpdateDesc();
    void UpdateShotCount();

    /// Names the rows at load, since the page first starts when it is first opened.
    void OnCreate() override;
    void Update() override;

private:
    int Count() const { return DropNames.Size() - 1; }
    void Buy();
};

}  // namespace zv
