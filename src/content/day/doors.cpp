/*
 * Turns the door places of the finished world into working doors and gives the student manager the
 * few it asks for by field. AddDoor runs over every place first, adding the script, sounds, prompt
 * and opener. Only afterwards can the shed and the stall be looked up, because that lookup asks
 * their nodes for the DoorScript. The cabinet door and the emergency exit have scripts of their
 * own and are built by separate helpers.
 */
#include "content/day/features.h"
#include "content/day/school_day.h"
#include "content/player/prompt.h"
#include "crime/hiding/hide_collider_script.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "school/doors/cabinet_door_script.h"
#include "school/doors/door_script.h"
#include "school/doors/emergency_exit_script.h"
#include "school/manager/student_manager_script.h"

namespace zv {
namespace {

// Used in place of the script's own swing for single doors in toilets; double doors there keep the
// default.
constexpr float kStallSwing = 95;
constexpr float kClearOfWall = 0.13f;
/// A student must be almost under the bucket when she springs the trap.
const Vec3 kTrapDoorOpener{2, 2, 1.5f};

HideColliderScript& AddHidingPlace(const SchoolDoor& place) {
    // The door makes the volume 1 x 1 x 2, so the node's scale fits it to the room, short of the doorway.
    const Vec2 room = place.Room->Size();
    // Seen from the door, the volume runs from 0.4 to 0.2 short of the room's depth. A room 2 wide
    // and 3 deep gets scale 1.6 by 1.2, hence a length of 2.4 about z 1.6, which is 0.4 to 2.8.
    Node& node = place.Root->AddChild("HideCollider", {0, 1, room.y / 2 + 0.1f});
    return node.SetLocalScale({room.x - 0.4f, 2.4f, (room.y - 0.6f) / 2}).Add<HideColliderScript>();
}

void AddDoor(const SchoolDoor& place, ZelvireScript& zelvire) {
    Node& root = *place.Root;
    auto& door = root.Add<DoorScript>();
    door.Zelvire = zelvire;
    door.Doors = place.Leaves;
    door.ClosedPositions = place.ClosedPositions;
    door.OpenPositions = place.OpenPositions;
    door.RoomName = place.RoomName;
    door.Facing = place.Facing;
    door.RoomID = place.RoomID;
    door.Club = place.Club;
    door.Swinging = place.Swinging;
    // A door's +z points away from whoever opens it with `North`.
    door.ShiftNorth = kClearOfWall;
    door.ShiftSouth = -kClearOfWall;
    // Only the sign changes; the distance remains the one the script starts with.
    door.BucketPerch.z = -door.BucketPerch.z;
    if (place.Room->Kind == school::RoomKind::Toilets && !door.Double()) door.Swing = kStallSwing;
    // Must be set before takes_trap is worked out below, which reads it.
    door.NoTrap = place.Room->Kind == school::RoomKind::Headmaster;

    door.MyAudio = root.Add<AudioSource>().At(2, 12);
    door.OpenSound = door.Swinging ? "door_swing_open" : "door_slide_open";
    door.CloseSound = door.Swinging ? "door_swing_shut" : "door_slide_shut";

    // A bucket trap needs a swinging double door outside the headmaster's room. A sliding double
    // door fails the first test, so it gets no second action and keeps its wide opener.
    const bool takes_trap = door.Swinging && door.Double() && !door.NoTrap;
    door.Prompt =
        AddPrompt(root, {.A = "Open", .B = takes_trap ? "Set Trap" : nullptr, .Offset = {0, 1.2f, 0}, .Reach = 1.8f});
    door.Prompt->OwnerType = PromptOwnerType::Door;
    // Button B starts hidden on every door, even on those that were given "Set Trap".
    door.Prompt->HideButton[kPromptB] = true;
    door.SetLocked(place.Locked);

    Node& opener = place.Opener->GetNode();
    // The opener is a node of its own with its own collider, so its script needs this way back to
    // the door.
    opener.Add<DoorOpenerScript>().Door = door;
    if (takes_trap) opener.Get<BoxCollider>()->SetSize(kTrapDoorOpener);

    // The rest is for hiding places alone; other doors are finished here.
    if (!place.HidingSpot) return;
    door.HidingSpot = true;
    door.HideCollider = AddHidingPlace(place);
    // Comes last, once the leaves, the sounds and the hide collider are all in place.
    door.CloseDoor();
}

// The prompt and the trigger both hang on the leaf, so they move along when it turns.
CabinetDoorScript& AddCabinetDoor(Node& leaf, ZelvireScript& zelvire) {
    auto& cabinet = leaf.Add<CabinetDoorScript>();
    cabinet.Zelvire = zelvire;
    cabinet.Prompt = AddPrompt(leaf, {.A = "Open", .Offset = {-0.1f, 1.6f, 0.3f}, .Reach = 1.3f, .Suspicious = true});
    // While it is shut, this keeps her from what stands behind it.
    leaf.Add<BoxCollider>(Vec3(0.45f, 0.87f, 0.38f), Vec3(-0.22f, 1.35f, 0.02f)).AsTrigger();
    cabinet.SetLocked(true);
    return cabinet;
}

EmergencyExitScript& AddEmergencyExit(const SchoolWorld& world, Node& player) {
    Node& node = world.Place("EmergencyExit");
    node.Add<AudioSource>("wicket_creak").At(2, 12);
    auto& exit = node.Add<EmergencyExitScript>();
    exit.Zelvire = player;
    exit.Pivot = world.Place("EmergencyPivot");
    return exit;
}

}  // namespace

void AddDoors(SchoolDay& day) {
    const SchoolWorld& world = day.World;
    ZelvireScript& zelvire = day.The<ZelvireScript>();
    for (const SchoolDoor& place : world.Doors) AddDoor(place, zelvire);

    StudentManagerScript& manager = day.The<StudentManagerScript>();
    manager.ShedDoor = world.Door("Garden Shed").Root->Get<DoorScript>();
    manager.FemaleVomitDoor = world.Place("VomitStallDoor").Get<DoorScript>();
    manager.CabinetDoor = AddCabinetDoor(world.Place("CabinetDoor"), zelvire);
    // The exit takes the player's node where the doors take her script; the Behaviour facet is the
    // way to that node.
    manager.EmergencyExit = AddEmergencyExit(world, Facet<Behaviour>(zelvire).GetNode());
}

}  // namespace zv
