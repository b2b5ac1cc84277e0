/*
 * Presses the developer keys on a running protagonist and checks the menu of looks, the eyewear,
 * the speed of time and the hair. Slash opens the menu, a letter then picks a look, and the same
 * letter may have an everyday use without the menu. Looks that raise the egg flag keep the menu
 * shut afterwards, so the order of the presses matters, as does whether the editor's cursor is on
 * to lower that flag. The tests call Begin before anything else.
 */
#include "engine/core/time.h"
#include "engine/input/input_state.h"
#include "engine/render/image_effects.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"
#include "modding/editor/high_light_bug_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "school/manager/student_manager_script.h"
#include "support/protagonist_test.h"

namespace zv {
namespace {

class DeveloperKeysTest : public ProtagonistTest {
protected:
    // Down for one frame and up for one, so that a second press of the same key counts as new.
    // Inside this fixture it hides the Press that takes a Button.
    void Press(Key key) {
        InputState::Current().SetKey(key, true);
        RunFrames(1);
        InputState::Current().SetKey(key, false);
        RunFrames(1);
    }
    bool MenuShown() { return Facet<ZelvireScreen>(Zelvire()).EasterEggMenu->IsActive(); }
    /// The players' editor's cursor lowers the egg flag every frame wherever the editor is; these tests are of the
    /// flag's own rule, so they switch the cursor off.
    void EditorCursor(bool on) { Facet<Behaviour>(Zelvire()).GetNode().Get<qz_HighLightBugScript>()->SetEnabled(on); }
    static bool Shown(const Ref<Node>& node) { return node->IsActive(); }
    /// Which of the eyewear shows, in the order patch right, patch left, kind glasses, joke glasses, visor.
    std::array<bool, 5> Eyewear() {
        const ZelvireScript& z = Zelvire();
        return {Shown(Facet<ZelvireEggLooks>(z).EyepatchR), Shown(Facet<ZelvireEggLooks>(z).EyepatchL),
                Shown(Facet<ZelvireEggLooks>(z).KONGlasses), Shown(Facet<ZelvireEggLooks>(z).MemeGlasses),
                Shown(Facet<ZelvireEggLooks>(z).CyborgParts[1])};
    }
};

TEST_F(DeveloperKeysTest, PStepsThroughTheEyewearAndTheVisorOnlyWithTheCyborgFrame) {
    Begin();
    using E = std::array<bool, 5>;
    // One row for the state after each press. The sixth press leaves her bare-faced, and the
    // seventh starts again at the right patch, which proves the wrap.
    const E kWithout[] = {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {1, 1, 0, 0, 0}, {0, 0, 1, 0, 0},
                          {0, 0, 0, 1, 0}, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}};
    for (const E& shown : kWithout) {
        Press(Key::P);
        EXPECT_EQ(Eyewear(), shown) << "after eyewear " << Facet<ZelvireEggLooks>(Zelvire()).EyewearID;
    }

