/*
 * Checks the school's mission props one by one: security cameras, metal detectors and the safe.
 * Each test starts a mission with the condition that brings its prop into play, then puts her, a
 * weapon or a body where the prop should react. The outcome is read from the mission's referee,
 * whose GameOverID names the failure and whose Phase moves from play to result. Prompts are used
 * by emptying their fill and running frames, which stands for the player holding the button.
 */
#include "engine/physics/collider.h"
#include "modes/mission/metal_detector_script.h"
#include "modes/mission/safe_script.h"
#include "modes/mission/security_camera_script.h"
#include "modes/mission_test.h"
#include "player/items/inventory_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_state.h"

namespace zv {
namespace {

class MissionProps : public MissionTest {
protected:
    // The ID is the index into the weapon manager's list, and the entry is dereferenced unchecked,
    // so it must name a weapon the scene has.
    WeaponScript& Weapon(int id) { return *Facet<ZelvireSchool>(Zelvire()).WeaponManager->Weapons[id]; }
    std::vector<MetalDetectorScript*> Gates() { return GetScene().FindAll<MetalDetectorScript>(); }
    /// Stands her in the gate's passage.
    void WalkInto(const MetalDetectorScript& gate) {
        PlaceHer(gate.GetNode().Position() + kForward * 0.05f, 0);
        RunFrames(3);
    }
};

TEST_F(MissionProps, ACameraTakesOnlyWhatLooksWrong) {
    StartMission({MissionCondition::SecurityCameras});
    ZelvireScript& her = Zelvire();
    auto& methods = Facet<ZelvireMethods>(her);
    EXPECT_FALSE(SecurityCameraScript::IsSuspicious(her));

    // A craft knife in hand alarms nobody; a kitchen knife does.
    Weapon(kCraftKnifeID).BePickedUp();
    RunFrames(2);
    // Without this the next check would also pass with empty hands and prove nothing about the
    // craft knife.
    ASSERT_TRUE(methods.Armed());
    EXPECT_FALSE(SecurityCameraScript::IsSuspicious(her));
    methods.EmptyHands();
    Weapon(kKnifeID).BePickedUp();
    RunFrames(2);
    EXPECT_TRUE(SecurityCameraScript::IsSuspicious(her));
    methods.EmptyHands();
    RunFrames(2);

    struct Case {
        std::function<void()> Look;
        bool Suspicious;
    };
    // Rows come in pairs around a border: the same bloodiness counts as blood but not as paint,
    // and laughter is let pass at intensity 10 but not at 20.
    const Case cases[] = {
        {[&] { methods.SetBloodiness(20); }, true},
        {[&] { methods.SetBloodiness(20), Facet<ZelvireState>(her).Paint = true; }, false},
        {[&] { methods.SetSanity(30); }, true},
        {[&] { Facet<ZelvireState>(her).Dragging = true; }, true},
        {[&] { Facet<ZelvireActions>(her).Laughing = true, Facet<ZelvireMotion>(her).LaughIntensity = 10; }, false},
        {[&] { Facet<ZelvireActions>(her).Laughing = true, Facet<ZelvireMotion>(her).LaughIntensity = 20; }, true},
    };
    for (const Case& test : cases) {
        // All rows change the same character, so each begins from a harmless look; blood left from
        // the first row would otherwise decide the later ones. No frame runs, as IsSuspicious
        // reads her state directly.
        methods.SetBloodiness(0);
        methods.SetSanity(100);
        Facet<ZelvireState>(her).Paint = Facet<ZelvireState>(her).Dragging = false;
        Facet<ZelvireActions>(her).Laughing = false;
        test.Look();
        EXPECT_EQ(SecurityCameraScript::IsSuspicious(her), test.Suspicious);
    }
}

TEST_F(MissionProps, ACameraThatSeesHerArmedEndsTheMissionUnlessAnotherFailureCameFirst) {
    StartMission({MissionCondition::SecurityCameras});
    Weapon(kKnifeID).BePickedUp();
    RunFrames(2);
    // The corridor's camera looks straight along it, down to the floor 4 m ahead.
    SecurityCameraScript& camera = *GetScene().FindAll<SecurityCameraScript>()[0];
    // Called before each half of the test, because the camera may have turned during the half
    // second in between.
    const auto look_ahead = [&] { camera.Rotation = -9, camera.Direction = 1; };
    // With a failure already recorded, the armed sight of her must change nothing. The second half
    // repeats the same view with the ID at 0, so the earlier failure is the only difference
    // between the two.
    Referee().GameOverID = kCollateral;
    look_ahead();
    PlaceHer({4, 0, 20.3f}, 90);
    RunSeconds(0.5f);
    EXPECT_EQ(Referee().Phase, MissionModeScript::kPlay);
    EXPECT_TRUE(camera.IsEnabled());

    Referee().GameOverID = 0;
    look_ahead();
    RunSeconds(0.5f);
    EXPECT_EQ(Referee().GameOverID, kCaughtOnCamera);
    EXPECT_EQ(Referee().Phase, MissionModeScript::kResult);
    // The result leaves time standing still, so the scale is set back to 1 before the test ends.
    Time::SetScale(1);
}

TEST_F(MissionProps, ACameraThatSeesABodyEndsTheMission) {
    StartMission({MissionCondition::SecurityCameras});
    SecurityCameraScript& camera = *GetScene().FindAll<SecurityCameraScript>()[0];
    // She stands unarmed at x -4, eight metres from the body at x 4, where the camera looks. What
    // ends the mission is therefore the body and not her.
    PlaceHer({-4, 0, 20.3f}, 270);
    LayCorpse(kBystander, {4, 0, 20.3f});
    camera.Rotation = -9;
    EXPECT_TRUE(RunUntil([&] { return Referee().GameOverID == kCaughtOnCamera; }, 1));
    // A camera that has caught something switches itself off, unlike the one that held back
    // because of an earlier failure.
    EXPECT_FALSE(camera.IsEnabled());
    Time::SetScale(1);
}

TEST_F(MissionProps, TheScrewdriverSwitchesOffOneGateAndAPocketedKnifeTripsTheOther) {
    StartMission({MissionCondition::MetalDetectors});
    const std::vector<MetalDetectorScript*> gates = Gates();
    ASSERT_EQ(gates.size(), 2u);
    MetalDetectorScript& off = *gates[0];
    // The gate's prompt is off until she holds the screwdriver, so without that tool there is
    // nothing to use.
    EXPECT_FALSE(off.Prompt->IsEnabled());

    Weapon(kScrewdriverID).BePickedUp();
    RunFrames(2);
    EXPECT_TRUE(off.Prompt->IsEnabled());
    off.Prompt->SetFill(kPromptA, 0);
    RunFrames(2);
    // The three parts joined by "or" must all be off: the gate, its collider and its prompt. The
    // other gate keeps working, since each is switched off by itself.
    EXPECT_FALSE(off.IsEnabled() || off.MyCollider->IsEnabled() || off.Prompt->IsEnabled());
    EXPECT_TRUE(gates[1]->IsEnabled());

    // The screwdriver goes into a pocket: metal all the same.
    Facet<ZelvireHands>(Zelvire()).Weapon[1] = Facet<ZelvireMethods>(Zelvire()).EquippedWeapon();
    // The disabled gate comes first: the same pocketed metal passes it with no failure, then trips
    // the working one.
    WalkInto(off);
    EXPECT_EQ(Referee().GameOverID, 0);
    WalkInto(*gates[1]);
    EXPECT_EQ(Referee().GameOverID, kMetalDetected);
    EXPECT_EQ(Referee().Phase, MissionModeScript::kResult);
    Time::SetScale(1);
}

TEST_F(MissionProps, TheSafeOpensOnlyWithItsKeyAndGivesUpItsDocumentsOnlyOpen) {
    StartMission({MissionCondition::StealDocuments});
    SafeScript& safe = The<SafeScript>();
    // Both prompts are used before she has the key, and neither may have an effect.
    safe.ContentsPrompt->SetFill(kPromptA, 0);
    safe.SafePrompt->SetFill(kPromptA, 0);
    RunFrames(2);
    EXPECT_FALSE(safe.Open);
    EXPECT_FALSE(Referee().DocumentsStolen);
    // The fills are restored so that the emptied prompts do not count as used the moment she has
    // the key.
    safe.ContentsPrompt->Refill();
    safe.SafePrompt->Refill();

    safe.KeyPrompt->SetFill(kPromptA, 0);
    RunFrames(2);
    EXPECT_FALSE(safe.Key->IsActive());
    EXPECT_TRUE(Facet<ZelvireSchool>(Zelvire()).Inventory->SafeKey);
    EXPECT_FALSE(Referee().DocumentsStolen);

    safe.SafePrompt->SetFill(kPromptA, 0);
    RunFrames(2);
    EXPECT_TRUE(safe.Open);
    // Opening the safe uses up the key.
    EXPECT_FALSE(Facet<ZelvireSchool>(Zelvire()).Inventory->SafeKey);
    EXPECT_FALSE(Referee().DocumentsStolen);
    RunSeconds(1);
    // Open is false again within the second, and the documents can be taken from then on. Open by
    // itself therefore does not tell whether they are within reach, as it was false before the key
    // was used too.
    EXPECT_FALSE(safe.Open);
    EXPECT_LT(safe.Rotation, 1);

    safe.ContentsPrompt->SetFill(kPromptA, 0);
    RunFrames(2);
    EXPECT_TRUE(Referee().DocumentsStolen);
    // The contents prompt goes away with the documents, so they cannot be taken twice.
    EXPECT_FALSE(safe.ContentsPrompt->GetNode().IsActive());
}

}  // namespace
}  // namespace zv
