#include "content/day/school_scene.h"

#include "content/day/features.h"
#include "content/day/scenery.h"
#include "content/day/school_day.h"
#include "content/events/events.h"
#include "content/mission/mission_school.h"
#include "content/modding/finale_set.h"
#include "content/modding/mod_editor.h"
#include "content/modding/special_figures.h"
#include "engine/navigation/navigation.h"

namespace zv {

void BuildSchoolScene(Scene& scene) {
    SchoolDay day(scene);
    Navigation::Of(scene).LoadAsset(kSchoolNavMesh);

    // The three that the rest enter themselves in.
    AddProtagonist(day);
    AddPolice(day);
    AddStudents(day);

    // Time.
    AddClock(day);
    AddClassroomDoor(day);
    AddReputation(day);

    // The school's things.
    AddScenery(day);
    AddCaptions(day);
    AddJukebox(day);
    AddEggMenu(day);
    AddPoseMode(day);
    AddTakeOver(day);
    AddDoors(day);
    AddChangingPlaces(day);
    AddAppliances(day);
    AddCollectibles(day);
    AddKitten(day);
    AddSights(day);
    AddTapeDeck(day);

    // Her things.
    AddPhone(day);
    AddSchemes(day);
    AddWeapons(day);
    AddWeaponMenu(day);
    AddBelongings(day);
    AddSchemeProps(day);
    AddPhoneCamera(day);

    // Being seen.
    AddSenses(day);
    AddWitnessing(day);
    AddKatanaCase(day);

    // Staff and conversation.
    AddDialogueWheel(day);
    AddAppearanceWindow(day);
    AddDelinquents(day);
    AddHeadmaster(day);
    AddCounselor(day);
    AddGardeners(day);
    AddRomance(day);
    AddLoveItems(day);
    AddConfessionScene(day);
    AddDating(day);
    AddRivalConfession(day);
    AddBroker(day);
    AddFillerCrowd(day);
    AddClubStandIns(day);
    AddTasks(day);

    // Learning what they think and say.
    AddInterests(day);
    AddSpying(day);
    AddNotes(day);
    AddEvents(day);

    // Traps and hiding places.
    AddKidnapping(day);
    AddHidingPlaces(day);
    AddRoofDrops(day);
    AddPoisons(day);
    AddFire(day);
    AddPickpocketing(day);
    AddStagedDeaths(day);

    // Bodies and the day's end.
    AddAttacks(day);
    AddBodies(day);

    // Evidence.
    AddBlood(day);
    AddCleaning(day);
    AddBuckets(day);
    AddIncinerator(day);
    AddWoodChipper(day);
    AddShrine(day);
    AddGraves(day);
    AddOccult(day);
    AddEggPowers(day);
    AddFinaleSet(day);

    // Clubs, which grant things of every kind.
    AddClubs(day);

    // A mission's referee, which switches itself off on an ordinary day.
    AddMissionMode(day);

    AddDebugMenu(day);
    AddTextureManager(scene);
    AddSpecialFigures(day);
    day.Finish();
}

}  // namespace zv
