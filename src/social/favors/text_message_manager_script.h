#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "home/fwd.h"
#include "player/fwd.h"

namespace zv {

/// The phone's page with the broker's message about the rival, which one service sends. B goes back to that shop.
class TextMessageManagerScript : public Behaviour {
public:
    static constexpr int kLineHeight = 36;
    static constexpr float kBubbleX = -225, kBubbleY = -275;

    WIRED(PauseScreenScript, PauseScreen);
    WIRED(PromptBarScript, PromptBar);
    WIRED(Node, ServicesMenu);
    /// The bubble shown now.
    Ref<Node> NewMessage;
    /// The bubble's template.
    WIRED(Node, Message);
    /// In lines.
    int MessageHeight = 0;
    std::string MessageText;

    void SpawnMessage();
    void Update() override;
};

}  // namespace zv
