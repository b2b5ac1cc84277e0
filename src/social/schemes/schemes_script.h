#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/array.h"
#include "engine/render/fwd.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/input/fwd.h"
#include "player/prompts/fwd.h"

namespace zv {

/// The schemes shop of the phone, and the tracked scheme's step on the game screen.
/// Every per-scheme array is indexed by scheme from 1; slot 0 is empty, but for `SchemeSteps[0]`, which is no scheme.
class SchemesScript : public Behaviour {
public:
    WIRED(InputManagerScript, InputManager);
    WIRED(PromptBarScript, PromptBar);
    /// The favour menu's page, which B returns to.
    WIRED(Node, FavorMenu);
    WIRED(Node, Highlight);
    /// Beside the tracked scheme's current step in its description.
    WIRED(Node, Arrow);
    WIRED(Label, SchemeInstructions);
    WIRED(Picture, SchemeIcon);
    WIRED(Label, ShotCount);
    WIRED(Label, SchemeDesc);
    Array<Ref<Label>> SchemeDeadlineLabels, SchemeCostLabels, SchemeNameLabels;
    Array<Ref<Sprite>> Exclamations;
    Array<std::shared_ptr<Texture>> SchemeIcons;
    /// In diary shots.
    Array<int> SchemeCosts;
    Array<std::string> SchemeDeadlines, SchemeSkills, SchemeDescs, SchemeNames;
    /// One line for each stage below 100, the first for stage 1.
    Array<std::string> SchemeSteps;
    /// The selected scheme.
    int ID = 1;
    /// The tracked scheme's steps.
    Array<std::string> Steps;
    AudioClip DaroPurchase, DaroAfford;
    WIRED(Node, HUDIcon);
    WIRED(Label, HUDInstructions);

    int SchemeCount() const { return SchemeNames.Size() - 1; }

    /// Redraw the list, the selected scheme's description and the diary-shot count; the favour menu calls all three.
    void UpdateSchemeList();
    void UpdateSchemeDaro();
    void UpdateShotCount();
    /// Redraws the tracked scheme's step; called right after any stage changes.
    void UpdateInstructions();

    void Start() override;
    void Update() override;

private:
    void Choose();
    void Purchase();
};

/// Marks the school's schemes; it does nothing.
class SchemeManagerScript : public Behaviour {};

}  // namespace zv
