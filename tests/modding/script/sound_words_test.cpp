/*
 * Checks the script lines that play sounds, fetch a download into an audio source and copy objects
 * out of an asset pack. The fixture first writes a sound and a pack built in code to the PoseMode
 * folder, and the scripts then reach them by path. Sources are counted against a number taken
 * beforehand, so those the school has already don't matter. The last test turns to empty slots,
 * bad paths and broken packs, where the script must stay on its line and leave no object or source
 * behind.
 */
#include "engine/animation/animation.h"
#include "engine/animation/clip_file.h"
#include "engine/audio/audio_source.h"
#include "engine/pack/pack_file.h"
#include "engine/render/renderer.h"
#include "engine/storage/assets.h"
#include "modding/components/sound_monitor.h"
#include "support/script_school_test.h"

namespace zv {
namespace {

constexpr std::string_view kJingle = "music/zelvania_jingle.ogg";

/// A lantern on a pole: a textured triangle on a child node, and one clip.
PackData LanternPack() {
    PackData pack;
    // One flat colour, so reading any pixel back from the copied lantern shows whether the picture
    // came through the pack.
    pack.Textures.push_back(Image(4, 4, Pixel{231, 177, 63, 255}).EncodePng());
    PackMesh& mesh = pack.Meshes.emplace_back();
    mesh.Name = "Lantern";
    for (const Vec3& corner : {Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(1, 0, 0)})
        mesh.Vertices.push_back({.Position = corner});
    // Three vertices allow the indices 0 to 2; the bad-pack test raises one of them to 3.
    mesh.Submeshes.push_back({.Indices = {0, 1, 2}, .Texture = 0});
    NamedClip sway{.Names = {"Sway"}};
    sway.Motion.Length = 1;
    const std::array<Vec4, 2> places{Vec4(0, 1, 0, 0), Vec4(0, 1.5f, 0, 0)};
    // The track names its node, so "Glass" has to match the child node below for the clip to move
    // it, here from height 1 to 1.5.
    sway.Motion.AddTrack("Glass", Channel::Position, places);
    pack.Clips = EncodeClips(std::span(&sway, 1));
    PackObject& lantern = pack.Objects.emplace_back();
    lantern.Name = "Lantern";
    lantern.Animated = true;
    lantern.Nodes.push_back({.Name = "Pole"});
    // Parent and Mesh are positions in the pack's lists: 0 is the pole pushed just before and the
    // only mesh.
    lantern.Nodes.push_back({.Name = "Glass", .Parent = 0, .Position = Vec3(0, 1, 0), .Mesh = 0});
    return pack;
}

class SoundWordsTest : public ScriptSchoolTest {
protected:
    // PlaySound lines give the bare file name, so the sound must lie in PoseMode/Sounds; the pack
    // is named with its folder and goes one level up.
    void SetUp() override {
        EnterSchoolWithEditor();
        const std::optional<std::string> jingle = Assets::Read(kJingle);
        ASSERT_TRUE(jingle);
        ASSERT_TRUE(Assets::Write("PoseMode/Sounds/jingle.ogg", *jingle));
        ASSERT_TRUE(Assets::Write("PoseMode/lantern.pack", EncodePack(LanternPack())));
    }
    /// Every audio source in the scene that plays.
    size_t PlayingSources() {
        size_t playing = 0;
        // IsPlaying counts as 0 or 1, so the sum is the number of playing sources.
        for (AudioSource* source : GetScene().FindAll<AudioSource>()) playing += source->IsPlaying();
        return playing;
    }
};

TEST_F(SoundWordsTest, TheEditorsSoundsPlayFromTheirFolderAtAPointOrFromAnObject) {
    const size_t before = PlayingSources();
    auto& module = RunScript(
        "OneFrame:true\nPlaySound:jingle.ogg:ZelvireChan\nPlaySound2:jingle.ogg:1:2:3\n"
        "PlaySound3:jingle.ogg:true:ZelvireChan:0.5\nPlaySound4:jingle.ogg:false:ZelvireChan:0.25:1.5\n",
        2);
    EXPECT_TRUE(Completed(module));
    EXPECT_EQ(PlayingSources(), before + 4);
    const auto sources = ZelvireNode().GetAll<AudioSource>();
    // Two of the four sounds are given to her node, and the last two sources found there should be
    // theirs; the size check keeps the index below from wrapping.
    ASSERT_GE(sources.size(), 2u);
    const AudioSource& pitched = *sources.back();
    EXPECT_FALSE(pitched.Loop);
    EXPECT_EQ(pitched.Volume, 0.25f);
    EXPECT_EQ(pitched.Pitch, 1.5f);
    // The source before the last belongs to PlaySound3, whose second argument asked for a loop.
    EXPECT_TRUE(sources[sources.size() - 2]->Loop);
    EXPECT_EQ(ZelvireNode().GetAll<qz_SoundMonitor>().size(), 2u);
}

TEST_F(SoundWordsTest, AScriptDrivesItsOwnSourceFromADownloadAndWatchesIt) {
    auto& module = RunScript(
        "OneFrame:true\nAddToThing.AudioSource:ZelvireChan\nOpenDownload:PoseMode/Sounds/jingle.ogg\n"
        "WaitForDownload.MMM\nAudioSource.clip.ToDownload\nDisposeDownload\nAudioSource.loop:false\n"
        "AudioSource.volume:0.5\nAudioSource.pitch:2\nAudioSource.Play\nAudioSource.time:1\nMemory.Monitor:Nothing\n"
        "Memory.Monitor:AudioSource\nWait:0.1\nAudioSource.Stop\n",
        1);
    // The download is done only in the next frame, so the batch waits on it.
    EXPECT_EQ(module.CurrentCommand, 3u);
    RunFrames(2);
    ASSERT_TRUE(module.audioSource);
    AudioSource& source = *module.audioSource;
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Volume, 0.5f);
    EXPECT_EQ(source.Pitch, 2);
    EXPECT_GE(source.Time(), 1);
    // The download has been disposed of while the source plays on, so the clip must not depend on
    // it.
    EXPECT_FALSE(module.download);
    // Two Memory.Monitor lines ran, but "Nothing" adds no monitor.
    EXPECT_EQ(module.GetNode().GetAll<qz_SoundMonitor>().size(), 1u);
    // Long enough to pass the script's wait of 0.1 seconds and reach the Stop line.
    RunSeconds(0.3f);
    EXPECT_TRUE(Completed(module));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.IsEnabled()) << "the monitor let a stopped source be";
}

