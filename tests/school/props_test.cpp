/*
 * Uses the school's props as a player would and checks what they leave behind in the scene, in the
 * globals and in the music. Cases that need a prop alone call Stage, while those that need a
 * loaded school or its daily routine call EnterSchool. Input comes as button presses, as a prompt
 * whose fill is set to zero, or as a direct call on the script, and frames or time must then pass
 * wherever the effect belongs to an update. Some checks deliberately come before any frame has
 * run, to show that the effect is immediate.
 */
#include <algorithm>
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/ui/widgets.h"
#include "player/items/pick_up_script.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_actions.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_hands.h"
#include "player/zelvire/zelvire_methods.h"
#include "school/audio/jukebox_script.h"
#include "school/doors/door_script.h"
#include "school/doors/location_script.h"
#include "school/props/boundary_script.h"
#include "school/props/missing_poster_manager_script.h"
#include "school/props/osu_script.h"
#include "school/props/peek_script.h"
#include "school/props/piano_script.h"
#include "school/props/radio_script.h"
#include "school/props/vending_machine_script.h"
#include "school/student/student_basics.h"
#include "school/student/student_day.h"
#include "state/globals/collectible_globals.h"
#include "state/globals/student_globals.h"
#include "support/props_test.h"

namespace zv {
namespace {

TEST_F(PropsTest, ThePianoAndTheVendingMachineAnswerEachPress) {
    Stage({});
    auto& piano = The<PianoScript>();
    Approach(piano.GetNode(), 1.2f);
    // Each press lasts 0.2 seconds, which is many frames, yet may count only once: three presses
    // must give ID 3.
    for (int press = 0; press < 3; ++press) Hold(Button::A, 0.2f);
    EXPECT_EQ(piano.ID, 3);
    Shot("piano");

    Approach(The<VendingMachineScript>().GetNode(), 1.3f);
    Hold(Button::A);
    Pass(2);
    const Ref<Node> can = GetScene().Find("Can(Clone)");
    ASSERT_TRUE(can);
    // The can must have dropped to about the height of her feet, not hang where it came out.
    EXPECT_NEAR(can->Position().y, Facet<ZelvireMethods>(Zelvire()).Position().y, 0.4f);
    Shot("vending");
}

TEST_F(PropsTest, TheRadioFallsSilentInHerHandAndPlaysWhereSheLeavesIt) {
    Stage({});
    auto& radio = The<RadioScript>();
    Approach(radio.GetNode(), 0.9f);
    Hold(Button::A);
    ASSERT_TRUE(radio.On);
    Shot("radio");
    // Y picks up the radio that A has just switched on, and picking it up must switch it off
    // without another press.
    Hold(Button::Y);
    ASSERT_TRUE(Facet<ZelvireHands>(Zelvire()).PickUp);
    EXPECT_FALSE(radio.On);

    PlaceHer(InCorridor(0), kEast);
    RunSeconds(1);
    Shot("radio_carried");
    Facet<ZelvireMethods>(Zelvire()).EmptyHands();
    RunSeconds(2);
    EXPECT_LT(radio.GetNode().DistanceTo(InCorridor(0)), 0.7f);
    // The radio must answer from the spot where it was dropped, so she is placed in the corridor
    // and not back where it first stood.
    PlaceHer(InCorridor(-1), kEast);
    Hold(Button::A);
    EXPECT_TRUE(radio.On);
    Shot("radio_dropped");
}

TEST_F(PropsTest, TheBrokerRemarksOnALongPeek) {
    Stage({});
    auto& peek = The<PeekScript>();
    Approach(peek.GetNode(), -0.6f);
    Hold(Button::A);
    ASSERT_FALSE(Facet<ZelvireActions>(Zelvire()).CanMove);
    EXPECT_EQ(The<JukeboxScript>().Dip, 0.5f);
    // The remark has to fall between 4 and 5.5: nothing yet at the first check, spoken by the
    // second. The music stays dipped to half until B ends the peek.
    Pass(4);
    EXPECT_FALSE(peek.Spoke);
    Pass(1.5f);
    EXPECT_TRUE(peek.Spoke);
    Shot("peek");
    Press(Button::B);
    EXPECT_TRUE(Facet<ZelvireActions>(Zelvire()).CanMove);
    EXPECT_EQ(The<JukeboxScript>().Dip, 1);
}

TEST_F(PropsTest, ACollectedMangaStaysCollected) {
    Stage({});
    // Emptying the fill completes the prompt as a full hold would, without walking her there.
    GetScene().Find("Manga 1")->Get<PromptScript>()->SetFill(kPromptA, 0);
    RunFrames(3);
    EXPECT_TRUE(CollectibleGlobals::GetMangaCollected(1));
    // Loads the school afresh, so only the saved global can keep the first manga away. The second
    // one shows that the others are still put out.
    EnterSchool();
    EXPECT_FALSE(GetScene().Find("Manga 1"));
    EXPECT_TRUE(GetScene().Find("Manga 2"));
}

TEST_F(PropsTest, EachMissingStudentBelowFiftyHasAPosterWithTheirPortrait) {
    // Set before Stage so that the wall is built with them. Student 50 sits just past the limit,
    // which leaves three posters for four missing students.
    for (const int id : {24, 25, 26, 50}) StudentGlobals::SetStudentMissing(id, true);
    Stage({});
    Node& wall = The<MissingPosterManagerScript>().GetNode();
    // A set of textures, so two posters sharing one picture would count once; a size of 3 means
    // three different portraits.
    std::set<const Texture*> portraits;
    Vec3 last{};
    for (Renderer* sheet : wall.GetAllInChildren<Renderer>()) {
        if (sheet->GetNode().Name() != "Portrait") continue;
        portraits.insert(sheet->GetMaterial().MainTexture.get());
        last = sheet->GetNode().Position();
    }
    EXPECT_EQ(portraits.size(), 3u);
    PlaceHer({last.x + 0.5f, 0, last.z - 1.2f}, 0);
    Shot("posters");
}

TEST_F(PropsTest, TheRhythmGameRunsOnlyWhileItsPlayerSitsAtIt) {
    EnterSchool();
    auto& computer = The<ActivateOsuScript>();
    SkipTo(16.5f);
    ASSERT_TRUE(Await([&] { return computer.Music->IsActiveSelf(); }, 60));
    Pass(2);
    // The stored rotation is in Euler angles and is turned into a quaternion so that Angle can
    // measure the difference. It serves both while she plays and after the mouse has been put
    // back.
    const Quat flat = Euler(computer.OriginalMouseRotation);
    EXPECT_LT(Angle(computer.Mouse->Rotation(), flat), 0.01f) << "it keeps its turn in her moving hand";
    Shot("rhythm_game", *computer.Student, {0.7f, 1.6f, -1.2f});
    // Ending her routine stands for her leaving the computer: within two frames the music must be
    // off and the mouse back at its original place.
    Facet<StudentDay>(computer.Student).Routine = false;
    RunFrames(2);
    EXPECT_FALSE(computer.Music->IsActiveSelf());
    EXPECT_LT(computer.Mouse->DistanceTo(computer.OriginalMousePosition), 0.01f);
    EXPECT_LT(Angle(computer.Mouse->Rotation(), flat), 0.01f);
}

TEST_F(PropsTest, StaticGrowsDownTheStreetAndClearsOnTheWayBack) {
    Stage({});
    PlaceHer({0, 0, -97.5f}, 180);
    EXPECT_NEAR(The<BoundaryScript>().Static->Alpha(), 0.5f, 0.01f);
    Shot("boundary");
    // The static depends on where she stands: half strength at z -97.5, and exactly 0 back at -80,
    // with nothing lingering.
    PlaceHer({0, 0, -80}, 180);
    EXPECT_EQ(The<BoundaryScript>().Static->Alpha(), 0);
    Shot("street");
}

TEST_F(PropsTest, LockingShutsADoorAndALockedDoorNeverOpens) {
    Stage({});
    DoorScript& door = *GetScene().Find("Library Door")->Get<DoorScript>();
    door.OpenDoor();
    Pass(3);
    // LockDoor is expected to close the leaves but leave Locked false; the flag is set through
    // SetLocked, further down.
    door.LockDoor();
    Pass(3);
    EXPECT_NEAR(door.Doors[0]->LocalPosition().x, door.ClosedPositions[0], 0.01f);
    EXPECT_FALSE(door.Locked);

    PlaceHer(door.GetNode().TransformPoint(kForward), 0);
    door.CloseDoor();
    door.SetLocked(true);
    // The prompt is completed straight after CloseDoor, with no frame in between, so the leaves
    // are still on their way when the lock has to refuse.
    door.Prompt->SetFill(kPromptA, 0);
    RunFrames(5);
    EXPECT_FALSE(door.Open) << "even while the leaves are still moving";
}

TEST_F(PropsTest, TheStandsTrackSilencesTheSchoolMusicAndEndsWithTheGame) {
    Stage({});
    auto& jukebox = The<JukeboxScript>();
    RunFrames(3);
    const auto jojo = std::ranges::find_if(
        jukebox.SpecialTracks, [](const Ref<AudioSource>& track) { return track->GetNode().Name() == "Jojo"; });
    // Must come before the dereference below: it leaves the test when no track has that name.
    ASSERT_NE(jojo, jukebox.SpecialTracks.end());
    AudioSource& track = **jojo;
    EXPECT_EQ(track.Clip.Name(), "music/egg_stand");
    EXPECT_FALSE(track.IsPlaying());

    jukebox.PlayJojo();
    EXPECT_TRUE(jukebox.Egg);
    EXPECT_EQ(jukebox.Volume, 0.5f);
    // Checked before any frame runs, so PlayJojo itself must silence all three layers. The later
    // check shows that the jukebox's own updates do not bring the music back.
    EXPECT_EQ(jukebox.FullSanity->Volume + jukebox.HalfSanity->Volume + jukebox.NoSanity->Volume, 0);
    EXPECT_TRUE(track.IsPlaying());
    RunFrames(3);
    EXPECT_GT(track.Volume, 0);
    EXPECT_EQ(jukebox.FullSanity->Volume, 0) << "the school music stays silent under it";

    jukebox.GameOver();
    EXPECT_FALSE(track.IsPlaying());
}

TEST_F(PropsTest, TheMusicRestartsAtItsVolumeAndAFloorBeginsAtItsBoundary) {
    Stage({});
    auto& jukebox = The<JukeboxScript>();
    jukebox.Volume = 0.6f;
    // The same call stops and restarts. The first takes the volume from 0.6 to 0 at once, and the
    // second must bring back 0.6, so the old value has to be remembered in between.
    jukebox.StartStopMusic();
    EXPECT_EQ(jukebox.Volume, 0);
    jukebox.StartStopMusic();
    RunFrames(3);
    EXPECT_EQ(jukebox.Volume, 0.6f);

    auto& panel = The<PanelScript>();
    // A bare node takes the player's place so that its height can be set exactly, and Update is
    // called by hand so that no frame is needed.
    panel.Player = GetScene().NewNode("Visitor");
    for (const auto& [height, floor] :
         {std::pair(panel.Floor1Height, "Second Floor"), {panel.Floor2Height, "Third Floor"}}) {
        // Placed exactly on the boundary, which must already count as the upper floor: at
        // Floor1Height the panel says "Second Floor".
        panel.Player->SetPosition(kUp * height);
        panel.Update();
        EXPECT_EQ(panel.Floor, floor);
    }
}

}  // namespace
}  // namespace zv
