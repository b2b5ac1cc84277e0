#pragma once

#include "engine/scene/behaviour.h"
#include "home/fwd.h"
#include "player/fwd.h"
#include "player/input/fwd.h"
#include "social/fwd.h"

namespace zv {

/// The favour page of the phone, from which the broker's three shops open: schemes, services and drops.
class FavorMenuScript : public Behaviour {
public:
    enum Shop { Schemes = 1, Services, Drops };
    static constexpr float kShopSpacing = 250;

    WIRED(InputManagerScript, InputManager);
    WIRED(PauseScreenScript, PauseScreen);
    WIRED(ServicesScript, ServicesMenu);
    WIRED(SchemesScript, SchemesMenu);
    WIRED(DropsScript, DropsMenu);
    WIRED(PromptBarScript, PromptBar);
    WIRED(Node, Highlight);
    /// The chosen shop.
    int ID = Schemes;

    void Update() override;

private:
    void Open();
    void Leave();
};

/// What a shop does on B: the favour page comes back.
void ReturnToFavorMenu(PromptBarScript& bar, Node& favor_menu, Node& shop);

}  // namespace zv
