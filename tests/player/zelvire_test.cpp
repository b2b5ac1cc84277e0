#include "content/figures/wardrobe.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/image_effects.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/ui/heart_rate_monitor.h"
#include "player/camera/camera_effects_script.h"
#include "player/items/glove_script.h"
#include "player/prompts/prompt_script.h"
#include "player/weapons/weapon_ids.h"
#include "player/weapons/weapon_manager_script.h"
#include "player/weapons/weapon_menu_script.h"
#include "player/weapons/weapon_script.h"
#include "player/zelvire/footsteps_script.h"
#include "state/globals/club_globals.h"
#include "state/globals/student_globals.h"
#include "support/protagonist_test.h"

namespace zv {
namespace {

class ZelvireTest : public ProtagonistTest {
protected:
    /// Metres a second, with the stick half pushed to the right.
    float MeasureSpeed() {
        Zelvire().GetNode().SetPosition(kStart - kRight * 3.0f);
        Set(Axis::Horizontal, 0.5f);
        RunSeconds(0.7f);
        const Vec3 from = Zelvire().Position();
        RunSeconds(0.5f);
        Set(Axis::Horizontal, 0);
        return (Zelvire().Position().x - from.x) * 2;
    }
    StanceType Stance() { return Zelvire().Stance.Current(); }
    bool Wears(Outfit outfit) { return Zelvire().MyRenderer->GetMesh() == OutfitMesh(outfit, Wearer::Protagonist); }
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
    EXPECT_EQ(Zelvire().FlapSpeed, 0.75f);
    Set(Axis::Horizontal, 0);
    Set(Axis::Vertical, 0);
    Press(Button::RS);
    EXPECT_EQ(Stance(), StanceType::Standing);
    Hold(Button::RS, 0.6f);
    EXPECT_NEAR(MeasureSpeed(), 0.5f, 0.02f);
    Hold(Button::RS, 0.6f);
    EXPECT_EQ(Stance(), StanceType::Crouching);