    // Puts her at the joke glasses, the fifth step of the table. With the frame part active the
    // next press must show the visor where the table has nothing, and the one after it returns to
    // 0.
    Facet<ZelvireEggLooks>(Zelvire()).EyewearID = 5;
    Facet<ZelvireEggLooks>(Zelvire()).CyborgParts[2]->SetActive(true);
    Press(Key::P);
    EXPECT_EQ(Eyewear(), (E{0, 0, 0, 0, 1}));
    Press(Key::P);
    EXPECT_EQ(Eyewear(), (E{0, 0, 0, 0, 0}));
    EXPECT_EQ(Facet<ZelvireEggLooks>(Zelvire()).EyewearID, 0);
}

TEST_F(DeveloperKeysTest, TimeKeysStepByFiveBetweenOneAndTwentyFiveAndHairVolumeStopsAtItsEnds) {
    Begin();
    struct Step {
        Key Pressed;
        float Before, After;
    };
    // Going up, anything below 5 lands on 5: 1 and 3 both do, not on 6 and 8. Going down takes off
    // 5 with a floor of 1, so 6 gives 1, and 5 gives 1 instead of 0. At 25 a further step up
    // changes nothing.
    constexpr Step kSteps[] = {{Key::Equals, 1, 5},  {Key::Equals, 5, 10}, {Key::Equals, 20, 25}, {Key::Equals, 25, 25},
                               {Key::Minus, 25, 20}, {Key::Minus, 6, 1},   {Key::Minus, 5, 1},    {Key::Equals, 3, 5}};
    for (const Step& step : kSteps) {
        // Set anew for each row, so that no row depends on the one before.
        Time::SetScale(step.Before);
        Press(step.Pressed);
        EXPECT_EQ(Time::Scale(), step.After) << "from " << step.Before;
    }
    // The last row leaves the scale at 5, which would carry over into the held keys below.
    Time::SetScale(1);

    InputState::Current().SetKey(Key::Period, true);
    RunSeconds(2);
    InputState::Current().SetKey(Key::Period, false);
    // Compared exactly: the volume has to stop on its limit, not swing about it. The hair locks
    // are checked as well, the right one at the top and the left one at the bottom, because they
    // must follow the number.
    EXPECT_EQ(Facet<ZelvireEggLooks>(Zelvire()).HairVolume, 2);
    EXPECT_EQ(Facet<ZelvireRig>(Zelvire()).RightHairLock->LocalScale(), Vec3(2));
    InputState::Current().SetKey(Key::Comma, true);
    RunSeconds(2);
    InputState::Current().SetKey(Key::Comma, false);
    EXPECT_EQ(Facet<ZelvireEggLooks>(Zelvire()).HairVolume, 0.5f);
    EXPECT_EQ(Facet<ZelvireRig>(Zelvire()).LeftHairLock->LocalScale(), Vec3(0.5f));
}

TEST_F(DeveloperKeysTest, TheMenuStaysShutWhenSheCannotMoveIsUpHighOrHasWornALookOrIsInMissionMode) {
    Begin();
    ZelvireScript& z = Zelvire();
    // The obstacles come one at a time, and each is taken away before the next, so a shut menu can
    // be blamed on that one alone.
    Facet<ZelvireActions>(z).CanMove = false;
    Press(Key::Slash);
    EXPECT_FALSE(MenuShown()) << "while busy";
    Facet<ZelvireActions>(z).CanMove = true;

    Facet<Behaviour>(z).GetNode().SetPosition(kStart + kUp * 1200.0f);
    Press(Key::Slash);
    EXPECT_FALSE(MenuShown()) << "up high";
    Facet<Behaviour>(z).GetNode().SetPosition(kStart);
    RunFrames(2);

    Facet<ZelvireState>(z).NoDebug = true;
    Press(Key::Slash);
    // NoDebug must stop the time keys as well as the menu, hence the check that the scale is still
    // 1.
    Press(Key::Equals);
    EXPECT_FALSE(MenuShown()) << "in mission mode";
    EXPECT_EQ(Time::Scale(), 1);
    Facet<ZelvireState>(z).NoDebug = false;

    // With nothing in the way the menu does open; without this the refusals above would prove
    // little.
    Press(Key::Slash);
    ASSERT_TRUE(MenuShown());
    Press(Key::Slash);
    EXPECT_FALSE(MenuShown()) << "Slash is a toggle";

    // Left on, the cursor would lower the flag again before it could be seen.
    EditorCursor(false);
    Press(Key::Slash);
    Press(Key::B);
    EXPECT_TRUE(Facet<ZelvireState>(z).Egg);
    Press(Key::Slash);
    EXPECT_FALSE(MenuShown()) << "after a look that sets the egg flag";

    EditorCursor(true);
    // A single frame with the cursor back is enough to lower the flag.
    RunFrames(1);
    EXPECT_FALSE(Facet<ZelvireState>(z).Egg) << "the editor's cursor lowers the flag";
    Press(Key::Slash);
    EXPECT_TRUE(MenuShown()) << "so the menu opens again";
}

TEST_F(DeveloperKeysTest, AKeyThatPicksALookStillDoesItsEverydayWork) {
    Begin();
    ZelvireScript& z = Zelvire();
    Press(Key::Slash);
    Press(Key::O);
    EXPECT_EQ(Facet<ZelvireMotion>(z).AccessoryID, 0)
        << "with the menu open, O is the hero's look and leaves the accessory alone";
    EXPECT_TRUE(Shown(Facet<ZelvireEggLooks>(z).Cape));
    EXPECT_FALSE(Shown(Facet<ZelvireRig>(z).Barcode));
    // Picking a look closes the menu, which is why the next O needs no Slash to reach its everyday
    // use.
    EXPECT_FALSE(MenuShown());

    // Without the menu, O is the accessory again, and the look does not undo what came before.
    Press(Key::O);
    EXPECT_EQ(Facet<ZelvireMotion>(z).AccessoryID, 1);
    EXPECT_TRUE(Shown(Facet<ZelvireEggLooks>(z).Cape));
}

TEST_F(DeveloperKeysTest, TOnTheMenuIsTheGiantHuntersLookAndSendsNoGuide) {
    Begin();
    EditorCursor(false);
    ZelvireScript& z = Zelvire();
    // Makes sure that there is no guide to begin with, or its absence after the look would say
    // nothing.
    ASSERT_FALSE(Facet<ZelvireHands>(z).NewTrail);
    Press(Key::Slash);
    ASSERT_TRUE(MenuShown());
    Press(Key::T);
    EXPECT_EQ(Facet<ZelvireRig>(z).MyRenderer->GetMaterial(0).MainTexture, Facet<ZelvireEggLooks>(z).TitanTexture);
    EXPECT_FALSE(Facet<ZelvireHands>(z).NewTrail) << "no guide walks off to her classroom";
    Press(Key::T);
    EXPECT_TRUE(Facet<ZelvireHands>(z).NewTrail) << "without the menu, T sends the guide";
}

TEST_F(DeveloperKeysTest, PInTheMenuCyclesTheEyewearBeforeTheSoldierTakesThePatchesOff) {
    Begin();
    EditorCursor(false);
    ZelvireScript& z = Zelvire();
    Press(Key::Slash);
    Press(Key::P);
    // The number and the patch together show the order. Step 1 puts on the right patch, so finding
    // it gone while the number is 1 means the look came second; the other way round it would still
    // show.
    EXPECT_EQ(Facet<ZelvireEggLooks>(z).EyewearID, 1) << "the eyewear moved on";
    EXPECT_FALSE(Shown(Facet<ZelvireEggLooks>(z).EyepatchR));
    EXPECT_TRUE(Facet<ZelvireState>(z).Egg);
    EXPECT_EQ(Facet<ZelvireRig>(z).MyRenderer->GetMesh(), Facet<ZelvireEggLooks>(z).PunishedMesh);
    EXPECT_EQ(Facet<ZelvireRig>(z).MyRenderer->GetMaterial(1).Shader, Shader::ToonCutoff);
}

TEST_F(DeveloperKeysTest, LooksThatLeaveTheMenuUsableToggleAndKeepWhatCameBefore) {
    Begin();
    EditorCursor(false);
    ZelvireScript& z = Zelvire();
    // Kept for the ink rage check at the end, which compares with this and assumes neither on nor
    // off.
    const bool grey_before = Facet<ZelvireScreen>(z).SelectGrayscale->IsEnabled();
    Press(Key::Slash);
    Press(Key::R);
    EXPECT_TRUE(Facet<ZelvireSchool>(z).StudentManager->Pose);
    // The menu has to be opened for each pick. That it opens here also shows that the pose did not
    // raise the egg flag.
    Press(Key::Slash);
    Press(Key::R);
    EXPECT_FALSE(Facet<ZelvireSchool>(z).StudentManager->Pose) << "a second pose puts the students back";

    Press(Key::Slash);
    Press(Key::L);
    Press(Key::Slash);
    EXPECT_FALSE(MenuShown()) << "the agent sets the egg flag";
    EXPECT_EQ(Facet<ZelvireRig>(z).MyRenderer->GetMaterial(0).MainTexture, Facet<ZelvireEggLooks>(z).AgentSuit);

    // Let the menu be used again, to see that one look only overwrites what it touches.
    Facet<ZelvireState>(z).Egg = false;
    Press(Key::Slash);
    Press(Key::V);
    // The mesh changes and the texture does not, so the two looks lie on top of each other.
    EXPECT_EQ(Facet<ZelvireRig>(z).MyRenderer->GetMesh(), Facet<ZelvireEggLooks>(z).LongUniform);
    EXPECT_EQ(Facet<ZelvireRig>(z).MyRenderer->GetMaterial(0).MainTexture, Facet<ZelvireEggLooks>(z).AgentSuit)
        << "the long skirt keeps the agent's suit";
    EXPECT_FALSE(Facet<ZelvireState>(z).Egg);

    Press(Key::Slash);
    Press(Key::H);
    // Full desaturation is written into the effect whether it is running or not.
    EXPECT_EQ(Facet<ZelvireScreen>(z).SelectGrayscale->Desaturation, 1);
    EXPECT_EQ(Facet<ZelvireScreen>(z).SelectGrayscale->IsEnabled(), grey_before)
        << "ink rage leaves the effect switched as it was";
    EXPECT_EQ(Facet<ZelvireMotion>(z).Hairstyle, 15);
}

}  // namespace
}  // namespace zv
