/*
 * Builds a small pack in memory, turns it into bytes, and checks that good bytes come back
 * unchanged and damaged ones are refused. PennantPack makes the sound pack, and LoadAndBuild takes
 * bytes the way the engine does, through a stored file, AssetPack::Load and the building of every
 * listed object. Damage comes in two kinds: edits to the data before encoding, which break one
 * rule at a time, and changes to the finished bytes. Each load writes over the same file, so a
 * test can open again what LoadAndBuild wrote last.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "engine/animation/clip_file.h"
#include "engine/pack/asset_pack.h"
#include "engine/pack/pack_file.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/assets.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using PackFileTest = EngineTest;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

/// A pennant on a two-bone pole: a picture, a skinned and a rigid mesh, a clip and two objects.
PackData PennantPack() {
    PackData pack;
    pack.Textures.push_back(Image(2, 2, Pixel{40, 90, 200, 255}).EncodePng());
    PackMesh& cloth = pack.Meshes.emplace_back();
    cloth.Name = "Cloth";
    for (const Vec3& corner : {Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(1, 1, 0), Vec3(1, 0, 0)}) {
        Vertex& vertex = cloth.Vertices.emplace_back(Vertex{.Position = corner});
        // The upper corners hang on bone 1 and the lower ones on bone 0, each with its full
        // weight.
        vertex.Skin.Bones[0] = corner.y > 0 ? 1 : 0;
        vertex.Skin.Weights[0] = 1;
    }
    cloth.Submeshes.push_back({.Indices = {0, 1, 2, 0, 2, 3}, .Texture = 0});
    // Two poses make this a mesh of two bones, and the node that shows it must name as many. The
    // knob below has none and is rigid.
    cloth.BindPoses = {Mat4(1), Mat4(1)};
    PackMesh& knob = pack.Meshes.emplace_back();
    knob.Name = "Knob";
    knob.Vertices = {Vertex{.Position = Vec3(0)}, Vertex{.Position = Vec3(0, 0.1f, 0)}, Vertex{.Position = Vec3(0.1f)}};
    knob.Submeshes.push_back({.Indices = {0, 1, 2}, .Tint = Color{1, 0, 0, 1}});
    // Two names for one and the same motion.
    NamedClip flutter{.Names = {"Flutter", "Wave"}};
    flutter.Motion.Length = 0.5f;
    // The middle turn is close to unit length: 0.04 + 0.9604 is 1.0004.
    const std::array<Vec4, 3> turns{Vec4(0, 0, 0, 1), Vec4(0, 0.2f, 0, 0.98f), Vec4(0, 0, 0, 1)};
    flutter.Motion.AddTrack("Top", Channel::Rotation, turns);
    pack.Clips = EncodeClips(std::span(&flutter, 1));
    PackObject& pennant = pack.Objects.emplace_back();
    pennant.Name = "Pennant";
    pennant.Animated = true;
    // Bones are indices into this object's own nodes: 1 is Foot and 2 is Top. Parents are indices
    // too, and a parent has to come before its children, so the root is first.
    pennant.Nodes.push_back({.Name = "Pole", .Mesh = 0, .Bones = {1, 2}});
    pennant.Nodes.push_back({.Name = "Foot", .Parent = 0});
    pennant.Nodes.push_back({.Name = "Top", .Parent = 1, .Position = Vec3(0, 1, 0), .Mesh = 1});
    PackObject& stub = pack.Objects.emplace_back();
    stub.Name = "Stub";
    stub.Nodes.push_back({.Name = "Stub", .Mesh = 1});
    return pack;
}

/// Loads the bytes as a player's pack and builds every object it has. False if it refused them.
bool LoadAndBuild(Scene& scene, std::string_view bytes) {
    // A failed write throws instead of returning false, as false would pass for a refusal and let
    // the damage tests succeed without reading anything.
    if (!Assets::Write("PoseMode/fuzzed.pack", bytes)) throw std::runtime_error("can't write the pack");
    std::string error;
    const std::shared_ptr<const AssetPack> pack = AssetPack::Load("PoseMode/fuzzed.pack", &error);
    if (!pack) {
        // A refusal has to come with a text.
        EXPECT_FALSE(error.empty());
        return false;
    }
    for (const std::string& name : pack->ObjectNames()) {
        // Once a pack is accepted, every name it lists must build; a fault that shows only here is
        // a failure and not a refusal.
        if (!pack->Template(scene, name)) ADD_FAILURE() << "a listed object can't be built: " << name;
    }
    return true;
}

TEST_F(PackFileTest, APackReadsBackAsWrittenAndBuildsItsObjects) {
    const std::string bytes = EncodePack(PennantPack());
    const PackData back = DecodePack(bytes);
    // Comparing the bytes of a second encoding covers all that is written, without a comparison
    // for each type.
    EXPECT_EQ(EncodePack(back), bytes);
    ASSERT_TRUE(LoadAndBuild(GetScene(), bytes));
    const std::shared_ptr<const AssetPack> pack = AssetPack::Load("PoseMode/fuzzed.pack");
    const Ref<Node> pennant = pack->Template(GetScene(), "Pennant");
    ASSERT_TRUE(pennant);
    // The path starts below the root, so Pole isn't part of it.
    EXPECT_TRUE(pennant->Find("Foot/Top"));
    EXPECT_FALSE(pack->Template(GetScene(), "Flag"));
}

// Each row breaks one rule of the format; the reader refuses the file and the loader says why.
TEST_F(PackFileTest, EveryDamagedPackIsRefusedWhole) {
    const std::string sound = EncodePack(PennantPack());
    // The encoder writes broken data without complaint, so the file is well formed apart from the
    // one rule and the refusal must come from the reader or loader.
    const auto edited = [](const std::function<void(PackData&)>& edit) {
        PackData pack = PennantPack();
        edit(pack);
        return EncodePack(pack);
    };
    // Overwrites four bytes in place, for fields that PackData doesn't hold. As the rows show, the
    // version is at byte 4 and a count at byte 8.
    const auto patched = [&](size_t at, uint32_t value) {
        std::string bytes = sound;
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    };
    // Indices are tried at the first value past the end, where a check that is off by one would
    // show: texture 1 with one picture, vertex 3 of three, bone 2 with two poses, mesh 2 of two,
    // node 3 of three. The two rows on size likewise go one above their limit.
    const struct {
        std::string_view Case;
        std::string Bytes;
    } rows[] = {
        {"empty", ""},
        {"not a pack", "ZZPK but only words"},
        {"another version", patched(4, 2)},
        {"a count beyond the file", patched(8, 0xffffffffu)},
        {"a byte too many", sound + '\0'},
        {"cut short", sound.substr(0, sound.size() - 1)},
        {"a picture that isn't one", edited([](PackData& p) { p.Textures[0] = "not a picture"; })},
        {"a texture beyond the pictures", edited([](PackData& p) { p.Meshes[0].Submeshes[0].Texture = 1; })},
        {"a negative texture", edited([](PackData& p) { p.Meshes[0].Submeshes[0].Texture = -2; })},
        {"half a triangle", edited([](PackData& p) { p.Meshes[0].Submeshes[0].Indices.pop_back(); })},
        {"an index beyond the vertices", edited([](PackData& p) { p.Meshes[1].Submeshes[0].Indices[1] = 3; })},
        {"a vertex on a missing bone", edited([](PackData& p) { p.Meshes[0].Vertices[1].Skin.Bones[0] = 2; })},
        {"a rigid vertex on a bone", edited([](PackData& p) { p.Meshes[1].Vertices[0].Skin.Bones[3] = 1; })},
        {"too many bind poses",
         edited([](PackData& p) { p.Meshes[0].BindPoses.resize(Mesh::kMaxBones + 1, Mat4(1)); })},
        {"a vertex nowhere", edited([](PackData& p) { p.Meshes[1].Vertices[2].Position.x = kNan; })},
        {"a node nowhere", edited([](PackData& p) { p.Objects[0].Nodes[2].Position.y = kNan; })},
        {"a turn of no number", edited([](PackData& p) { p.Objects[0].Nodes[1].Rotation.x = kNan; })},
        {"an endless scale",
         edited([](PackData& p) { p.Objects[1].Nodes[0].Scale.z = std::numeric_limits<float>::infinity(); })},
        {"a root with a parent", edited([](PackData& p) { p.Objects[1].Nodes[0].Parent = 0; })},
        {"a parent that comes later", edited([](PackData& p) { p.Objects[0].Nodes[1].Parent = 2; })},
        {"a node its own parent", edited([](PackData& p) { p.Objects[0].Nodes[2].Parent = 2; })},
        {"a second root", edited([](PackData& p) { p.Objects[0].Nodes[2].Parent = -1; })},
        {"a mesh beyond the meshes", edited([](PackData& p) { p.Objects[1].Nodes[0].Mesh = 2; })},
        {"a bone beyond the nodes", edited([](PackData& p) { p.Objects[0].Nodes[0].Bones[1] = 3; })},
        {"bones for a rigid mesh", edited([](PackData& p) { p.Objects[1].Nodes[0].Bones = {0}; })},
        {"fewer bones than poses", edited([](PackData& p) { p.Objects[0].Nodes[0].Bones = {1}; })},
        {"an object of no nodes", edited([](PackData& p) { p.Objects[1].Nodes.clear(); })},
        {"an object too large",
         edited([](PackData& p) { p.Objects[1].Nodes.resize(kPackMostNodes + 1, PackNode{.Parent = 0}); })},
        {"clips that aren't", edited([](PackData& p) { p.Clips = "CLP1 and then nothing"; })},
        {"clips with a byte too many", edited([](PackData& p) { p.Clips += '\0'; })},
        {"a clip of no pace", edited([](PackData& p) {
             // The clips are decoded and encoded again, so their block stays readable and only the
             // pace is wrong.
             std::vector<NamedClip> clips = DecodeClips(p.Clips);
             clips[0].Motion.Pace = kNan;
             p.Clips = EncodeClips(clips);
         })},
    };
    for (const auto& row : rows) {
        EXPECT_FALSE(LoadAndBuild(GetScene(), row.Bytes)) << row.Case;
    }
    // The last object's flag is the byte after its name, and is 0 or 1.
    std::string flagged = sound;
    // The first match is the object's name, which is written before that of its node; four letters
    // on is the flag.
    const size_t flag = flagged.find("Stub") + 4;
    // Stub isn't animated, so its flag must be 0. This stops the test if the layout changes and
    // the offset points elsewhere.
    ASSERT_EQ(flagged[flag], '\0');
    flagged[flag] = 2;
    EXPECT_FALSE(LoadAndBuild(GetScene(), flagged)) << "a flag of 2";
}

// Every cut and every damaged byte either is refused or still makes a pack whose objects build; nothing else
// escapes the reader.
TEST_F(PackFileTest, NoCutOrDamagedByteGetsPastTheReader) {
    const std::string sound = EncodePack(PennantPack());
    // Length 0 is included and the full length is not, so every true beginning of the file is
    // tried.
    for (size_t length = 0; length < sound.size(); ++length) {
        EXPECT_THROW(DecodePack(sound.substr(0, length)), Error) << "cut at " << length;
    }
    size_t refused = 0, tried = 0;
    for (size_t at = 0; at < sound.size(); ++at) {
        // Flips the lowest bit, a middle one, the highest, and all eight. No mask is zero, so the
        // byte really changes each time.
        for (const uint8_t damage : {0x01, 0x10, 0x80, 0xff}) {
            std::string bytes = sound;
            bytes[at] = static_cast<char>(bytes[at] ^ damage);
            ++tried;
            try {
                // Being accepted is no failure here, as a changed letter in a name, for one, can
                // still make a good pack. LoadAndBuild itself reports an accepted pack that
                // doesn't build.
                refused += !LoadAndBuild(GetScene(), bytes);
            } catch (const std::exception& escaped) {
                ADD_FAILURE() << "byte " << at << " ^ " << int(damage) << ": " << escaped.what();
            }
        }
    }
    // There are four tries for each byte, so tried / 4 is the size of the pack: for 1000 bytes,
    // more than 1000 of the 4000 tries must be refused. Without this a reader that accepts
    // everything buildable would pass.
    EXPECT_GT(refused, tried / 4) << "the reader lets almost anything through";
}

}  // namespace
}  // namespace zv
