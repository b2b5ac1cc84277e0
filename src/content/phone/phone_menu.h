#pragma once

#include "content/ui/ui.h"
#include "home/phone/pause_screen_script.h"

namespace zv {

/// Builds the phone with its grid, its stats page and its quit question. The icons of other pages start dimmed.
PauseScreenScript& AddPhoneMenu(Scene& scene);

// A further page of the phone, closed at first. Its units are the canvas's once the phone has come to rest.
/// Keep within x ±255 and y ±410.
Ui AddUprightPage(PauseScreenScript& phone, std::string_view name);
/// Keep within x ±700 and y -440 to 480.
Ui AddSidewaysPage(PauseScreenScript& phone, std::string_view name);

/// An upright page of messages from the broker, with her name at the top and the reply box at the bottom.
Ui AddBrokerChatPage(PauseScreenScript& phone, std::string_view name);

/// Lights an icon, and says what choosing it does; that usually starts with `phone.OpenPage`.
void OfferPage(PauseScreenScript& phone, PhonePage page, std::function<void()> open);

}  // namespace zv
