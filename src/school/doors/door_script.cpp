/*
 * Runs a door that she works by prompt and that students open by entering a trigger. Both ways
 * lead to OpenDoor, which sets the side to swing to and restarts Timer; Step then moves the leaves
 * until Timer reaches kMovingSeconds. A full bucket can be set on a double swinging door as a
 * trap, which takes her prompt away until the next opening releases it. Step also shows the room's
 * name and discovers its topics when she comes near.
 */
#include "school/doors/door_script.h"

#include "crime/cleaning/bucket_script.h"
#include "crime/hiding/hide_collider_script.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scripting.h"
#include "engine/ui/widgets.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "school/doors/location_script.h"
#include "school/doors/open_label.h"
#include "school/layers.h"
#include "school/student/student_basics.h"
#include "school/student/student_fate.h"
#include "school/student/student_methods.h"
#include "social/notifications/notification_manager_script.h"
#include "state/globals/club_globals.h"
#include "state/globals/conversation_globals.h"

namespace zv {
namespace {

constexpr float kLeafRate = 3.6f;
// It is compared with a squared distance, which saves a square root.
constexpr float kNearSquared = 1;
/// Beyond this its prompt is out of sight, so a door at rest has nothing to do.
constexpr float kAsleepSquared = 6 * 6;
constexpr float kSameFloor = 2;
const Vec3 kHidingVolume{1, 1, 2};

// A room and the topics it teaches, with `Last` included.
struct RoomTopics {
    int RoomID, First, Last;
};
constexpr RoomTopics kRoomTopics[] = {{3, 12, 12}, {13, 21, 21}, {15, 16, 19}, {26, 1, 1}, {27, 2, 2}, {28, 3, 3},
                                      {29, 4, 4},  {30, 5, 5},   {31, 6, 6},   {32, 7, 7}, {34, 8, 8}};

// Gives null when she carries nothing, something other than a bucket, or a bucket that is not
// full.
Ref<BucketScript> FullBucketOf(const ZelvireScript& zelvire) {
    const Ref<BucketScript> bucket =
        Facet<ZelvireHands>(zelvire).PickUp ? Facet<ZelvireHands>(zelvire).PickUp->Bucket : nullptr;
    return bucket && bucket->Full ? bucket : nullptr;
}

}  // namespace

void DoorScript::Start() {
    origin_z_.Clear();
    // The resting places are kept because MoveLeaves shifts each swinging leaf from its own z.
    for (const Ref<Node>& leaf : Doors) origin_z_.Add(leaf->LocalPosition().z);
    if (Club == ClubType::None || !ClubGlobals::GetClubClosed(Club)) return;
    Prompt->Withdraw();
    SetEnabled(false);
}

void DoorScript::Step() {
    const float distance_squared = SquaredLength(Facet<ZelvireMethods>(Zelvire).Position() - GetNode().Position());
    const bool near = distance_squared <= kNearSquared;
    // Acting only on a change keeps a door that she is not at from hiding the label that another
    // door shows.
    if (near != Near) SetNear(near);
    if (distance_squared < kAsleepSquared) {
        AnswerPrompt();
        if (Swinging && Double() && !NoTrap) OfferTrap();
    }
    // This stands outside the distance test, so a door that a student opens far from her still
    // finishes its movement.
    if (Timer < kMovingSeconds) MoveLeaves();
}

void DoorScript::SetNear(bool near) {
    Near = near;
    LocationScript& location = *Facet<ZelvireScreen>(Zelvire).Location;
    location.Show = near;
    if (!near) return;
    TopicCheck();
    location.Label->Text = RoomName;
}

void DoorScript::AnswerPrompt() {
    if (Locked) {
        // A full ring means that she is not pressing. Otherwise the ring is refilled, so a locked
        // door never gets as far as opening.
        if (Prompt->Fill(kPromptA) == 1) return;
        Prompt->SetLabel(kPromptA, kLockedLabel);
        Prompt->Refill();
        if (!MyAudio->IsPlaying()) PlayOnHerFloor("door_locked");
    } else if (Prompt->Fired()) {
        Open ? CloseDoor() : OpenDoor();
    }
}

void DoorScript::OfferTrap() {
    const bool can_set = !BucketSet && FullBucketOf(*Zelvire);
    // SetTrap hides the button and clears CanSetBucket itself, so nothing below may run after it.
    if (can_set && Prompt->Fired(kPromptB)) return SetTrap();
    CanSetBucket = can_set;
    Prompt->HideButton[kPromptB] = !can_set;
}

void DoorScript::SetTrap() {
    // The bucket is taken from her hands, so it must be looked up before they are emptied.
    Bucket = FullBucketOf(*Zelvire);
    Facet<ZelvireMethods>(Zelvire).EmptyHands();
    // North has to be fresh here, as it decides on which side of the door the bucket sits.
    CheckDirection();
    Node& bucket = Bucket->GetNode();
    bucket.AttachTo(GetNode(), BucketPerch * Vec3(1, 1, North ? 1 : -1));
    bucket.Get<Rigidbody>()->Hold();
    Bucket->Trap = true;
    Bucket->Prompt->Withdraw();

    Prompt->HideButton[kPromptB] = true;
    // She cannot open the door herself while the trap is set; ReleaseTrap gives the prompt back.
    Prompt->Withdraw();
    CanSetBucket = false;
    BucketSet = true;
    StartMoving(false);
}

void DoorScript::ReleaseTrap() {
    Bucket->GetNode().Get<Rigidbody>()->Release();
    Bucket->UpdateAppearance = true;
    Bucket->Prompt->SetEnabled(true);
    Bucket->Full = false;
    Bucket->Fly = true;
    Prompt->SetEnabled(true);
    BucketSet = false;
}

void DoorScript::MoveLeaves() {
    Timer += Time::Delta();
    // A trap holds the leaves ajar against the way they would open.
    const bool northwards = North != BucketSet;
    // With North true and a trap set, `northwards` is false, so the leaves go to -TrapSwing and
    // ShiftSouth. Once the trap is released, the same North gives Swing and ShiftNorth.
    const float angle = BucketSet ? TrapSwing : Open ? Swing : 0;
    const float shift = !BucketSet && !Open ? 0 : northwards ? ShiftNorth : ShiftSouth;
    if (Swinging) Ease(Rotation, northwards ? angle : -angle, kLeafRate);

    for (int i = 0; i < Doors.Size(); ++i) {
        Node& leaf = *Doors[i];
        // Timer has already advanced, so the last pass, in which it reaches the limit, switches
        // interpolation off again.
        leaf.SetInterpolated(Timer < kMovingSeconds);
        if (Swinging) {
            leaf.EaseLocalZ(origin_z_[i] + shift, kLeafRate);
            // The first leaf takes the angle and the other its opposite, so that a pair opens like
            // a mirror image.
            leaf.SetLocalYaw(i == 0 ? Rotation : -Rotation);
        } else {
            leaf.EaseLocalX(Open ? OpenPositions[i] : ClosedPositions[i], kLeafRate);
        }
    }
}

void DoorScript::StartMoving(bool open) {
    // The sound depends on the old state, so this comes before Open is set. Shutting a door that
    // is already shut is silent.
    if (open != Open) PlayOnHerFloor(open ? OpenSound : CloseSound);
    Open = open;
    Timer = 0;
    UpdateLabel();
}

void DoorScript::PlayOnHerFloor(const AudioClip& sound) {
    if (std::abs(Facet<ZelvireMethods>(Zelvire).Position().y - GetNode().Position().y) < kSameFloor)
        MyAudio->Play(sound);
}

void DoorScript::OpenDoor() {
    StartMoving(true);
    // An open door hides nobody, so the hiding zone is removed. The pointer is cleared because
    // CloseDoor builds a new zone only when it is null.
    if (HidingSpot && HideCollider->MyCollider) {
        HideCollider->MyCollider->DestroyComponent();
        HideCollider->MyCollider = nullptr;
    }
    CheckDirection();
    // The trap goes after the direction is known and before the leaves next move, so they swing
    // fully open.
    if (BucketSet) ReleaseTrap();
}

void DoorScript::CloseDoor() {
    StartMoving(false);
    if (HidingSpot && !HideCollider->MyCollider)
        HideCollider->MyCollider = HideCollider->GetNode().Add<BoxCollider>(kHidingVolume).AsZone();
}

// Shuts the door and withdraws the prompt, but leaves Locked as it was; SetLocked changes that.
void DoorScript::LockDoor() {
    StartMoving(false);
    Prompt->Withdraw();
}

void DoorScript::SetLocked(bool locked) {
    Locked = locked;
    Prompt->SetLabel(kPromptA, locked ? kLockedLabel : OpenLabel(Open));
}

void DoorScript::CheckDirection() {
    const Vec3 offset =
        (Student ? Facet<StudentMethods>(Student).Position() : Facet<ZelvireMethods>(Zelvire).Position()) -
        GetNode().Position();
    // North tells the side of the opener relative to Facing, not a compass direction. For a door
    // that faces "East", somebody at x 4 with the door at 5 has offset -1, which makes it true.
    North = (Facing == "North" && offset.z < 0) || (Facing == "South" && offset.z > 0) ||
            (Facing == "East" && offset.x < 0) || (Facing == "West" && offset.x > 0);
    // The student counts for one opening only; after that the direction is taken from her again.
    Student = nullptr;
}

void DoorScript::UpdateLabel() {
    Prompt->SetLabel(kPromptA, OpenLabel(Open));
}

void DoorScript::TopicCheck() {
    const auto room = std::ranges::find(kRoomTopics, RoomID, &RoomTopics::RoomID);
    // The first topic stands for the whole range. Room 15 discovers topics 16 to 19 together, with
    // four notifications, and a later visit stops here.
    if (room == std::end(kRoomTopics) || ConversationGlobals::GetTopicDiscovered(room->First)) return;
    for (int topic = room->First; topic <= room->Last; ++topic) {
        ConversationGlobals::SetTopicDiscovered(topic, true);
        Facet<ZelvireSchool>(Zelvire).NotificationManager->DisplayNotification(NotificationType::Topic);
    }
}

void DoorOpenerScript::OnTriggerEnter(Collider& other) {
    if (other.GetNode().Layer() != kStudentLayer) return;
    Student = other.GetNode().Get<StudentScript>();
    if (!Student || Facet<StudentFate>(Student).Dying || Door->Open || Door->Locked) return;
    // This must be set before OpenDoor, where CheckDirection reads and clears it.
    Door->Student = Student;
    Door->OpenDoor();
}

}  // namespace zv
