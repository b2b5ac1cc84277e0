#pragma once

#include "home/phone/pause_screen_script.h"
#include "social/favors/drops_script.h"
#include "social/favors/favor_menu_script.h"
#include "social/favors/services_script.h"
#include "social/favors/text_message_manager_script.h"

namespace zv {

struct FavorPages {
    FavorMenuScript& Menu;
    ServicesScript& Services;
    DropsScript& Drops;
    TextMessageManagerScript& Messages;
};

/// The favour page of the phone, lit, with the broker's services and drops shops and her message. `bubble` is the
/// template of a message from her.
FavorPages AddFavorPages(PauseScreenScript& phone, Node& bubble);

}  // namespace zv
