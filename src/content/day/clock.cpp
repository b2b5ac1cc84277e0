/*
 * Creates the clock, the school gate and the reputation meter, and stores the nodes and components
 * they work on in the fields of their scripts. AddClock makes the clock script, fills it from the
 * world and the player's camera, then has helpers draw its card and set up the gate. The player
 * and the student manager are fetched from the day, so both have to be entered before it runs.
 * AddReputation draws a card of its own and asks for the clock through Link.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/ui/interface.h"
#include "crime/police/police_script.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/obstacles.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/manager/student_manager_script.h"
#include "school/time/clock_script.h"
#include "school/time/gate_script.h"
#include "school/time/portal_script.h"
#include "school/time/reputation_script.h"

namespace zv {
namespace {

// The sprite is raised by half its length, so the group's origin lies at the foot of the hand. A
// hand of length 25 is centred at 12.5 and spans 0 to 25, and turning the returned node swings it
// about the middle of the face.
Node& AddHand(const Ui& face, float length, float width, const Color& color) {
    const Ui hand = face.Group("Hand");
    hand.Sprite("White", {0, length / 2}, {width, length}, color);
    return hand.GetNode();
}

void AddClockCard(ClockScript& clock, const Ui& hud) {
    // The offset runs from the screen corner to the card's middle: 215 less half of 390 leaves 20
    // at the right, and 92 less half of 150 leaves 17 at the top.
    const Ui card = hud.Anchored(Edge::TopRight).Group("ClockCard", {-215, -92});
    card.Card({}, {390, 150});
    clock.DayLabel = card.Text("", {-52, 44}, text::kSmall.Colored(palette::kTeal));
    clock.TimeLabel = card.Text("", {-52, 4}, text::kHeading);
    clock.PeriodLabel = card.Text("", {-52, -36}, text::kSmall);

    // The hands turn anticlockwise, so the face is mirrored.
    const Ui face = card.Group("Face", {118, 4});
    face->SetLocalScale({-1, 1, 1});
    face.Sprite("ClockFace", {}, {104, 104});
    clock.HourHand = AddHand(face, 25, 7, palette::kInk);
    clock.MinuteHand = AddHand(face, 38, 4.5f, palette::kVermilion);
    face.Sprite("Disc", {}, {12, 12}, palette::kInk);
}

void AddGate(SchoolDay& day) {
    const SchoolWorld& world = day.World;
    auto& gate = world.Place("SchoolGate").Add<GateScript>();
    gate.LeftGate = world.Place("LeftGate");
    gate.RightGate = world.Place("RightGate");
    // The script takes the component here, not the node, so this place must already carry a
    // NavBarrier, as EmergencyDoor must carry a Collider.
    gate.Barrier = world.Place("GateBarrier").Get<NavBarrier>();
    gate.EmergencyDoor = world.Place("EmergencyDoor").Get<Collider>();
    day.Link(gate.Clock);
    day.The<StudentManagerScript>().Gate = gate;
}

}  // namespace

void AddClock(SchoolDay& day) {
    Scene& scene = day.GetScene();
    auto& clock = day.Add<ClockScript>("Clock");
    clock.SchoolBell = clock.GetNode().Add<AudioSource>("music/school_bell").WithVolume(0.55f);
    // A bare pivot: the light hangs below it with a fixed tilt of its own, so turning this node
    // carries the light round without losing the tilt.
    clock.Sun = scene.NewNode("Sun");
    // It stands to the south, and the clock rolls it from east to west.
    clock.MainLight = clock.Sun->AddChild("Sunlight", kZero, {56, 0, 0}).Add<Light>();
    clock.TowerHourHand = day.World.Place("TowerHourHand");
    clock.TowerMinuteHand = day.World.Place("TowerMinuteHand");
    clock.PromptParent = scene.Find("PromptParent");

    // Both effects are read off the player's main camera, which must therefore exist before the
    // clock is added.
    const Node& camera = Facet<ZelvireScreen>(day.The<ZelvireScript>()).MainCamera->GetNode();
    clock.BloomEffect = camera.Get<Bloom>();
    clock.Blur = camera.Get<MotionBlur>();
    day.Link(clock.StudentManager, clock.Zelvire, clock.Police);
    AddClockCard(clock, day.Hud());
    AddGate(day);
}

void AddReputation(SchoolDay& day) {
    auto& reputation = day.Add<ReputationScript>("Reputation");
    reputation.FlowerVase = day.World.Place("RivalVase");
    reputation.Grafitti = day.World.Place("RivalGraffiti");
    day.Link(reputation.StudentManager, reputation.Portal, reputation.Clock);

    const Ui card = day.Hud().Anchored(Edge::TopLeft).Group("ReputationCard", {215, -77});
    card.Card({}, {390, 120});
    card.Text("REPUTATION", {-152, 30}, text::kSmall.Colored(palette::kTeal).Left());
    reputation.PendingRepLabel = card.Text("", {148, 30}, text::kEntry.Colored(palette::kVermilion).Right());

    // The markers run from x -980 to -680.
    const Ui meter = card.Group("Meter", {828, -14});
    // The group sits at 828 and its children near -830, which nearly cancel, so the scale is
    // centred at -2 on the card. The markers' range becomes -152 to 148, in line with the outer
    // edges of the two texts above, and its width of 300 leaves 8 of the scale free at each end.
    meter.Sprite("ReputationScale", {-830, 0}, {316, 26});
    reputation.PendingRepMarker = meter.Sprite("Diamond", {-830, 0}, {26, 26}, palette::kVermilion).GetNode();
    reputation.CurrentRepMarker = meter.Sprite("ReputationMarker", {-830, 0}, {38, 38}).GetNode();
}

}  // namespace zv
