// The rival's further events of the week: only their places and props, which they put away at the start of the day.

#include "content/day/school_day.h"
#include "content/events/events.h"
#include "content/figures/props.h"
#include "engine/scene/scene.h"
#include "social/events/phone_minigame_script.h"
#include "social/events/rinaka_event_shells.h"
#include "social/schemes/audio_software_script.h"

namespace zv {
namespace {

// Where the rival would be on the roof after class on Thursday, her phone on the deck beside her.
const Vec3 kRoofSpot{0, 12, -29.2f};
constexpr float kRoofYaw = 180;
// By the roof's bench, with the two lunch boxes of a Monday morning.
const Vec3 kBenchSpot{1.6f, 12, -29.6f};
const Vec3 kBoxesOnBench{0, 0.45f, 0.2f};
constexpr float kBoxesApart = 0.2f;
// At the front gate on Friday mornings.
const Vec3 kGateSpot{0, 0, -44};
const Vec3 kGateSpotAside{2, 0, -44};

template <class T>
T& AddShell(SchoolDay& day, const char* name) {
    T& shell = day.Add<T>(name);
    WireEvent(day, shell);
    return shell;
}

Node& Spot(SchoolDay& day, const char* name, const Vec3& at, float yaw = 0) {
    return day.GetScene().NewNode(name, at).SetEulerAngles({0, yaw, 0});
}

void AddMondayBeforeClass(SchoolDay& day) {
    auto& shell = AddShell<RinakaMondayBeforeClassEventScript>(day, "RinakaMondayBeforeClassEvent");
    Node& bench = Spot(day, "RinakaMondaySpot", kBenchSpot);
    shell.Destination = bench;
    shell.Bentos = {nullptr, AddProp(bench, Prop::Bento, kBoxesOnBench - kRight * kBoxesApart),
                    AddProp(bench, Prop::Bento, kBoxesOnBench + kRight * kBoxesApart)};
}

void AddFridayBeforeClass(SchoolDay& day) {
    auto& first = AddShell<RinakaFridayBeforeClassEvent1Script>(day, "RinakaFridayBeforeClassEvent1");
    auto& second = AddShell<RinakaFridayBeforeClassEvent2Script>(day, "RinakaFridayBeforeClassEvent2");
    first.OtherEvent = second;
    second.OtherEvent = first;
    first.EventDay = second.EventDay = DayOfWeek::Friday;
    first.Location = Spot(day, "RinakaFridaySpot", kGateSpot);
    first.Voreze = first.Location->AddChild("Voreze");
    second.Location = {first.Location, Spot(day, "RinakaFridaySpotAside", kGateSpotAside)};
    day.Link(second.AudioSoftware);
}

void AddThursdayAfterClass(SchoolDay& day) {
    auto& shell = AddShell<RinakaThursdayAfterClassEventScript>(day, "RinakaThursdayAfterClassEvent");
    shell.EventDay = DayOfWeek::Thursday;
    shell.Location = Spot(day, "RinakaThursdaySpot", kRoofSpot, kRoofYaw);
    day.Link(shell.PhoneMinigame);
}

}  // namespace

void AddEventShells(SchoolDay& day) {
    AddMondayBeforeClass(day);
    AddFridayBeforeClass(day);
    AddThursdayAfterClass(day);
    day.Add<RinakaTuesdayLunchEventScript>("RinakaTuesdayLunchEvent");
    day.Add<RinakaWednesdayLunchEventScript>("RinakaWednesdayLunchEvent");
    day.Add<RinakaFridayLunchEventScript>("RinakaFridayLunchEvent");
    day.Add<RivalAfterClassEventManagerScript>("RivalAfterClassEventManager");
}

}  // namespace zv
