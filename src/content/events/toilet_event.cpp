// The rival's Thursday morning in the end stall of the girls' toilets on the ground floor.

#include "content/crime/small_things.h"
#include "content/day/school_day.h"
#include "content/events/events.h"
#include "content/player/prompt.h"
#include "crime/cleaning/pouring.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "player/prompts/prompt_script.h"
#include "school/doors/door_script.h"
#include "school/props/light_switch_script.h"
#include "social/events/toilet_event_script.h"
#include "social/subtitles/speaker.h"

namespace zv {
namespace {

constexpr const char* kGrabbedLine = "Wh-what are you doing?! Let go of me!";
// Where the prompt's button floats over her, and how near behind her she must stand.
constexpr Vec3 kPromptOver{0, 1.25f, 0};
constexpr float kReach = 1.3f;
// The splashes rise from the bowl, which stands 50 cm before her spot.
constexpr Vec3 kBowl{0, 0.42f, 0.5f};
// Out in the room, behind the stall door as it stands open, looking down at its edge.
constexpr Vec3 kViewFrom{-1.7f, 1.8f, -3.1f}, kViewTurn{18, 32, 0};

}  // namespace

void AddToiletEvent(SchoolDay& day) {
    const SchoolWorld& world = day.World;
    Node& bowl = world.Place("EventStallStand");
    auto& event = day.Add<ToiletEventScript>("ToiletEvent");
    WireEvent(day, event);

    event.EventLocation = {nullptr, bowl, world.Place("EventStallSeat"), world.Spots.FemaleWashSpot};
    event.EventSpeech = {"", kGrabbedLine, ""};
    event.EventClip = {AudioClip(), Speech(Speaker::Rival, kGrabbedLine), AudioClip("toilet_cistern")};
    event.EventAnim = {"", "f02_stallSit_00"};

    event.Prompt = AddPrompt(bowl, {.A = "Drown", .Offset = kPromptOver, .Reach = kReach, .Suspicious = true});
    event.Prompt->HideButton[kPromptA] = true;
    event.Prompt->SetEnabled(false);
    event.Splashes = AddSplashes(bowl.AddChild("Splashes", kBowl));
    event.DrowningView = bowl.AddChild("DrowningView", kViewFrom, kViewTurn);
    event.StallDoor = world.Place("EventStallDoor").Get<DoorScript>();
    event.Toilet = world.Place("EventToilet").GetInChildren<Collider>(Search::All);

    auto& light_switch = day.The<LightSwitchScript>();
    event.LightSwitch = light_switch;
    light_switch.ToiletEvent = event;
    day.Later([&world, &event] { event.BucketPour = world.Place("StallPourSpot").Get<BucketPourScript>(); });
}

}  // namespace zv
