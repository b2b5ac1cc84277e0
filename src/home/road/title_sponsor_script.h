#pragma once

#include <string>
#include "engine/core/array.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/fwd.h"
#include "player/input/fwd.h"

namespace zv {

/// The title screen's grid of those to whom the game owes thanks.
class TitleSponsorScript : public Behaviour {
public:
    /// Before the menu, so that the press which opens the panel doesn't also visit a site.
    static constexpr int kOrder = -1;

    WIRED(InputManagerScript, InputManager);
    Array<std::string> SponsorURLs, Sponsors;
    WIRED(Label, SponsorName);
    WIRED(Node, Highlight);
    bool Show = false;
    int Columns = 0, Rows = 0;
    int Column = 0, Row = 0;
    WIRED(Sprite, BlackSprite);
    Array<Ref<Sprite>> RedSprites;
    Array<Ref<Label>> Labels;

    int GetSponsorIndex() const { return Column + Row * Columns; }
    bool SponsorHasWebsite(int index) const { return !SponsorURLs[index].empty(); }

    void Start() override;
    void Update() override;

private:
    void UpdateHighlight();
};

}  // namespace zv
