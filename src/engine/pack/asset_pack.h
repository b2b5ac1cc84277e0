#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_file.h"
#include "engine/render/mesh.h"
#include "engine/scene/ref.h"

namespace zv {

class Node;
class Scene;
struct PackObject;

/// A packed asset file of the asset folder, loaded: its pictures decoded and its meshes built, ready to make
/// objects from. Objects made from it keep what they use when the pack goes.
class AssetPack {
public:
    /// Nothing, with the reason in `error`, when the file can't be read or is not a sound pack.
    static std::shared_ptr<const AssetPack> Load(std::string_view path, std::string* error = nullptr);
    ~AssetPack();

    /// A template in that scene of the pack's object of that name, or nothing if it has none.
    Ref<Node> Template(Scene& scene, std::string_view name) const;
    std::vector<std::string> ObjectNames() const;

private:
    AssetPack() = default;
    Node& Build(Scene& scene, const PackObject& object) const;

    std::vector<PackObject> objects_;
    std::vector<MeshPtr> meshes_;
    /// Clips must outlive every animation that plays them, so a pack's clips are kept for the run.
    std::shared_ptr<const std::vector<NamedClip>> clips_;
};

}  // namespace zv
