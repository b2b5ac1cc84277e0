#pragma once

namespace zv {

class SchoolDay;

// The features of a school day. Each builds its objects and wires them; school_scene.cpp has their order.

// The three that the rest enter themselves in.
void AddProtagonist(SchoolDay& day);
void AddPolice(SchoolDay& day);
void AddStudents(SchoolDay& day);

// Time.
void AddClock(SchoolDay& day);
void AddClassroomDoor(SchoolDay& day);
void AddReputation(SchoolDay& day);

// The school's things.
void AddCaptions(SchoolDay& day);
void AddJukebox(SchoolDay& day);
void AddDoors(SchoolDay& day);
void AddChangingPlaces(SchoolDay& day);
void AddAppliances(SchoolDay& day);
void AddCollectibles(SchoolDay& day);
void AddKitten(SchoolDay& day);
void AddSights(SchoolDay& day);
/// The cassette deck in the broadcasting room, with its menu of tapes.
void AddTapeDeck(SchoolDay& day);

// Her things.
void AddPhone(SchoolDay& day);
void AddSchemes(SchoolDay& day);
void AddSchemeProps(SchoolDay& day);
void AddWeapons(SchoolDay& day);
void AddWeaponMenu(SchoolDay& day);
void AddBelongings(SchoolDay& day);
void AddPhoneCamera(SchoolDay& day);

// Being seen.
void AddSenses(SchoolDay& day);
void AddWitnessing(SchoolDay& day);
void AddKatanaCase(SchoolDay& day);

// Staff and conversation.
void AddDialogueWheel(SchoolDay& day);
/// The suitor's looks, opened from the love wheel.
void AddAppearanceWindow(SchoolDay& day);
void AddDelinquents(SchoolDay& day);
void AddHeadmaster(SchoolDay& day);
void AddCounselor(SchoolDay& day);
void AddGardeners(SchoolDay& day);
void AddRomance(SchoolDay& day);
/// The headset, the rose bush and the gift spot.
void AddLoveItems(SchoolDay& day);
/// The suitor's confession under the myth tree.
void AddConfessionScene(SchoolDay& day);
/// After the dialogue wheel, which offers the date.
void AddDating(SchoolDay& day);
/// The rival's confession under the myth tree, which plays once it is switched on.
void AddRivalConfession(SchoolDay& day);
void AddBroker(SchoolDay& day);
void AddFillerCrowd(SchoolDay& day);
void AddClubStandIns(SchoolDay& day);
/// After everything that a club grants, and the day's end.
void AddClubs(SchoolDay& day);
void AddTasks(SchoolDay& day);

// Learning what they think and say.
void AddInterests(SchoolDay& day);
void AddSpying(SchoolDay& day);
void AddNotes(SchoolDay& day);

// Traps and hiding places.
void AddKidnapping(SchoolDay& day);
void AddHidingPlaces(SchoolDay& day);
void AddRoofDrops(SchoolDay& day);
void AddPoisons(SchoolDay& day);
void AddFire(SchoolDay& day);
void AddPickpocketing(SchoolDay& day);
void AddStagedDeaths(SchoolDay& day);

// Bodies and the day's end.
void AddAttacks(SchoolDay& day);
void AddBodies(SchoolDay& day);

// Evidence.
void AddBlood(SchoolDay& day);
void AddCleaning(SchoolDay& day);
void AddBuckets(SchoolDay& day);
void AddIncinerator(SchoolDay& day);
void AddWoodChipper(SchoolDay& day);
/// The hidden shrine and its favours.
void AddShrine(SchoolDay& day);
/// The hidden menu of her looks.
void AddEggMenu(SchoolDay& day);
/// What her looks' powers let loose, the fighter she can summon, and the small jokes about the school.
void AddEggPowers(SchoolDay& day);
/// The window that poses one student, opened from a student's prompt while the hidden menu's pose look is on.
void AddPoseMode(SchoolDay& day);
/// The drama club's costume rack, at which she becomes somebody else.
void AddTakeOver(SchoolDay& day);
void AddGraves(SchoolDay& day);
/// The ritual circle, the skull on its altar and the demon realm.
void AddOccult(SchoolDay& day);

// The developer's window.
void AddDebugMenu(SchoolDay& day);

}  // namespace zv