    Hold(Button::RS, 0.6f);
    Set(Button::LB, true);
    EXPECT_NEAR(MeasureSpeed(), 2.4f, 0.02f);
    EXPECT_EQ(Stance(), StanceType::Crouching);
}

TEST_F(ZelvireTest, OnlyHerRunningStepsAreHeard) {
    Begin();
    const AudioSource& steps = *GetScene().FindFirst<FootstepsScript>()->Sound;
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
    EXPECT_TRUE(z.HighlightingR->IsEnabled());
    Set(Button::RB, false);
    RunFrames(10);
    EXPECT_LT(Time::Scale(), 0.6f) << "time comes back slowly";
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(z.Laughing || z.Vignette->IsEnabled());

    z.SetSanity(50);
    for (int tap = 0; tap < 11; ++tap) Press(Button::RB);
    EXPECT_EQ(z.LaughAnim, "f02_laugh_03");
    EXPECT_EQ(z.Sanity(), 50);
    for (int tap = 0; tap < 12; ++tap) Press(Button::RB);
    EXPECT_EQ(z.LaughIntensity, 20);
    EXPECT_TRUE(RunUntil([&] { return z.CanMove; }, 2.1f));
    EXPECT_GT(z.Sanity(), 69);
}

TEST_F(ZelvireTest, EachLevelOfTheLaughIsHeardOnce) {
    Begin();
    ZelvireScript& z = Zelvire();
    Press(Button::RB);
    ASSERT_TRUE(z.Laughing);
    // The taps keep her at the first level for longer than its sound lasts.
    const float heard = z.Laugh1.Length();
    ASSERT_LT(heard, 1.3f);
    for (int tap = 0; tap < 4; ++tap) {
        RunSeconds(0.4f);
        Press(Button::RB);
    }
    ASSERT_TRUE(z.Laughing);
    EXPECT_EQ(z.LaughClip, z.Laugh1);
    EXPECT_FALSE(z.MyAudio->IsPlaying());
    Press(Button::RB);
    EXPECT_EQ(z.LaughClip, z.Laugh2);
    EXPECT_TRUE(z.MyAudio->IsPlaying());
}

TEST_F(ZelvireTest, SanityAndBloodShowOnHerAndAreCountedOnce) {
    Begin();
    ZelvireScript& z = Zelvire();
    z.SetSanity(kHighSanity);
    EXPECT_EQ(z.HeartRate->TraceColor(), z.HeartRate->MediumColor);
    z.SetSanity(kLowSanity);
    EXPECT_TRUE(z.SanityWarning);
    z.SetSanity(-5);
    EXPECT_EQ(z.HeartRate->BeatsPerMinute, 240);
    RunSeconds(5);
    EXPECT_NEAR(z.CameraEffects->Vignette->Intensity, 5, 0.1f);

    z.SetBloodiness(20);
    z.SetBloodiness(40);
    EXPECT_EQ(Police().BloodyClothing, 1);
    EXPECT_EQ(z.MyProjector->MainTexture, z.BloodTextures[2]);
    z.SetBloodiness(0);
    EXPECT_FALSE(z.MyProjector->IsEnabled());
    z.Robe();
    z.SetBloodiness(100);
    EXPECT_EQ(Police().BloodyClothing, 1);

    // The blood is hers: it stays on her skin in the robe, and leaves the robe's cloth clean.
    for (int slot = 0; slot < z.MyRenderer->Materials.Size(); ++slot) {
        const bool cloth = z.MyRenderer->GetMaterial(slot).MainTexture == z.RobeTexture;
        EXPECT_EQ(z.MyProjector->IgnoreSlots >> slot & 1, cloth ? 1u : 0u) << slot;
    }
    z.SetUniform();
    EXPECT_EQ(z.MyProjector->IgnoreSlots, 0u);
    EXPECT_EQ(z.Bloodiness(), 100);
}

TEST_F(ZelvireTest, NearRavozaSheStandsUpAndCalmsDown) {
    Begin();
    ZelvireScript& z = Zelvire();
    ASSERT_EQ(z.Ravoza, Student(1).GetNode());
    z.Ravoza = GetScene().NewNode("StandIn", kStart + kForward * 1.01f);
    z.SetSanity(70);
    Press(Button::RS);
    EXPECT_FALSE(z.NearRavoza);

    z.Ravoza->SetZ(kStart.z + 0.9f);
    RunSeconds(1);
    EXPECT_EQ(Stance(), StanceType::Standing);
    EXPECT_NEAR(z.Sanity(), 80, 0.5f);
    EXPECT_GT(z.HeartBeat->Volume, 0.99f);
    z.Ravoza->SetZ(kStart.z + 2);
    RunSeconds(1);
    EXPECT_FALSE(z.ColorCorrection->IsEnabled());
    EXPECT_EQ(z.HeartBeat->Volume, 0);
}

TEST_F(ZelvireTest, StoredNumbersThatNameNoUniformOrClubDoNoHarm) {
    Begin();
    for (const int number : {0, -3, 6, 99}) {
        StudentGlobals::FemaleUniform = number;
        ClubGlobals::Club = static_cast<ClubType>(number * 100);
        Zelvire().SetUniform();
        Zelvire().ClubAccessory();
        EXPECT_EQ(StudentGlobals::FemaleUniform, 1);
        EXPECT_TRUE(Wears(Outfit::Uniform1));
        for (const Ref<Node>& accessory : Zelvire().ClubAccessories) EXPECT_FALSE(accessory && accessory->IsActive());
    }
}

TEST_F(ZelvireTest, ClubAttireComesOffToWhatSheWoreBeforeOrToTheRobeIfSheIsBloody) {
    ClubGlobals::Club = ClubType::Art;
    Begin();
    ZelvireScript& z = Zelvire();
    z.PreviousSchoolwear = SchoolwearType::GymWear;
    z.ChangeClubwear();
    EXPECT_TRUE(Wears(Outfit::Apron));
    z.ChangeClubwear();
    EXPECT_TRUE(Wears(Outfit::Gym));

    z.ChangeClubwear();
    z.SetBloodiness(40);
    EXPECT_FALSE(z.IsVisiblyBloody());
    z.ChangeClubwear();
    EXPECT_TRUE(Wears(Outfit::Robe));
    EXPECT_TRUE(z.IsVisiblyBloody());
    EXPECT_FALSE(z.ClubAttire || z.ClubAccessories[ClubType::Art]->IsActive());
}

TEST_F(ZelvireTest, DroppingOnePocketsWeaponKeepsTheOther) {
    Begin();
    ZelvireScript& z = Zelvire();
    const Ref<WeaponScript> knife = z.WeaponManager->Weapons[kKnifeID], shears = z.WeaponManager->Weapons[kShearsID];
    for (const Ref<WeaponScript>& weapon : {knife, shears}) weapon->BePickedUp();
    ASSERT_EQ(z.EquippedWeapon(), shears);

    // The weapon menu would take the pocket's weapon in hand as the button goes down.
    z.WeaponMenu->SetEnabled(false);
    Set(Axis::DpadX, -1);
    RunSeconds(0.4f);
    EXPECT_EQ(z.Weapon[1], knife);
    RunSeconds(0.2f);
    EXPECT_FALSE(z.Weapon[1] || z.Armed() || knife->GetNode().Parent());
    EXPECT_EQ(z.Weapon[2], shears);
    EXPECT_FALSE(shears->GetNode().IsActive());
}

TEST_F(ZelvireTest, GlovesComeOffOnlyIfTheButtonIsHeldToTheEnd) {
    ClubGlobals::Club = ClubType::Drama;
    Begin();
    ZelvireScript& z = Zelvire();
    GloveScript& gloves = The<GloveScript>();
    z.SetBloodiness(20);
    gloves.Prompt->SetFill(kPromptA, 0);
    gloves.Update();
    EXPECT_EQ(Police().BloodyClothing, 2);

    Set(Axis::DpadY, -1);
    ASSERT_TRUE(RunUntil([&] { return z.Degloving; }, 0.6f));
    Set(Axis::DpadY, 0);
    RunSeconds(0.5f);
    EXPECT_TRUE(z.CanMove && z.Gloved);

    Set(Axis::DpadY, -1);
    EXPECT_TRUE(RunUntil([&] { return !z.Gloved; }, 10));
    EXPECT_TRUE(z.CanMove && gloves.GetNode().IsActive() && !gloves.GetNode().Parent());
}

TEST_F(ZelvireTest, RunningWildInAStairwellNeverPutsAWallBetweenHerAndTheCamera) {
    Begin();
    ZelvireScript& z = Zelvire();
    z.GetNode().SetPosition({-19, 12, 39});
    Set(Button::LB, true);
    for (int frame = 0; frame < 1800; ++frame) {
        if (frame % 25 == 0) {
            for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) Set(axis, Random::Range(-1.0f, 1.0f));
            for (const Axis axis : {Axis::MouseX, Axis::MouseY}) Set(axis, Random::Range(-2.0f, 2.0f));
        }
        RunFrames();
        const Vec3 camera = z.MainCamera->GetNode().Position();
        ASSERT_FALSE(Physics::Of(z).LinecastStructure(z.OrbitCamera->Pivot->Position(), camera)) << frame;
    }
}

TEST_F(ZelvireTest, MashingGetsHerUpSoonerAfterATrip) {
    Begin();
    ZelvireScript& z = Zelvire();
    const auto frames_on_the_floor = [&](bool mash) {
        z.CharacterAnimation->Restart("f02_bucketTrip_00");
        z.Tripping = true;
        z.CanMove = false;
        int frames = 0;
        for (; !z.CanMove && frames < 1000; frames += 2) mash ? Press(Button::A) : RunFrames(2);
        return frames;
    };
    const int idle = frames_on_the_floor(false);
    EXPECT_NEAR(z.Position().z - kStart.z, 1, 0.1f);
    EXPECT_LT(frames_on_the_floor(true), idle / 2);
    EXPECT_EQ(frames_on_the_floor(false), idle);
}

}  // namespace
}  // namespace zv
