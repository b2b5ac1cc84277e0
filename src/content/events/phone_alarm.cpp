// The rival's phone where it would lie on the roof deck, and the close-up in which its alarm is switched off.

#include "content/day/school_day.h"
#include "content/events/events.h"
#include "content/player/prompt.h"
#include "crime/traps/pickpocket_minigame_script.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "player/prompts/prompt_script.h"
#include "school/manager/student_manager_script.h"
#include "social/events/phone_minigame_script.h"
#include "social/events/rinaka_event_shells.h"

namespace zv {
namespace {

// Below the close-up's camera, beside where she would sit.
const Vec3 kPhoneSpot{0.4f, 12, -29.87f};

}  // namespace

void AddPhoneAlarm(SchoolDay& day) {
    auto& game = day.Add<PhoneMinigameScript>("PhoneMinigame");
    Node& node = game.GetNode().SetPosition(kPhoneSpot);
    game.Prompt = AddPrompt(node, {.A = "Switch Off Alarm", .Offset = {0, 0.3f, 0}, .Reach = 1.5f, .Suspicious = true});
    game.AlarmOff = Texture::Named("objects/phone_alarm_off");
    day.Link(game.Event);
    day.Later([&day, &game] { game.PickpocketMinigame = day.The<StudentManagerScript>().PickpocketMinigame; });
}

}  // namespace zv
