#pragma once

#include "engine/render/material.h"
#include "home/house/home_hub.h"
#include "player/prompts/fwd.h"

namespace zv {

/// The game console and its list of five games.
class HomeVideoGamesScript : public HomeActivityScript {
public:
    WIRED(PromptBarScript, PromptBar);
    /// Both by entry, from 1.
    Array<TexturePtr> TitleScreens;
    Array<Ref<Label>> GameTitles;
    WIRED(Picture, TitleScreen);
    WIRED(Node, Controller);
    WIRED(Node, Highlight);
    WIRED(Node, TV);
    int ID = 1;

    /// She sits down with the pad.
    void Open();
    void Quit();

    void Start() override;
    void Update() override;

private:
    void Play();
    PromptTexts Prompts() const;
};

}  // namespace zv
