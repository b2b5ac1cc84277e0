#pragma once

#include "school/student/student_basics.h"

namespace zv {

/// What a student has seen, and what it does about it.
struct StudentWitness {
    StudentWitnessType Witnessed{};
    GameOverType GameOverCause{};
    bool Witness = false, WitnessedBlood = false, WitnessedCorpse = false, WitnessedMurder = false, SawMask = false;
    /// It is one of the police ledger's `Witnesses`.
    bool CountedAsWitness = false;
    bool Reacted = false, RepeatReaction = false, SwitchBack = false, Grudge = false;
    bool Fleeing = false, Halt = false, Reporting = false, Guarding = false, PinDownWitness = false,
         PinningDown = false;
    int Concern = 0, WeaponWitnessed = 0, MurdersWitnessed = 0, MurderReaction = 0, ReportPhase = 0, PinPhase = 0;
    float ReportTimer = 0, ReactionTimer = 0, RepLoss = 0, RepDeduction = 0, PendingRep = 0;
    Ref<Node> MyReporter;
};

}  // namespace zv
