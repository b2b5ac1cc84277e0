#pragma once

#include <string>

#include "crime/fwd.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/core/array.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "player/fwd.h"
#include "school/fwd.h"
#include "state/enums.h"

namespace zv {

class HideColliderScript;

/// A sliding or swinging door of one or two leaves. She works it by its prompt; students open it as they come.
class DoorScript : public Behaviour {
public:
    /// The leaves move for this long after each change.
    static constexpr float kMovingSeconds = 2;

    WIRED(ZelvireScript, Zelvire);
    /// A opens and closes; B sets the bucket trap.
    WIRED(PromptScript, Prompt);
    WIRED(AudioSource, MyAudio);
    AudioClip OpenSound, CloseSound;
    /// The room behind a `HidingSpot`.
    Ref<HideColliderScript> HideCollider;
    /// Whoever is opening it just now; none when she is.
    Ref<StudentScript> Student;
    Ref<BucketScript> Bucket;

    /// The leaves.
    Array<Ref<Node>> Doors;
    /// The local x of each sliding leaf.
    Array<float> ClosedPositions, OpenPositions;
    /// How far a swinging leaf moves along z to clear the wall.
    float ShiftNorth = -0.1f, ShiftSouth = 0.1f;
    float Swing = 150, TrapSwing = 12.15f;
    /// Where the bucket rests when it was set with `North`; otherwise z is mirrored.
    Vec3 BucketPerch{0, 2.25f, 0.2975f};

    std::string RoomName;
    /// "North", "South", "East" or "West".
    std::string Facing;
    int RoomID = 0;
    ClubType Club{};
    bool Swinging = false, HidingSpot = false, NoTrap = false;

    bool Open = false, Locked = false, Near = false, CanSetBucket = false, BucketSet = false;
    /// It was last worked from the side that it faces away from.
    bool North = false;
    float Rotation = 0;
    float Timer = kMovingSeconds;

    void Start() override;
    void Step() override;

    bool Double() const { return Doors.Size() == 2; }
    void OpenDoor();
    void CloseDoor();
    /// Shuts it and takes its prompt away. It does not set `Locked`.
    void LockDoor();
    /// Sets `Locked`, and the label to match.
    void SetLocked(bool locked);
    void CheckDirection();
    void UpdateLabel();
    void TopicCheck();

private:
    void SetNear(bool near);
    void AnswerPrompt();
    void StartMoving(bool open);
    void MoveLeaves();
    void OfferTrap();
    void SetTrap();
    void ReleaseTrap();
    void PlayOnHerFloor(const AudioClip& sound);

    Array<float> origin_z_;
};

/// The volume to both sides of a door that opens it for students.
class DoorOpenerScript : public Behaviour {
public:
    WIRED(DoorScript, Door);
    Ref<StudentScript> Student;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zv
