#include "engine/render/gl/draw_list.h"

#include <tuple>

#include "engine/render/transforms.h"
#include "engine/render/volumes.h"

namespace zv {
namespace {

/// Radii on the screen, in pixels.
constexpr float kSmallestDrawn = 2.5f;
constexpr float kSmallestOccluder = 10;
/// Ink is drawn while a metre covers this share of the view's height.
constexpr float kInkedFrom = 0.085f;
/// Placing more vertices than this anew in every picture costs more than a call of their own.
constexpr size_t kMostMovingVertices = 500;
/// How far a body reaches beyond its bones, as a share of its size.
constexpr float kFleshShare = 0.35f;

/// What a view's meshes may take, leaving some for particles, sky and interface; and when detail comes back.
constexpr size_t kMostTriangles = 88'000, kRoomyTriangles = 70'000;
constexpr float kCoarsenessStep = 1.25f;
constexpr int kMostCoarseness = 5;

auto BatchKey(const Material& material) {
    const Shader shader = material.Shader == Shader::ToonOutline ? Shader::Toon : material.Shader;
    const bool overlaid = material.OverlayTex && material.BlendAmount > 0;
    return std::tuple(shader, material.MainTexture.get(), overlaid ? material.OverlayTex.get() : nullptr,
                      overlaid ? material.BlendAmount : 0, material.TwoSided, material.Cutoff, material.TearReveal);
}

/// How near the eye may come to a bone of a skinned part that is `HiddenAtTheEye`, or to a rigid one.
constexpr float kEyeClearance = 0.4f;

/// Works out the matrices of the bones that the mesh uses, and gives the box around the posed mesh.
Bounds Pose(const SkinnedMeshRenderer& renderer, const Mesh& mesh, RendererCache& cache) {
    const std::vector<Mat4>& bind_poses = mesh.BindPoses.empty() ? renderer.GetMesh()->BindPoses : mesh.BindPoses;
    const std::vector<uint8_t>& used = GpuMesh::Of(mesh).UsedBones;
    cache.BoneMatrices.resize(used.empty() ? 1 : used.back() + 1);
    ++cache.BonesPosed;
    Bounds joints;
    for (const uint8_t index : used) {
        const Node* bone =
            renderer.Bones.HasIndex(index) && index < bind_poses.size() ? renderer.Bones[index].Get() : nullptr;
        cache.BoneMatrices[index] =
            glm::mat3x4(glm::transpose(bone ? bone->WorldMatrix() * bind_poses[index] : cache.ToWorld));
        joints.Include(bone ? bone->Position() : cache.WorldBounds.Center());
    }
    // Few bones say little about where the mesh is.
    constexpr size_t kBonesOfABody = 10;
    return joints.Grown(cache.Radius * (used.size() < kBonesOfABody ? 2 : kFleshShare));
}

/// Whether a bone that the posed mesh uses is within `kEyeClearance` of the eye.
bool BoneAtTheEye(const SkinnedMeshRenderer& renderer, const Mesh& mesh, const Vec3& eye) {
    return std::ranges::any_of(GpuMesh::Of(mesh).UsedBones, [&](uint8_t index) {
        const Node* bone = renderer.Bones.HasIndex(index) ? renderer.Bones[index].Get() : nullptr;
        return bone && Distance(bone->Position(), eye) < kEyeClearance;
    });
}

/// Whether any face of a rigid slot may catch the sun. Its lighting only begins past a slight turn towards the sun;
/// the margin covers normals packed in bytes.
bool FacesSun(const DrawItem& item, Vec3 to_sun) {
    constexpr float kSunlessFacing = -0.01f;
    const GpuMesh::Slot& slot = GpuMesh::Of(*item.Shape).Slots[item.Slot];
    if (slot.FacesEveryWay) return true;
    const Mat3 turn = NormalMatrix(item.Cache->ToWorld);
    return std::ranges::any_of(std::span(slot.Facings).first(slot.FacingCount), [&](Vec3 normal) {
        return glm::dot(Direction(turn * normal), to_sun) >= kSunlessFacing;
    });
}

/// Beyond the map's edges the shader leaves the light as it is, so a rigid slot wholly outside them needs no lookup.
bool ReachesMap(const DrawItem& item, const SunShadows& sun) {
    const Bounds box = item.Cache->WorldBounds.Grown(sun.Offset).Transformed(sun.ToMap);
    return box.Max.x > 0 && box.Min.x < 1 && box.Max.y > 0 && box.Min.y < 1;
}

bool ReadsShadows(const DrawItem& item, const std::optional<SunShadows>& sun) {
    return !sun || item.Owner->IsSkinned() || (FacesSun(item, sun->ToSun) && ReachesMap(item, *sun));
}

/// Whether a thing is flat and level, such as paving, a lawn, or a ceiling with its lamps.
bool IsLevel(const Bounds& box) {
    constexpr float kLevelHeight = 0.05f;
    return box.Max.y - box.Min.y <= kLevelHeight;
}

/// How far above or below the eye a thing lies that is flat and level, such as paving laid over a lawn or a floor.
/// One such layer can only hide another that lies farther from the eye's height, wherever the two are, so layers go
/// in that order; and after the rest, which stands on them.
std::optional<float> LevelGap(const RendererCache& cache, Vec3 eye) {
    const Bounds& box = cache.WorldBounds;
    if (!IsLevel(box) || (eye.y <= box.Max.y && eye.y >= box.Min.y)) return std::nullopt;
    return std::max(eye.y - box.Max.y, box.Min.y - eye.y);
}

/// Whether it is a ceiling over the eye, which hides whatever lies beyond it, such as the walls of the floor above,
/// and before which little stands.
bool IsOverhead(const RendererCache& cache, Vec3 eye) {
    const Bounds& box = cache.WorldBounds;
    return IsLevel(box) && box.Min.y > eye.y && eye.x >= box.Min.x && eye.x <= box.Max.x && eye.z >= box.Min.z &&
           eye.z <= box.Max.z;
}

const Mesh& MeshAt(const Renderer& renderer, float distance, float scale) {
    return renderer.GetMesh()->LodAt(distance > renderer.SimplestBeyond ? std::numeric_limits<float>::max()
                                                                        : distance * scale);
}

}  // namespace

bool BatchTogether(const Material& a, const Material& b) {
    return BatchKey(a) == BatchKey(b);
}

void DrawList::BeginPicture(Scene& scene) {
    indoors_.Refresh(scene);
    RenderSystem& system = scene.GetSystem<RenderSystem>();
    kept_.Update(system, indoors_);
    if (kept_.Rebuilt()) {
        slots_ = 0;
        for (Renderer* renderer : system.All<Renderer>()) Prepare(*renderer);
    } else {
        for (const RenderSystem::Enlisting& enlisting : kept_.Enlisted()) {
            if (enlisting.Added) Prepare(*enlisting.Which);
        }
    }
    candidates_.reserve(system.All<Renderer>().size());
    for (DrawItems* list : {&found_, &Opaque, &Inked, &Blended}) list->reserve(slots_);
    kept_.PlaceFigures();
    pool_.BeginPicture();
}

void DrawList::Prepare(Renderer& renderer) {
    const MeshPtr& mesh = renderer.GetMesh();
    if (!mesh) return;
    RendererCache& cache = CacheOf(renderer);
    size_t shapes = 1;
    GpuMesh::Of(*mesh);
    for (const MeshLod& lod : mesh->Lods) {
        if (!lod.Simpler) continue;
        GpuMesh::Of(*lod.Simpler);
        ++shapes;
    }
    cache.PooledSlots.reserve(shapes * mesh->Submeshes.size());
    if (renderer.IsSkinned()) cache.BoneMatrices.reserve(Mesh::kMaxBones);
    slots_ += mesh->Submeshes.size();
}

void DrawList::Gather(Scene& scene, const View& view, bool occlusion_culling, int& coarseness,
                      const std::optional<SunShadows>& sun) {
    // A camera that shows no layer, such as one that only carries an interface, finds nothing.
    if (view.CullingMask == 0) {
        for (DrawItems* list : {&found_, &Opaque, &Inked, &Blended}) list->clear();
        walls_in_use_ = false;
        coarseness = 0;
        distance_scale_ = 1;
        return;
    }
    walls_in_use_ = occlusion_culling && kept_.ShowsAny(view);
    // A still view of still walls keeps its picture of them.
    if (walls_in_use_ && !WallsAsDrawn(scene, view)) DrawOccluders(scene, view);
    candidates_.clear();
    kept_.Collect(view, walls_in_use_ ? &occlusion_ : nullptr, candidates_);

    const auto fill = [&] {
        distance_scale_ = std::pow(kCoarsenessStep, static_cast<float>(coarseness));
        return Fill(view);
    };
    size_t triangles = fill();
    for (; coarseness > 0 && triangles < kRoomyTriangles; triangles = fill()) --coarseness;
    for (; coarseness < kMostCoarseness && triangles > kMostTriangles; triangles = fill()) ++coarseness;
    for (DrawItems* list : {&Opaque, &Blended}) {
        for (DrawItem& item : *list) item.ReadsShadows = ReadsShadows(item, sun);
    }

    BatchAndSort(Opaque, view.Position);
    BatchAndSort(Inked, view.Position);
    Batch(Blended);
    // Decals lie on surfaces, so they come first, in the order in which they were made.
    std::ranges::sort(Blended, {}, [](const DrawItem& item) {
        const bool decal = item.Look->Shader == Shader::Decal;
        return std::tuple(!decal, decal ? 0 : -item.Distance, item.Owner->Serial(), item.Slot);
    });
}

size_t DrawList::Fill(const View& view) {
    for (DrawItems* list : {&found_, &Opaque, &Inked, &Blended}) list->clear();
    for (const auto [renderer, kept] : candidates_) {
        RendererCache& cache = kept ? *kept : CacheOf(*renderer);
        if (const auto distance = Admit(*renderer, cache, view, true)) Add(*renderer, cache, *distance, found_);
    }

    size_t indices = 0;
    for (const DrawItem& item : found_) {
        (item.Look->IsBlended() ? Blended : Opaque).push_back(item);
        const bool inked = item.Look->Shader == Shader::ToonOutline &&
                           view.PixelsPerMetreAt(item.Distance * distance_scale_) > kInkedFrom * view.PixelSize.y;
        if (inked) Inked.push_back(item);
        indices += item.Shape->Submeshes[item.Slot].Indices.size() * (inked ? 2 : 1);
    }
    return indices / 3;
}

void DrawList::BatchAndSort(std::span<DrawItem> items, std::optional<Vec3> eye) {
    Batch(items);
    // Near things first, so that what they cover is never shaded; a room's shell comes after what stands in it.
    const auto order = [&](const DrawItem& item) {
        if (const auto gap = eye ? LevelGap(*item.Cache, *eye) : std::nullopt)
            return std::tuple(true, *gap, item.Owner->Serial(), item.Slot);
        return std::tuple(false, item.Distance + item.Cache->Radius, item.Owner->Serial(), item.Slot);
    };
    std::ranges::sort(items, [&](const DrawItem& a, const DrawItem& b) {
        if (a.BatchOffset.has_value() != b.BatchOffset.has_value()) return b.BatchOffset.has_value();
        // The ceiling over the eye is drawn before every other batched call, in calls of its own.
        if (a.BatchOffset && eye && IsOverhead(*a.Cache, *eye) != IsOverhead(*b.Cache, *eye))
            return IsOverhead(*a.Cache, *eye);
        if (a.BatchOffset && !BatchTogether(*a.Look, *b.Look)) return BatchKey(*a.Look) < BatchKey(*b.Look);
        // What the sun cannot reach is drawn in calls of its own, with a cheaper shader.
        if (a.BatchOffset && a.ReadsShadows != b.ReadsShadows) return a.ReadsShadows;
        return order(a) < order(b);
    });
}

void DrawList::AddUnoccluded(Renderer& renderer, const View& view, DrawItems& items) {
    if (!renderer.IsRunning() || !renderer.GetMesh() || !view.Shows(renderer.GetNode().Layer())) return;
    RendererCache& cache = CacheOf(renderer);
    if (const auto distance = Admit(renderer, cache, view, false)) Add(renderer, cache, *distance, items);
}

bool DrawList::WallsAsDrawn(Scene& scene, const View& view) {
    const View& was = walls_view_;
    const bool same_view = view.WorldToClip == was.WorldToClip && view.Position == was.Position &&
                           view.NearClip == was.NearClip && view.Orthographic == was.Orthographic &&
                           view.CullingMask == was.CullingMask && view.PixelsPerMetre == was.PixelsPerMetre &&
                           view.PixelSize == was.PixelSize;
    const std::vector<Occluder*>& all = scene.GetSystem<RenderSystem>().All<Occluder>();
    if (!same_view || all.size() != walls_drawn_.size()) return false;
    for (size_t i = 0; i < all.size(); ++i) {
        const Node& node = all[i]->GetNode();
        const WallMark& mark = walls_drawn_[i];
        if (node.WorldMatrix() != mark.ToWorld || all[i]->Box.Min != mark.Box.Min || all[i]->Box.Max != mark.Box.Max ||
            node.Layer() != mark.Layer)
            return false;
    }
    return true;
}

void DrawList::DrawOccluders(Scene& scene, const View& view) {
    occlusion_.Begin(view);
    walls_view_ = view;
    walls_drawn_.clear();
    for (const Occluder* occluder : scene.GetSystem<RenderSystem>().All<Occluder>()) {
        const Node& node = occluder->GetNode();
        walls_drawn_.push_back({node.WorldMatrix(), occluder->Box, node.Layer()});
        const Bounds bounds = occluder->Box.Transformed(node.WorldMatrix());
        if (!view.Shows(node.Layer()) || !view.Volume.Intersects(bounds)) continue;
        if (RadiusOf(bounds) * view.PixelsPerMetreAt(DistanceTo(bounds, view.Position)) < kSmallestOccluder) continue;
        occlusion_.AddBox(node.WorldMatrix(), occluder->Box);
    }
}

std::optional<float> DrawList::Admit(Renderer& renderer, RendererCache& cache, const View& view, bool mind_walls) {
    const bool skinned = renderer.IsSkinned();
    Bounds bounds = skinned ? renderer.WorldBounds() : cache.WorldBounds;
    if (!view.Volume.Intersects(bounds)) return std::nullopt;

    // A figure's loose bounds only pick its level of detail when it has been carried away from its node.
    const float distance = std::min(DistanceTo(cache.WorldBounds, view.Position),
                                    DistanceTo(bounds, view.Position) + (skinned ? 2 * cache.Radius : 0));
    if (distance > renderer.CullDistance ||
        (renderer.CullBySize && cache.Radius * view.PixelsPerMetreAt(distance) < kSmallestDrawn * distance_scale_)) {
        return std::nullopt;
    }
    if (mind_walls && IsHidden(bounds)) return std::nullopt;
    if (renderer.HiddenAtTheEye && !skinned && distance < kEyeClearance) return std::nullopt;
    if (skinned) {
        const auto& figure = static_cast<SkinnedMeshRenderer&>(renderer);
        const Mesh& mesh = MeshAt(renderer, distance, distance_scale_);
        bounds = Pose(figure, mesh, cache);
        cache.Indoors = indoors_.Near(bounds.Center());
        if (!view.Volume.Intersects(bounds) || (mind_walls && IsHidden(bounds))) return std::nullopt;
        if (renderer.HiddenAtTheEye && BoneAtTheEye(figure, mesh, view.Position)) return std::nullopt;
    }
    return distance;
}

void DrawList::Add(Renderer& renderer, RendererCache& cache, float distance, DrawItems& items) {
    const Mesh& mesh = MeshAt(renderer, distance, distance_scale_);
    for (int slot = 0; slot < std::min<int>(mesh.Submeshes.size(), renderer.Materials.Size()); ++slot) {
        const Material& material = renderer.Materials[slot];
        const bool unseen = material.IsBlended() && (material.Tint.a <= 0 || material.TearReveal <= 0);
        if (unseen || mesh.Submeshes[slot].Indices.empty()) continue;
        items.push_back({&renderer, &cache, &mesh, slot, &material, distance, std::nullopt});
    }
}

void DrawList::Batch(std::span<DrawItem> items) {
    for (DrawItem& item : items) {
        const Mesh& mesh = *item.Shape;
        const bool shaped = !mesh.BlendShapes.empty() && !item.Owner->BlendShapeWeights().empty();
        const bool moving = item.Owner->IsSkinned() || item.Cache->MovedLately();
        if (shaped || (moving && mesh.Vertices.size() > kMostMovingVertices)) continue;
        item.BatchOffset = pool_.Hold(*item.Cache, mesh, item.Slot, *item.Look, indoors_);
    }
}

}  // namespace zv