TEST_F(SoundWordsTest, APacksObjectIsCopiedIntoTheSchoolAndOutlivesThePack) {
    auto& module = RunScript(
        "OneFrame:true\nAssetPack.CreateFromFile:PoseMode/lantern.pack\nAssetPack.LoadAsync:Lantern\n"
        "NewAsset:FirstLantern\nNewAsset2:SecondLantern:4:0:2:0:90:0\nAssetPack.Unload\nNewAsset:ThirdLantern\n",
        2);
    EXPECT_TRUE(Completed(module));
    // Unload ran before the third lantern was made, so that copy came from the object still held
    // in the module's slot.
    EXPECT_FALSE(module.bundle);
    const Ref<Node> second = GetScene().Find("SecondLantern");
    ASSERT_TRUE(second);
    // The six numbers of NewAsset2 are the position 4, 0, 2 followed by the angles 0, 90, 0.
    EXPECT_EQ(second->Position(), Vec3(4, 0, 2));
    EXPECT_NEAR(second->EulerAngles().y, 90, 1e-3);
    EXPECT_TRUE(GetScene().Find("FirstLantern"));
    EXPECT_TRUE(GetScene().Find("ThirdLantern")) << "an object taken from the pack went with it";
    const Ref<Node> glass = GetScene().Find("SecondLantern/Glass");
    ASSERT_TRUE(glass);
    ASSERT_TRUE(glass->Get<MeshRenderer>());
    EXPECT_EQ(glass->Get<MeshRenderer>()->GetMaterial().MainTexture->Read().At(0, 0), (Pixel{231, 177, 63, 255}));
    EXPECT_TRUE(second->Get<Animation>()->Has("Sway"));
}

