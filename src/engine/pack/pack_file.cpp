/*
 * Writes a PackData as one string of bytes and reads it back, checking it on the way in.
 * EncodePack and DecodePack mirror each other field by field, so a change of order or type on one
 * side needs the same change on the other. Reading goes from textures to meshes to objects,
 * because meshes hold indices into the textures and objects hold indices into the meshes, and each
 * index is checked against what has already been read. A failed check ends the whole decoding, so
 * a caller gets a complete PackData or none.
 */
#include "engine/pack/pack_file.h"

#include <cmath>

#include "engine/core/byte_stream.h"

namespace zv {
namespace {

constexpr uint32_t kMagic = 0x4b505a5a;  // "ZZPK"
constexpr uint32_t kVersion = 1;
constexpr std::string_view kDamaged = "The packed asset file is damaged";

// The sign is tested first, because -1 turned into a size_t would be a huge number.
bool IsIndex(int32_t index, size_t count) {
    return index >= 0 && static_cast<size_t>(index) < count;
}

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(const Quat& q) {
    return std::isfinite(q.w) && IsFinite(Vec3(q.x, q.y, q.z));
}

// The fewest bytes that one item of each list takes, so that a count can't make room for far more than the file holds.
constexpr size_t kCountBytes = sizeof(uint32_t);
constexpr size_t kLeastSubmesh = kCountBytes + sizeof(int32_t) + sizeof(Color);
// A count each for the name and the bones, two indices, and the pose. With 12-byte vectors and a
// 16-byte quaternion that is 4 + 4 + 24 + 16 + 4 + 4 = 56 bytes, so 560 remaining bytes can't hold
// more than 10 nodes.
constexpr size_t kLeastNode =
    kCountBytes + sizeof(int32_t) + 2 * sizeof(Vec3) + sizeof(Quat) + sizeof(int32_t) + kCountBytes;
constexpr size_t kLeastMesh = 4 * kCountBytes;
// Includes one node, as GetObject refuses an object without any.
constexpr size_t kLeastObject = kCountBytes + sizeof(uint8_t) + kCountBytes + kLeastNode;

void PutMesh(ByteWriter& out, const PackMesh& mesh) {
    out.PutList(mesh.Name);
    out.PutList(mesh.Vertices);
    out.PutCount(mesh.Submeshes.size());
    for (const PackSubmesh& part : mesh.Submeshes) {
        out.PutList(part.Indices);
        out.Put(part.Texture);
        out.Put(part.Tint);
    }
    out.PutList(mesh.BindPoses);
}

PackMesh GetMesh(ByteReader& in, size_t textures) {
    PackMesh mesh;
    in.GetList(mesh.Name);
    in.GetList(mesh.Vertices);
    in.Require(mesh.Vertices.size() <= kPackMostVertices);
    mesh.Submeshes.resize(in.GetCount(kLeastSubmesh));
    for (PackSubmesh& part : mesh.Submeshes) {
        in.GetList(part.Indices);
        part.Texture = in.Get<int32_t>();
        part.Tint = in.Get<Color>();
        // Indices come in threes, one triangle each: 6 of them pass, 7 don't.
        in.Require(part.Indices.size() % 3 == 0 && (part.Texture == -1 || IsIndex(part.Texture, textures)));
        for (const uint32_t index : part.Indices) in.Require(index < mesh.Vertices.size());
    }
    in.GetList(mesh.BindPoses);
    in.Require(mesh.BindPoses.size() <= static_cast<size_t>(Mesh::kMaxBones));
    // A rigid mesh has no bind poses, yet its vertices still carry bone numbers. Counting one bone
    // for it lets only 0 through.
    const size_t bones = mesh.BindPoses.empty() ? 1 : mesh.BindPoses.size();
    for (const Vertex& vertex : mesh.Vertices) {
        in.Require(IsFinite(vertex.Position) && IsFinite(vertex.Normal));
        for (const uint8_t bone : vertex.Skin.Bones) in.Require(bone < bones);
    }
    return mesh;
}

void PutObject(ByteWriter& out, const PackObject& object) {
    out.PutList(object.Name);
    out.Put(static_cast<uint8_t>(object.Animated));
    out.PutCount(object.Nodes.size());
    for (const PackNode& node : object.Nodes) {
        out.PutList(node.Name);
        out.Put(node.Parent);
        out.Put(node.Position);
        out.Put(node.Rotation);
        out.Put(node.Scale);
        out.Put(node.Mesh);
        out.PutList(node.Bones);
    }
}

PackObject GetObject(ByteReader& in, const std::vector<PackMesh>& meshes) {
    PackObject object;
    in.GetList(object.Name);
    const auto animated = in.Get<uint8_t>();
    in.Require(animated <= 1);
    object.Animated = animated == 1;
    const size_t nodes = in.GetCount(kLeastNode);
    // AssetPack::Build returns the first node as the object itself, so there must be one.
    in.Require(nodes > 0 && nodes <= kPackMostNodes);
    object.Nodes.resize(nodes);
    for (size_t i = 0; i < object.Nodes.size(); ++i) {
        PackNode& node = object.Nodes[i];
        in.GetList(node.Name);
        node.Parent = in.Get<int32_t>();
        node.Position = in.Get<Vec3>();
        node.Rotation = in.Get<Quat>();
        node.Scale = in.Get<Vec3>();
        node.Mesh = in.Get<int32_t>();
        in.GetList(node.Bones);
        // Parents come first, so the nodes form one tree with the first at its root.
        in.Require(i == 0 ? node.Parent == -1 : IsIndex(node.Parent, i));
        in.Require(IsFinite(node.Position) && IsFinite(node.Scale) && IsFinite(node.Rotation));
        in.Require(node.Mesh == -1 || IsIndex(node.Mesh, meshes.size()));
        // Unlike a parent, a bone may come later in the list, so the limit is the full count,
        // known since the resize above.
        for (const int32_t bone : node.Bones) in.Require(IsIndex(bone, object.Nodes.size()));
        // A mesh with 20 bind poses takes 20 bones or none. Without a mesh the number is 0, so a
        // list of bones is refused there.
        const size_t poses = node.Mesh == -1 ? 0 : meshes[node.Mesh].BindPoses.size();
        in.Require(node.Bones.empty() || node.Bones.size() == poses);
    }
    return object;
}

}  // namespace

std::string EncodePack(const PackData& pack) {
    ByteWriter out;
    out.Put(kMagic);
    out.Put(kVersion);
    out.PutCount(pack.Textures.size());
    for (const std::string& texture : pack.Textures) out.PutList(texture);
    out.PutCount(pack.Meshes.size());
    for (const PackMesh& mesh : pack.Meshes) PutMesh(out, mesh);
    out.PutList(pack.Clips);
    out.PutCount(pack.Objects.size());
    for (const PackObject& object : pack.Objects) PutObject(out, object);
    return std::move(out.Bytes);
}

PackData DecodePack(std::string_view bytes) {
    ByteReader in(bytes, kDamaged);
    // The && fixes the order of the two reads: first the magic number, then the version.
    in.Require(in.Get<uint32_t>() == kMagic && in.Get<uint32_t>() == kVersion);
    PackData pack;
    pack.Textures.resize(in.GetCount(kCountBytes));
    for (std::string& texture : pack.Textures) in.GetList(texture);
    pack.Meshes.resize(in.GetCount(kLeastMesh));
    for (PackMesh& mesh : pack.Meshes) mesh = GetMesh(in, pack.Textures.size());
    in.GetList(pack.Clips);
    pack.Objects.resize(in.GetCount(kLeastObject));
    for (PackObject& object : pack.Objects) object = GetObject(in, pack.Meshes);
    // Bytes left over mean that the counts don't describe the whole file, so they are refused too.
    in.Require(in.AtEnd());
    return pack;
}

}  // namespace zv
