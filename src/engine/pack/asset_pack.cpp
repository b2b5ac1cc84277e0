/*
 * Turns a packed asset file into meshes and clips, and builds node trees from them on request.
 * Load decodes the file, makes the textures first because the meshes point into them, and keeps
 * the object descriptions as they were read. Template looks a description up by name and hands it
 * to Build, which makes new nodes at each call but shares the pack's meshes and clips among them.
 * The index checks made in DecodePack are what lets the code here index its vectors without
 * checking again.
 */
#include "engine/pack/asset_pack.h"

#include <map>

#include "engine/animation/animation.h"
#include "engine/pack/pack_file.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/assets.h"

namespace zv {
namespace {

/// The clips of every pack loaded in this run, by their bytes, so that loading one again costs no more memory.
std::shared_ptr<const std::vector<NamedClip>> KeptClips(const std::string& bytes) {
    static std::map<std::string, std::shared_ptr<const std::vector<NamedClip>>, std::less<>> kept;
    // An empty list rather than null, since Build dereferences clips_ for an animated object.
    if (bytes.empty()) return std::make_shared<const std::vector<NamedClip>>();
    if (const auto found = kept.find(bytes); found != kept.end()) return found->second;
    auto clips = std::make_shared<const std::vector<NamedClip>>(DecodeClips(bytes));
    kept.emplace(bytes, clips);
    return clips;
}

// Empties `source` by moving out of it, so a PackMesh can be built only once. A texture of -1
// leaves the material's MainTexture as it was.
MeshPtr BuildMesh(PackMesh& source, const std::vector<TexturePtr>& textures) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Name = std::move(source.Name);
    mesh->Vertices = std::move(source.Vertices);
    mesh->BindPoses = std::move(source.BindPoses);
    for (PackSubmesh& part : source.Submeshes) {
        Submesh& slot = mesh->Submeshes.emplace_back();
        slot.Indices = std::move(part.Indices);
        slot.Material.Tint = part.Tint;
        if (part.Texture >= 0) slot.Material.MainTexture = textures[static_cast<size_t>(part.Texture)];
    }
    return mesh;
}

}  // namespace

// Defined here because destroying the vector of PackObject needs the complete type, which the
// header only declares.
AssetPack::~AssetPack() = default;

std::shared_ptr<const AssetPack> AssetPack::Load(std::string_view path, std::string* error) {
    const auto fail = [&](std::string reason) {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    const std::optional<std::string> bytes = Assets::Read(path);
    if (!bytes) return fail("it can't be read");
    try {
        PackData data = DecodePack(*bytes);
        std::vector<TexturePtr> textures;
        for (const std::string& file : data.Textures) {
            std::string why;
            std::optional<Image> picture = Image::Decode(file, &why);
            if (!picture) return fail(fmt::format("a picture in it: {}", why));
            textures.push_back(Texture::From(std::move(*picture)));
        }
        // The constructor is private, so std::make_shared couldn't call it.
        std::shared_ptr<AssetPack> pack(new AssetPack());
        for (PackMesh& mesh : data.Meshes) pack->meshes_.push_back(BuildMesh(mesh, textures));
        pack->clips_ = KeptClips(data.Clips);
        pack->objects_ = std::move(data.Objects);
        return pack;
    } catch (const Error& damaged) {
        return fail(damaged.what());
    }
}

std::vector<std::string> AssetPack::ObjectNames() const {
    std::vector<std::string> names;
    for (const PackObject& object : objects_) names.push_back(object.Name);
    return names;
}

Ref<Node> AssetPack::Template(Scene& scene, std::string_view name) const {
    // If two objects share a name, the first one wins.
    for (const PackObject& object : objects_) {
        if (object.Name == name) return &Build(scene, object);
    }
    return nullptr;
}

Node& AssetPack::Build(Scene& scene, const PackObject& object) const {
    std::vector<Node*> nodes;
    for (const PackNode& part : object.Nodes) {
        // A parent comes before its children in the list, so its entry is already there: a node
        // with Parent 2 is reached when `nodes` holds at least three.
        Node& node = part.Parent < 0 ? scene.NewTemplate(part.Name) : nodes[part.Parent]->AddChild(part.Name);
        node.SetLocalPosition(part.Position);
        node.SetLocalRotation(part.Rotation);
        node.SetLocalScale(part.Scale);
        nodes.push_back(&node);
    }
    // Renderers wait for a second pass, because a bone may be a node that comes later in the list
    // than the one with the mesh.
    for (size_t i = 0; i < object.Nodes.size(); ++i) {
        const PackNode& part = object.Nodes[i];
        if (part.Mesh < 0) continue;
        const MeshPtr& mesh = meshes_[static_cast<size_t>(part.Mesh)];
        if (part.Bones.empty()) {
            nodes[i]->Add<MeshRenderer>(mesh);
            continue;
        }
        Array<Ref<Node>> bones;
        for (const int32_t bone : part.Bones) bones.Add(nodes[static_cast<size_t>(bone)]);
        nodes[i]->Add<SkinnedMeshRenderer>(mesh, std::move(bones));
    }
    if (object.Animated) {
        auto& animation = nodes.front()->Add<Animation>();
        for (const NamedClip& clip : *clips_) {
            for (const std::string& clip_name : clip.Names) animation.AddClip(clip.Motion, clip_name);
        }
    }
    return *nodes.front();
}

}  // namespace zv