// Each line waits on its empty slot, and a pack that is damaged or lies outside the folder is never loaded.
TEST_F(SoundWordsTest, LinesOnEmptySlotsAndBadPacksWaitAndChangeNothing) {
    std::string damaged = EncodePack(LanternPack());
    // Damages the pack in two ways, flipping bits in the middle byte and cutting three bytes off
    // the end.
    damaged[damaged.size() / 2] ^= 0x7f;
    damaged.resize(damaged.size() - 3);
    ASSERT_TRUE(Assets::Write("PoseMode/damaged.pack", damaged));
    PackData wrong_index = LanternPack();
    // This pack is encoded whole; only its content is wrong, as vertex 3 doesn't exist. Loading
    // has to check the indices themselves.
    wrong_index.Meshes[0].Submeshes[0].Indices[2] = 3;
    ASSERT_TRUE(Assets::Write("PoseMode/wrong_index.pack", EncodePack(wrong_index)));
    PackData stray_parent = LanternPack();
    // Node 1 becomes its own parent, so a walk up from it would never reach a root.
    stray_parent.Objects[0].Nodes[1].Parent = 1;
    ASSERT_TRUE(Assets::Write("PoseMode/stray_parent.pack", EncodePack(stray_parent)));

    const size_t her_sources = ZelvireNode().GetAll<AudioSource>().size();
    for (const std::string_view line :
         {"PlaySound:../Sounds/jingle.ogg:ZelvireChan", "PlaySound2:/PoseMode/Sounds/jingle.ogg:0:0:0",
          "PlaySound3:../../PoseMode/Sounds/jingle.ogg:false:ZelvireChan:1",
          "PlaySound4:Sounds\\..\\..\\Sounds/jingle.ogg:false:ZelvireChan:1:1", "AudioSource.Play",
          "AudioSource.volume:1", "Memory.Monitor:AudioSource", "WaitForDownload.MMM", "AudioSource.clip.ToDownload",
          "DisposeDownload", "AssetPack.LoadAsync:Lantern", "AssetPack.Unload", "NewAsset:Lantern",
          "AssetPack.CreateFromFile:PoseMode/damaged.pack", "AssetPack.CreateFromFile:PoseMode/wrong_index.pack",
          "AssetPack.CreateFromFile:PoseMode/stray_parent.pack", "AssetPack.CreateFromFile:../lantern.pack",
          "AssetPack.CreateFromFile:/PoseMode/lantern.pack", "PlaySound3:jingle.ogg:true:NoSuchThing:1"}) {
        auto& module = RunScript(std::string(line) + "\n", 3);
        // Still 0 after three frames means that the line was neither done nor skipped.
        EXPECT_EQ(module.CurrentCommand, 0u) << line;
        EXPECT_FALSE(module.bundle) << line;
        EXPECT_FALSE(module.NewAsset) << line;
        module.Stop();
    }
    EXPECT_FALSE(GetScene().Find("Lantern"));
    EXPECT_FALSE(GetScene().Find("One shot audio")) << "a sound named from outside its folder played";
    // Covers the PlaySound3 and PlaySound4 lines with bad paths, which name her as the owner and
    // must not leave a silent source on her.
    EXPECT_EQ(ZelvireNode().GetAll<AudioSource>().size(), her_sources);

    // A name that the pack lacks leaves nothing to copy, so the copy waits.
    auto& module =
        RunScript("AssetPack.CreateFromFile:PoseMode/lantern.pack\nAssetPack.LoadAsync:Teapot\nNewAsset:x\n", 5);
    EXPECT_TRUE(module.bundle);
    EXPECT_FALSE(module.NewAsset);
    // The first two lines got through, so a missing name doesn't hold up LoadAsync; the empty slot
    // is noticed only by NewAsset, at index 2.
    EXPECT_EQ(module.CurrentCommand, 2u);
}

}  // namespace
}  // namespace zv
