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

/// The broker's favours, each to be had once a day for diary shots. Service 4 tells a dark secret of the rival's.
class ServicesScript : public Behaviour {
public:
    static constexpr int kDarkSecret = 4;

    WIRED(TextMessageManagerScript, TextMessageManager);
    WIRED(InputManagerScript, InputManager);
    WIRED(PromptBarScript, PromptBar);
    WIRED(SchemesScript, Schemes);
    WIRED(Node, FavorMenu);

    WIRED(Node, Highlight);
    WIRED(Label, ShotCount);
    WIRED(Picture, ServiceIcon);
    WIRED(Label, ServiceLimit);
    WIRED(Label, ServiceDesc);
    Array<Ref<Label>> CostLabels, NameLabels;

    // By service, from 1.
    Array<std::shared_ptr<Texture>> ServiceIcons;
    Array<int> ServiceCosts;
    /// It can be bought at all.
    Array<bool> ServiceActive;
    Array<std::string> ServiceLimits, ServiceDescs, ServiceNames;

    int Selected = 1;
    int ID = 1;
    AudioClip DaroUnavailable, DaroPurchase, DaroAfford;
    /// What each service does once bought, if anything does more than remember it: switched on then.
    Array<Ref<Behaviour>> ServiceEffects;

    void UpdateList();
    void UpdateDesc();
    void UpdateShotCount();

    /// A new day: nothing is bought yet. Done at load, since the page first starts when it is first opened.
    void OnCreate() override;
    void Update() override;

private:
    int Count() const { return ServiceNames.Size() - 1; }
    bool CanBuy(int id) const;
    void Buy();
};

}  // namespace zv
