/*
 * Holds the state of talking to a student and of the favours that follow, shared by the talk
 * button and the alarm code.
 */
#pragma once

#include "school/student/student_basics.h"

namespace zv {

/// Conversation, and the errands that come of it.
struct StudentTalk {
    StudentInteractionType Interaction{};
    bool Talking = false, Waiting = false, Warned = false, Complimented = false, Gossiped = false, Forgave = false;
    bool Fed = false, Rose = false, Following = false, Gush = false, HoldingHands = false;
    // Distracting marks the student doing the distracting; an alarm clears it and releases the
    // other one.
    bool Distracting = false, TargetedForDistraction = false;
    int TaskPhase = 0, ClubPhase = 0;
    // TalkTimer starts at 5 for a rebuke, 3 for feeding and 0 for a greeting.
    float TalkTimer = 0, WaitTimer = 0, DistractTimer = 0, RepRecovery = 0, RepBonus = 0, GossipBonus = 0;
    Ref<StudentScript> DistractionTarget;
    Ref<Node> Distraction;
};

}  // namespace zv
