#pragma once

#include "state/enums.h"

namespace zv {

/// What a student does at the spot of a schedule block.
enum class StudentActionType {
    AtLocker,
    Socializing,
    Gaming,
    Shamed,
    Slave,
    Relax,
    SitAndTakeNotes,
    Stalk,
    ClubAction,
    SitAndSocialize,
    SitAndEatBento,
    ChangeShoes,
    GradePapers,
    Patrol,
    Read,
    Texting,
    Mourn,
    Cuddle,
    Teaching,
    SearchPatrol,
    Wait,
    Clean,
};

enum class StudentWitnessType {
    None,
    Accident,
    Blood,
    BloodAndInsanity,
    Corpse,
    Eavesdropping,
    Insanity,
    Interruption,
    Snooping,
    Murder,
    Pickpocketing,
    Suspicious,
    Stalking,
    Theft,
    Trespassing,
    Weapon,
    WeaponAndBlood,
    WeaponAndBloodAndInsanity,
    WeaponAndInsanity,
};

/// What Ravoza or a teacher saw that ended the game.
enum class GameOverType { None, Blood, Insanity, Snooping, Murder, Stalking, Weapon };

/// The student's side of the exchange in progress.
enum class StudentInteractionType {
    Idle,
    Forgiving,
    ReceivingCompliment,
    Gossiping,
    Bye,
    GivingTask,
    FollowingPlayer,
    GoingAway,
    DistractingTarget,
    PersonalGrudge,
    ClubDaro,
    ClubJoin,
    ClubQuit,
    ClubBye,
    ClubActivity,
    ClubUnwelcome,
    ClubKick,
    NamingCrush,
    ChangingAppearance,
    Court,
    Gift,
    Feeding,
};

/// Students wear only the first four.
enum class SchoolwearType { Robe, Uniform, Swimsuit, GymWear, Apron, Gi, LabCoat };

}  // namespace zv
