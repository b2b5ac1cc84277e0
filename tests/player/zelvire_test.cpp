/*
 * Drives her with sticks, buttons and direct calls and measures how she moves, laughs, gets
 * bloody, dresses and handles weapons and gloves. Tests call Begin before they touch her; where
 * she has to belong to a club from the start, the club is set ahead of that. Her state is spread
 * over several parts, so Facet picks the part that holds the field or method in question. Sticks
 * and buttons keep their last value, which is why steps that follow one another set them back or
 * count on them still being down.
 */
#include "content/figures/wardrobe.h"
#include "crime/police/police_script.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_state.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/heart_rate_monitor.h"
#include "player/camera/camera_effects_script.h"
#include "player/input/input_device_script.h"
#include "player/items/glove_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_menu_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/footsteps_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_egg_looks.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "player/zelvire/zelvire_motion.h"
#include "player/zelvire/zelvire_rig.h"
#include "player/zelvire/zelvire_school.h"
#include "player/zelvire/zelvire_screen.h"
#include "player/zelvire/zelvire_state.h"
#include "player/zelvire/zelvire_wardrobe.h"
#include "school/student/student_basics.h"
#include "state/globals/club_globals.h"
#include "state/globals/student_globals.h"
#include "support/protagonist_test.h"

namespace zv {
namespace {

class ZelvireTest : public ProtagonistTest {
protected:
    /// Metres a second, with the stick half pushed to the right.
    float MeasureSpeed() {
        // Starts 3 metres to the left, so that the run to the right passes near the usual start.
        // The first 0.7 seconds let her reach full speed and are left out of the measurement.
        Facet<Behaviour>(Zelvire()).GetNode().SetPosition(kStart - kRight * 3.0f);
        Set(Axis::Horizontal, 0.5f);
        RunSeconds(0.7f);
        const Vec3 from = Facet<ZelvireMethods>(Zelvire()).Position();
        RunSeconds(0.5f);
        Set(Axis::Horizontal, 0);
        // Half a second was measured, so the distance is doubled: 0.75 metres gives 1.5 metres a
        // second.
        return (Facet<ZelvireMethods>(Zelvire()).Position().x - from.x) * 2;
    }
    StanceType Stance() { return Facet<ZelvireMotion>(Zelvire()).Stance.Current(); }
    bool Wears(Outfit outfit) {
        return Facet<ZelvireRig>(Zelvire()).MyRenderer->GetMesh() == OutfitMesh(outfit, Wearer::Protagonist);
    }
};

TEST_F(ZelvireTest, TheCrouchButtonStepsThroughTheStancesAndEachHasItsSpeeds) {
    Begin();
    EXPECT_NEAR(MeasureSpeed(), 1.5f, 0.02f);
    Set(Button::LB, true);
    EXPECT_NEAR(MeasureSpeed(), 5, 0.02f);
    Set(Button::LB, false);

    Press(Button::RS);
    EXPECT_NEAR(MeasureSpeed(), 0.9f, 0.02f);
    Set(Axis::Horizontal, 0.5f);
    Set(Axis::Vertical, -0.25f);
    RunFrames(2);
    // The sum of both axes without their signs: 0.5 + 0.25.
    EXPECT_EQ(Facet<ZelvireMotion>(Zelvire()).FlapSpeed, 0.75f);
    Set(Axis::Horizontal, 0);
    Set(Axis::Vertical, 0);
    Press(Button::RS);
    EXPECT_EQ(Stance(), StanceType::Standing);
    // A tap from crouching stood her up, while a hold goes down to the crawl, and a second hold
    // comes back up to crouching.
    Hold(Button::RS, 0.6f);
    EXPECT_NEAR(MeasureSpeed(), 0.5f, 0.02f);
    Hold(Button::RS, 0.6f);
    EXPECT_EQ(Stance(), StanceType::Crouching);

    // She crawls first, then runs: the run button lifts her to a crouch, whose running speed is
    // 2.4 and not the 0.5 of crawling.
    Hold(Button::RS, 0.6f);
    Set(Button::LB, true);
    EXPECT_NEAR(MeasureSpeed(), 2.4f, 0.02f);
    EXPECT_EQ(Stance(), StanceType::Crouching);
}

TEST_F(ZelvireTest, OnlyHerRunningStepsAreHeard) {
    Begin();
    const AudioSource& steps = *GetScene().FindFirst<FootstepsScript>()->Sound;
    // Moves her forward for 90 frames and tells whether the steps sounded in any of them. The
    // second of rest at the end keeps a sound from one call out of the next.
    const auto heard = [&](bool runs) {
        Set(Button::LB, runs);
        Set(Axis::Vertical, 1);
        int frames = 0;
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames(1);
            frames += steps.IsPlaying();
        }
        Set(Axis::Vertical, 0);
        Set(Button::LB, false);
        RunSeconds(1);
        return frames > 0;
    };
    EXPECT_FALSE(heard(false)) << "walking";
    EXPECT_TRUE(heard(true)) << "running";
    Press(Button::RS);
    ASSERT_EQ(Stance(), StanceType::Crouching);
    RunSeconds(1);
    EXPECT_FALSE(heard(true)) << "running crouched";
}

TEST_F(ZelvireTest, HoldingTheVisionButtonSlowsTimeAndTappingItLaughsHerSane) {
    Begin();
    ZelvireScript& z = Zelvire();
    Set(Button::RB, true);
    RunSeconds(1.5f);
    EXPECT_NEAR(Time::Scale(), 0.5f, 0.01f);
    EXPECT_TRUE(Facet<ZelvireScreen>(z).HighlightingR->IsEnabled());
    Set(Button::RB, false);
    RunFrames(10);
    // Read only ten frames after letting go, so the scale must still be close to 0.5; a second
    // later it is exactly 1 again.
    EXPECT_LT(Time::Scale(), 0.6f) << "time comes back slowly";
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
    // A long hold of the button is for vision and must not also have started a laugh.
    EXPECT_FALSE(Facet<ZelvireActions>(z).Laughing || Facet<ZelvireScreen>(z).Vignette->IsEnabled());

    Facet<ZelvireMethods>(z).SetSanity(50);
    for (int tap = 0; tap < 11; ++tap) Press(Button::RB);
    EXPECT_EQ(Facet<ZelvireAnims>(z).LaughAnim, "f02_laugh_03");
    // Eleven taps reach this clip but give back no sanity yet; the gain is looked for after the
    // next taps bring the intensity to 20.
    EXPECT_EQ(Facet<ZelvireMethods>(z).Sanity(), 50);
    for (int tap = 0; tap < 12; ++tap) Press(Button::RB);
    EXPECT_EQ(Facet<ZelvireMotion>(z).LaughIntensity, 20);
    // No more taps follow, so she stops by herself, and the whole laugh restores about 20 points:
    // 50 becomes more than 69.
    EXPECT_TRUE(RunUntil([&] { return Facet<ZelvireActions>(z).CanMove; }, 2.1f));
    EXPECT_GT(Facet<ZelvireMethods>(z).Sanity(), 69);
}

TEST_F(ZelvireTest, EachLevelOfTheLaughIsHeardOnce) {
    Begin();
    ZelvireScript& z = Zelvire();
    Press(Button::RB);
    ASSERT_TRUE(Facet<ZelvireActions>(z).Laughing);
    // The taps keep her at the first level for longer than its sound lasts.
    const float heard = Facet<ZelvireAnims>(z).Laugh1.Length();
    // The loop below keeps her laughing for at least 1.6 seconds, so a sound shorter than 1.3 is
    // over when silence is checked.
    ASSERT_LT(heard, 1.3f);
    for (int tap = 0; tap < 4; ++tap) {
        RunSeconds(0.4f);
        Press(Button::RB);
    }
    ASSERT_TRUE(Facet<ZelvireActions>(z).Laughing);
    EXPECT_EQ(Facet<ZelvireAnims>(z).LaughClip, Facet<ZelvireAnims>(z).Laugh1);
    EXPECT_FALSE(Facet<ZelvireRig>(z).MyAudio->IsPlaying());
    // The sixth tap in all moves her to the second level.
    Press(Button::RB);
    EXPECT_EQ(Facet<ZelvireAnims>(z).LaughClip, Facet<ZelvireAnims>(z).Laugh2);
    EXPECT_TRUE(Facet<ZelvireRig>(z).MyAudio->IsPlaying());
}

TEST_F(ZelvireTest, SanityAndBloodShowOnHerAndAreCountedOnce) {
    Begin();
    ZelvireScript& z = Zelvire();
    Facet<ZelvireMethods>(z).SetSanity(kHighSanity);
    EXPECT_EQ(Facet<ZelvireScreen>(z).HeartRate->TraceColor(), Facet<ZelvireScreen>(z).HeartRate->MediumColor);
    Facet<ZelvireMethods>(z).SetSanity(kLowSanity);
    EXPECT_TRUE(Facet<ZelvireState>(z).SanityWarning);
    EXPECT_EQ(Facet<ZelvireRig>(z).Hairstyles[2]->Get<Renderer>()->GetBlendShapeWeight(0), kLowSanity);
    Facet<ZelvireMethods>(z).SetSanity(-5);
    EXPECT_EQ(Facet<ZelvireScreen>(z).HeartRate->BeatsPerMinute, 240);
    RunSeconds(5);
    EXPECT_NEAR(Facet<ZelvireScreen>(z).CameraEffects->Vignette->Intensity, 5, 0.1f);

    Facet<ZelvireMethods>(z).SetBloodiness(20);
    Facet<ZelvireMethods>(z).SetBloodiness(40);
    EXPECT_EQ(Police().BloodyClothing, 1);
    EXPECT_EQ(Facet<ZelvireRig>(z).MyProjector->MainTexture, Facet<ZelvireWardrobe>(z).BloodTextures[2]);
    Facet<ZelvireMethods>(z).SetBloodiness(0);
    EXPECT_FALSE(Facet<ZelvireRig>(z).MyProjector->IsEnabled());
    Facet<ZelvireMethods>(z).Robe();
    Facet<ZelvireMethods>(z).SetBloodiness(100);
    EXPECT_EQ(Police().BloodyClothing, 1);

    // The blood is hers: it stays on her skin in the robe, and leaves the robe's cloth clean.
    for (int slot = 0; slot < Facet<ZelvireRig>(z).MyRenderer->Materials.Size(); ++slot) {
        const bool cloth =
            Facet<ZelvireRig>(z).MyRenderer->GetMaterial(slot).MainTexture == Facet<ZelvireWardrobe>(z).RobeTexture;
        // The shift is done before the &, so this reads the bit for one slot: with a mask of 5,
        // slots 0 and 2 give 1 and slot 1 gives 0.
        EXPECT_EQ(Facet<ZelvireRig>(z).MyProjector->IgnoreSlots >> slot & 1, cloth ? 1u : 0u) << slot;
    }
    Facet<ZelvireMethods>(z).SetUniform();
    EXPECT_EQ(Facet<ZelvireRig>(z).MyProjector->IgnoreSlots, 0u);
    EXPECT_EQ(Facet<ZelvireMethods>(z).Bloodiness(), 100);
}

TEST_F(ZelvireTest, NearRavozaSheStandsUpAndCalmsDown) {
    Begin();
    ZelvireScript& z = Zelvire();
    // Checked first, because the next step points the field at a bare node. That node stays where
    // it is put, so the distance to her is exact.
    ASSERT_EQ(Facet<ZelvireSchool>(z).Ravoza, Facet<Behaviour>(Student(1)).GetNode());
    // Just over a metre away does not yet count as near; the 0.9 used below does.
    Facet<ZelvireSchool>(z).Ravoza = GetScene().NewNode("StandIn", kStart + kForward * 1.01f);
    Facet<ZelvireMethods>(z).SetSanity(70);
    Press(Button::RS);
    EXPECT_FALSE(Facet<ZelvireState>(z).NearRavoza);

    Facet<ZelvireSchool>(z).Ravoza->SetZ(kStart.z + 0.9f);
    RunSeconds(1);
    EXPECT_EQ(Stance(), StanceType::Standing);
    EXPECT_NEAR(Facet<ZelvireMethods>(z).Sanity(), 80, 0.5f);
    EXPECT_GT(Facet<ZelvireRig>(z).HeartBeat->Volume, 0.99f);
    Facet<ZelvireSchool>(z).Ravoza->SetZ(kStart.z + 2);
    RunSeconds(1);
    EXPECT_FALSE(Facet<ZelvireScreen>(z).ColorCorrection->IsEnabled());
    EXPECT_EQ(Facet<ZelvireRig>(z).HeartBeat->Volume, 0);
}

TEST_F(ZelvireTest, LostSanityBendsHerBackUnlessTheWingsAreOut) {
    Begin();
    ZelvireScript& z = Zelvire();
    Facet<ZelvireMethods>(z).SetSanity(0);
    RunSeconds(1);
    EXPECT_NEAR(Facet<ZelvireMotion>(z).Slouch, 5, 0.1f);

    ASSERT_TRUE(Facet<ZelvireEggLooks>(z).CirnoWings);
    Facet<ZelvireEggLooks>(z).CirnoWings->SetActive(true);
    RunSeconds(1);
    EXPECT_NEAR(Facet<ZelvireMotion>(z).Slouch, 0, 0.01f);
}

TEST_F(ZelvireTest, StoredNumbersThatNameNoUniformOrClubDoNoHarm) {
    Begin();
    for (const int number : {0, -3, 6, 99}) {
        StudentGlobals::FemaleUniform = number;
        ClubGlobals::Club = static_cast<ClubType>(number * 100);
        Facet<ZelvireMethods>(Zelvire()).SetUniform();
        Facet<ZelvireMethods>(Zelvire()).ClubAccessory();
        // An unknown uniform number is written back as 1, so the stored value itself changes and
        // is not just passed over.
        EXPECT_EQ(StudentGlobals::FemaleUniform, 1);
        EXPECT_TRUE(Wears(Outfit::Uniform1));
        for (const Ref<Node>& accessory : Facet<ZelvireRig>(Zelvire()).ClubAccessories)
            EXPECT_FALSE(accessory && accessory->IsActive());
    }
}

TEST_F(ZelvireTest, ClubAttireComesOffToWhatSheWoreBeforeOrToTheRobeIfSheIsBloody) {
    ClubGlobals::Club = ClubType::Art;
    Begin();
    ZelvireScript& z = Zelvire();
    // Set by hand to something other than the uniform, so that a return to what she wore before
    // can be told from a return to the uniform.
    Facet<ZelvireMotion>(z).PreviousSchoolwear = SchoolwearType::GymWear;
    Facet<ZelvireMethods>(z).ChangeClubwear();
    EXPECT_TRUE(Wears(Outfit::Apron));
    Facet<ZelvireMethods>(z).ChangeClubwear();
    EXPECT_TRUE(Wears(Outfit::Gym));

    Facet<ZelvireMethods>(z).ChangeClubwear();
    Facet<ZelvireMethods>(z).SetBloodiness(40);
    // The attire hides the blood until it comes off. Then the robe takes the place of the gym
    // clothes, and the blood shows.
    EXPECT_FALSE(Facet<ZelvireMethods>(z).IsVisiblyBloody());
    Facet<ZelvireMethods>(z).ChangeClubwear();
    EXPECT_TRUE(Wears(Outfit::Robe));
    EXPECT_TRUE(Facet<ZelvireMethods>(z).IsVisiblyBloody());
    EXPECT_FALSE(Facet<ZelvireState>(z).ClubAttire || Facet<ZelvireRig>(z).ClubAccessories[ClubType::Art]->IsActive());
}

TEST_F(ZelvireTest, DroppingOnePocketsWeaponKeepsTheOther) {
    Begin();
    ZelvireScript& z = Zelvire();
    const Ref<WeaponScript> knife = Facet<ZelvireSchool>(z).WeaponManager->Weapons[kKnifeID],
                            shears = Facet<ZelvireSchool>(z).WeaponManager->Weapons[kShearsID];
    // Taken in this order, the knife goes to slot 1 and the shears to slot 2, in hand.
    for (const Ref<WeaponScript>& weapon : {knife, shears}) weapon->BePickedUp();
    ASSERT_EQ(Facet<ZelvireMethods>(z).EquippedWeapon(), shears);

    // The weapon menu would take the pocket's weapon in hand as the button goes down.
    Facet<ZelvireScreen>(z).WeaponMenu->SetEnabled(false);
    Set(Axis::DpadX, -1);
    RunSeconds(0.4f);
    // After 0.4 seconds the knife is still hers and at 0.6 it is gone, so a brief press does not
    // drop a weapon.
    EXPECT_EQ(Facet<ZelvireHands>(z).Weapon[1], knife);
    RunSeconds(0.2f);
    EXPECT_FALSE(Facet<ZelvireHands>(z).Weapon[1] || Facet<ZelvireMethods>(z).Armed() || knife->GetNode().Parent());
    EXPECT_EQ(Facet<ZelvireHands>(z).Weapon[2], shears);
    EXPECT_FALSE(shears->GetNode().IsActive());
}

TEST_F(ZelvireTest, GlovesComeOffOnlyIfTheButtonIsHeldToTheEnd) {
    ClubGlobals::Club = ClubType::Drama;
    Begin();
    ZelvireScript& z = Zelvire();
    GloveScript& gloves = The<GloveScript>();
    Facet<ZelvireMethods>(z).SetBloodiness(20);
    gloves.Prompt->SetFill(kPromptA, 0);
    gloves.Update();
    // Her uniform and the gloves, which she put on while bloody.
    EXPECT_EQ(Police().BloodyClothing, 2);

    Set(Axis::DpadY, -1);
    ASSERT_TRUE(RunUntil([&] { return Facet<ZelvireActions>(z).Degloving; }, 0.6f));
    Set(Axis::DpadY, 0);
    RunSeconds(0.5f);
    EXPECT_TRUE(Facet<ZelvireActions>(z).CanMove && Facet<ZelvireState>(z).Gloved);

    Set(Axis::DpadY, -1);
    EXPECT_TRUE(RunUntil([&] { return !Facet<ZelvireState>(z).Gloved; }, 10));
    EXPECT_TRUE(Facet<ZelvireActions>(z).CanMove && gloves.GetNode().IsActive() && !gloves.GetNode().Parent());
}

TEST_F(ZelvireTest, OnTheKeyboardOnlyLettingGoOfTheKeyStopsTheGlovesComingOff) {
    ClubGlobals::Club = ClubType::Drama;
    Begin();
    ZelvireScript& z = Zelvire();
    GloveScript& gloves = The<GloveScript>();
    gloves.Prompt->SetFill(kPromptA, 0);
    gloves.Update();
    ASSERT_TRUE(Facet<ZelvireState>(z).Gloved);
    Facet<ZelvireSchool>(z).InputDevice->Type = InputDeviceType::MouseAndKeyboard;
    // Put in this state by hand, because starting it with the key would leave the key held, and
    // the first check needs one that never was.
    Facet<ZelvireActions>(z).Degloving = true;
    Facet<ZelvireActions>(z).CanMove = false;
    RunFrames(3);
    EXPECT_TRUE(Facet<ZelvireActions>(z).Degloving) << "a key that was never held has not been let go";
    InputState::Current().SetKey(Key::Digit1, true);
    RunFrames(1);
    // It is the change from down to up that stops her, which is why a frame runs with the key down
    // first.
    InputState::Current().SetKey(Key::Digit1, false);
    RunFrames(1);
    EXPECT_FALSE(Facet<ZelvireActions>(z).Degloving);
    EXPECT_TRUE(Facet<ZelvireActions>(z).CanMove && Facet<ZelvireState>(z).Gloved);
}

TEST_F(ZelvireTest, RunningWildInAStairwellNeverPutsAWallBetweenHerAndTheCamera) {
    Begin();
    ZelvireScript& z = Zelvire();
    Facet<Behaviour>(z).GetNode().SetPosition({-19, 12, 39});
    Set(Button::LB, true);
    for (int frame = 0; frame < 1800; ++frame) {
        // New random directions come every 25 frames, 72 times in 1800 frames; in between she runs
        // on steadily into whatever is there.
        if (frame % 25 == 0) {
            for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) Set(axis, Random::Range(-1.0f, 1.0f));
            for (const Axis axis : {Axis::MouseX, Axis::MouseY}) Set(axis, Random::Range(-2.0f, 2.0f));
        }
        RunFrames();
        const Vec3 camera = Facet<ZelvireScreen>(z).MainCamera->GetNode().Position();
        // The line goes from the point the camera circles to the camera itself, and structure on
        // it would hide her. The assertion ends the test at the first such frame and names it.
        ASSERT_FALSE(Physics::Of(Facet<Behaviour>(z))
                         .LinecastStructure(Facet<ZelvireScreen>(z).OrbitCamera->Pivot->Position(), camera))
            << frame;
    }
}

TEST_F(ZelvireTest, MashingGetsHerUpSoonerAfterATrip) {
    Begin();
    ZelvireScript& z = Zelvire();
    const auto frames_on_the_floor = [&](bool mash) {
        Facet<ZelvireRig>(z).CharacterAnimation->Restart("f02_bucketTrip_00");
        Facet<ZelvireActions>(z).Tripping = true;
        Facet<ZelvireActions>(z).CanMove = false;
        int frames = 0;
        // Both branches count as two frames, so the totals compare only if Press also runs two.
        // The limit of 1000 ends the loop if she does not get up.
        for (; !Facet<ZelvireActions>(z).CanMove && frames < 1000; frames += 2) mash ? Press(Button::A) : RunFrames(2);
        return frames;
    };
    const int idle = frames_on_the_floor(false);
    EXPECT_NEAR(Facet<ZelvireMethods>(z).Position().z - kStart.z, 1, 0.1f);
    EXPECT_LT(frames_on_the_floor(true), idle / 2);
    // A second idle trip has to take just as long, so the mashing left nothing behind.
    EXPECT_EQ(frames_on_the_floor(false), idle);
}

}  // namespace
}  // namespace zv
