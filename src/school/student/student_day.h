/*
 * Keeps where a student is in its day: the blocks of its schedule, the spot and action that go
 * with them, and the flags and timers of what it is doing now.
 */
#pragma once

#include "school/student/student_basics.h"

namespace zv {

/// A student's day.
struct StudentDay {
    Array<ScheduleBlock> ScheduleBlocks;
    // HeadForBlock reads the entry at Phase with no range test of its own, so each phase that can
    // become current needs an entry.
    Array<Ref<Node>> Destinations;
    Array<StudentActionType> Actions, OriginalActions;
    int Phase = 0;
    // Change CurrentDestination through HeadFor, which gives the mover the same target.
    Ref<Node> CurrentDestination, MyLocker, Seat, CleaningSpot, MeetSpot, MyPaper;
    float DistanceToDestination = 0, TargetDistance = 1;
    bool Routine = true, CanTalk = true, Stop = false, Indoors = false, Safe = false, Distracted = false;
    bool OnPhone = false, InEvent = false, Meeting = false, Leaving = false, GoAway = false, Hurry = false;
    bool StopRotating = false, Private = false, Pushable = false, Drownable = false, CheckingNote = false;
    // PlayingAudio limits the martial artists' shout to one for each kick.
    bool ClubActivity = false, PlayingAudio = false, Phoneless = false, EndSearch = false, SnoopPhotos = false;
    int CleaningRole = 0, CleanID = 0, PatrolID = 0, ReadPhase = 0;
    float MeetTime = 0, MeetTimer = 0, GoAwayTimer = 0, PatrolTimer = 0, CleanTimer = 0, StuckTimer = 0;
    Vec3 LastPosition;
    /// The scheduled event that holds her, for the kinds that she keeps a reference to.
    Ref<PhoneEventScript> PhoneEvent;
    Ref<CookingEventScript> CookingEvent;
    Ref<MovingEventScript> MovingEvent;
    Ref<ToiletEventScript> ToiletEvent;
    Ref<EventManagerScript> EventManager;
};

}  // namespace zv
