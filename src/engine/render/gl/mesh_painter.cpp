/*
 * Turns a sorted list of draw items into device calls. Begin sets the view, light and shadows, and
 * must come before the drawing methods, each of which hands its items to Draw, with or without a
 * material that stands in for the items' own. Draw joins neighbouring items into runs, queues and
 * sends the indices of the batched ones, then picks a shader variant, sets the material and draws
 * run by run. A run takes its features and material from its first item, so Continues must join
 * only items for which that holds.
 */
#include "engine/render/gl/mesh_painter.h"

#include "engine/render/gl/gpu_texture.h"
#include "engine/render/projector.h"
#include "engine/render/transforms.h"

namespace zv {
namespace {

// Each bit switches on one define in the shader source, and a set of bits is the key of a compiled
// variant. A bit's position is also its index in kFeatureNames, so the two must be changed
// together.
enum Feature : uint32_t {
    kBatched = 1 << 0,
    kSkinned = 1 << 1,
    kFourBones = 1 << 2,
    kTextured = 1 << 3,
    kOverlay = 1 << 4,
    kCutoff = 1 << 5,
    kBlended = 1 << 6,
    kReveal = 1 << 7,
    kLit = 1 << 8,
    kShadows = 1 << 9,
    kLamps = 1 << 10,
    kFog = 1 << 11,
    kSolid = 1 << 12,
    kHull = 1 << 13,
    kStain = 1 << 14,
    kProjected = 1 << 15,
    kOutdoors = 1 << 16,
};
// In the order of Feature's bits: kTextured is bit 3, so its name stands at index 3.
constexpr std::array kFeatureNames{"BATCHED", "SKINNED", "FOUR_BONES", "TEXTURED",  "OVERLAY", "CUTOFF",
                                   "BLENDED", "REVEAL",  "LIT",        "SHADOWS",   "LAMPS",   "FOG",
                                   "SOLID",   "HULL",    "STAIN",      "PROJECTED", "OUTDOORS"};

/// Sent on after this many, so that the setting up of the rest goes on beside the drawing of these. Measured in turns
/// at school: 8,000 drew 4 to 9% faster than 25,000, and 4,000 or 12,000 less so; fewer would cost more in handing
/// over than they save.
constexpr int kFlushedTriangles = 8'000;
// Kept apart so that binding a material's textures leaves the shadow map, which is set once per
// view, in place.
constexpr int kTextureUnit = 0, kOverlayUnit = 1, kShadowUnit = 2;

// Features 9, which is kBatched with kTextured, gives "#define BATCHED" and "#define TEXTURED",
// each on its own line.
std::string DefinesOf(uint32_t features) {
    std::string defines;
    for (size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
        if (features >> bit & 1) defines += std::string("#define ") + kFeatureNames[bit] + "\n";
    }
    return defines;
}

// A shader not named here counts as lit, Decal among them.
bool IsLit(Shader shader) {
    return shader != Shader::Unlit && shader != Shader::UnlitTransparent && shader != Shader::Additive;
}

/// Whether the two are lit by the same shader.
bool LitAlike(const DrawItem& a, const DrawItem& b) {
    // Both feed FeaturesOf, which sees only a run's first item.
    return a.ReadsShadows == b.ReadsShadows && a.Outdoors == b.Outdoors;
}

/// Whether `next` can be drawn in the call that `last` is in.
bool Continues(const DrawItem& last, const DrawItem& next, bool any_material) {
    if (last.BatchOffset && next.BatchOffset)
        return any_material || (BatchTogether(*last.Look, *next.Look) && LitAlike(last, next));
    // Outside the batch a call covers one renderer, because DrawAlone sets a single transform or
    // set of bones.
    if (last.BatchOffset || next.BatchOffset || last.Owner != next.Owner) return false;
    const auto& slots = GpuMesh::Of(*last.Shape).Slots;
    // DrawAlone draws one unbroken range of indices, so the next slot must start where the last
    // ends: after a slot at 0 with 300 indices, only one that starts at 300 will do.
    return slots[last.Slot].FirstIndex + slots[last.Slot].IndexCount == slots[next.Slot].FirstIndex &&
           (any_material || (*last.Look == *next.Look && LitAlike(last, next)));
}

/// Whether an eye at `eye` sees only the backs of a batched slot's faces.
bool TurnsAway(const DrawItem& item, Vec3 eye) {
    // A face off square to the facing by the most a one-way slot allows may turn the other way within this share of
    // the eye's distance from it.
    constexpr float kSlackShare = 2e-3f;
    constexpr float kLeastScale = 1e-12f;
    static_assert(kSlackShare * kSlackShare > 2 * (1 - GpuMesh::kLeastSquareness));
    const GpuMesh::Slot& slot = GpuMesh::Of(*item.Shape).Slots[item.Slot];
    if (!slot.OneWay || item.Look->TwoSided || item.Owner->IsSkinned()) return false;
    const Mat4& to_world = item.Cache->ToWorld;
    // A nearly flat transform has no usable inverse. The comparison is negated so that a
    // determinant that is not a number also ends here, and the item is drawn.
    if (!(std::abs(glm::determinant(Mat3(to_world))) > kLeastScale)) return false;
    // Whether a face is seen from behind does not change when both it and the eye are placed and scaled alike.
    const Vec3 local = TransformPoint(glm::inverse(to_world), eye);
    // In the mesh's own units: an eye 10 from the centre of a slot with extent 2 gets a slack of
    // 0.002 * 12 = 0.024. In doubt the slot is drawn.
    const float slack = kSlackShare * (Distance(local, slot.Centre) + slot.Extent);
    return glm::dot(local, slot.Facings[0]) < slot.Lowest - slack;
}

}  // namespace

// The new count makes each variant send its view, light and shadow values again when it is next
// used.
void MeshPainter::Begin(const View& view, const Lighting& lighting, const ShadowLookup& shadows) {
    view_ = view;
    lighting_ = lighting;
    shadows_ = shadows;
    ++view_count_;
}

void MeshPainter::DrawSurfaces(std::span<const DrawItem> items) {
    Draw(items, nullptr);
}

// Leaves out batched slots that turn their backs on the eye. An orthographic view has no single
// point to judge from, so there nothing is left out. The eye is cleared afterwards because other
// passes, such as DrawHulls, need the back faces.
void MeshPainter::DrawSeenSurfaces(std::span<const DrawItem> items) {
    if (!view_.Orthographic) eye_ = view_.Position;
    Draw(items, nullptr);
    eye_.reset();
}

void MeshPainter::DrawSolid(std::span<const DrawItem> items, const Color& color) {
    const Override solid{kSolid, {.Shader = color.a < 1 ? Shader::UnlitTransparent : Shader::Unlit, .Tint = color}};
    Draw(items, &solid);
}

// Culling front faces leaves the far side of each widened shape. Back-face culling is restored at
// the end, since the other passes count on it and SetMaterial only switches culling on or off.
void MeshPainter::DrawHulls(std::span<const DrawItem> items, const Color& color, float width, float most) {
    const Override hull{kSolid | kHull, {.Shader = Shader::Unlit, .Tint = color}, {width, most}};
    glCullFace(GL_FRONT);
    Draw(items, &hull);
    glCullFace(GL_BACK);
}

void MeshPainter::DrawProjected(std::span<const DrawItem> items, const Projector& projector) {
    // A size of zero would leave the matrix below without an inverse.
    const Vec3 size = glm::max(projector.Size, 1e-3f);
    const Node& node = projector.GetNode();
    // With a target the box is only scaled, not placed or turned by the projector's node; without
    // one it takes the node's position and rotation too.
    const Override picture{projector.Target ? kStain : kProjected,
                           {.Shader = Shader::Decal, .Tint = projector.Tint, .MainTexture = projector.MainTexture},
                           {},
                           glm::inverse(projector.Target ? Compose(kZero, kNoRotation, size)
                                                         : Compose(node.Position(), node.Rotation(), size))};
    Draw(items, &picture);
}

void MeshPainter::Draw(std::span<const DrawItem> items, const Override* instead) {
    // The indices of all the batched runs go to the device in one piece, since each sending costs it an allocation.
    runs_.clear();
    while (!items.empty()) {
        size_t count = 1;
        while (count < items.size() && Continues(items[count - 1], items[count], instead)) ++count;
        // The queue's length before and after tells which indices belong to the run. The count
        // stays zero for an unbatched run, and for a batched one whose items all turn away.
        const size_t first = pool_.QueuedCount();
        if (items[0].BatchOffset) Queue(items.first(count));
        runs_.push_back({items.first(count), first, pool_.QueuedCount() - first});
        items = items.subspan(count);
    }
    // Has to follow the last Queue and precede the first DrawQueued.
    pool_.SendQueued();

    for (const Run& run : runs_) {
        const Material& material = instead ? instead->Look : *run.Items[0].Look;
        const uint32_t features = FeaturesOf(run.Items[0], material, instead);
        Program& program = Use(features);
        SetMaterial(program, features, material);
        if (instead) {
            program.Set("u_solid", material.Tint.Rgba());
            program.Set("u_hullWidth", instead->HullWidth);
            program.Set("u_toProjector", instead->ToProjector);
        }
        // A batched run may mix mirrored and unmirrored items, so it keeps one winding and the
        // pool is told of mirroring item by item. A renderer drawn alone flips the winding here
        // instead.
        glFrontFace(!run.Items[0].BatchOffset && run.Items[0].Cache->Mirrored ? GL_CCW : GL_CW);
        if (PassMeter::Timing) {
            // Waits for earlier work, so that it is not counted in this run's time; the second
            // wait makes sure that the run's own work is.
            glFinish();
            const Stopwatch watch;
            const int triangles = CurrentDrawStats().Triangles;
            DrawRun(program, run, material);
            glFinish();
            PassMeter::Runs.push_back({PassMeter::Current(), run.Items[0].Owner->GetNode().Name(),
                                       static_cast<int>(run.Items.size()), CurrentDrawStats().Triangles - triangles,
                                       features, watch.Milliseconds()});
        } else {
            const int triangles = CurrentDrawStats().Triangles;
            DrawRun(program, run, material);
            unflushed_ += CurrentDrawStats().Triangles - triangles;
        }
        // A software rasteriser starts on the pixels only at a flush, and meanwhile this thread sets up triangles.
        if (unflushed_ > kFlushedTriangles) {
            // The count carries over from one Draw to the next. Runs of 5,000 and 3,000 triangles
            // reach the limit without passing it, so the flush comes after the run that follows.
            glFlush();
            unflushed_ = 0;
        }
    }
    // The last run may have been a decal, whose depth offset must not reach what is drawn next.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPainter::DrawRun(Program& program, const Run& run, const Material& material) {
    if (!run.Items[0].BatchOffset) {
        DrawAlone(program, run.Items, material);
    } else if (run.IndexCount > 0) {
        pool_.DrawQueued(run.FirstIndex, run.IndexCount);
    }
}

void MeshPainter::Queue(std::span<const DrawItem> run) {
    for (const DrawItem& item : run) {
        if (eye_ && TurnsAway(item, *eye_)) continue;
        // A run that starts batched stays batched (Continues), so every item here has an offset.
        const GpuMesh& mesh = GpuMesh::Of(*item.Shape);
        const GpuMesh::Slot& slot = mesh.Slots[item.Slot];
        pool_.Queue(std::span(mesh.Indices).subspan(slot.FirstIndex, slot.IndexCount),
                    *item.BatchOffset,  // NOLINT(bugprone-unchecked-optional-access)
                    item.Cache->Mirrored);
    }
}

uint32_t MeshPainter::FeaturesOf(const DrawItem& item, const Material& material, const Override* instead) const {
    uint32_t features = instead ? instead->Features : 0;
    const auto add = [&](Feature feature, bool wanted) { features |= wanted ? feature : 0u; };
    const bool lit = IsLit(material.Shader);
    add(kBatched, item.BatchOffset.has_value());
    // A batched item goes without bones in the shader even if its owner is skinned, as only
    // DrawAlone sends them.
    const bool skinned = item.Owner->IsSkinned() && !item.BatchOffset;
    add(kSkinned, skinned);
    add(kFourBones, skinned && GpuMesh::Of(*item.Shape).NeedsFourBones);
    add(kTextured, material.MainTexture != nullptr);
    add(kOverlay, material.OverlayTex && material.BlendAmount > 0);
    add(kCutoff, material.Shader == Shader::ToonCutoff);
    add(kBlended, material.IsBlended());
    add(kReveal, material.IsBlended() && material.TearReveal < 1);
    add(kLit, lit);
    add(kShadows, lit && shadows_.Texture && material.Shader != Shader::Transparent && item.ReadsShadows);
    add(kLamps, lit && lighting_.LampCount > 0);
    add(kFog, lighting_.FogRates != Vec2(0));
    // A call that stands for another material may join items that are not all out of doors.
    add(kOutdoors, lit && !instead && item.Outdoors);
    return features;
}

// Compiles a variant the first time its features are asked for, so a new combination costs a
// compilation in the middle of drawing.
Program& MeshPainter::Use(uint32_t features) {
    auto found = variants_.find(features);
    if (found == variants_.end()) {
        found = variants_.emplace(features, Variant{Program("mesh.vert", "mesh.frag", DefinesOf(features))}).first;
    }
    Program& program = found->second.Shader;
    program.Use();
    // A program keeps its uniforms between uses, so those that depend only on the view are sent
    // once per Begin; later uses in the same view return here.
    if (std::exchange(found->second.PreparedFor, view_count_) == view_count_) return program;

    program.Set("u_worldToClip", view_.WorldToClip);
    // Clip space is 2 across, so a view 1,000 pixels wide gives 0.002 per pixel.
    program.Set("u_pixelSize", 2.0f / view_.PixelSize);
    program.Set("u_worldToShadow", shadows_.FromWorld);
    program.Set("u_shadowOffset", shadows_.Offset());
    program.SetTexture("u_shadowMap", kShadowUnit, shadows_.Texture);
    program.Set("u_toSun", lighting_.ToSun);
    program.Set("u_shade", lighting_.Shade);
    program.Set("u_sunlight", lighting_.Sunlight);
    program.Set("u_roomShade", lighting_.RoomShade);
    program.Set("u_roomLight", lighting_.RoomLight);
    program.Set("u_sunPatch", lighting_.SunPatch);
    program.SetArray("u_lampPlaces", lighting_.LampPlaces);
    program.SetArray("u_lampColors", lighting_.LampColors);
    program.Set("u_haze", lighting_.Haze);
    program.Set("u_fogColor", lighting_.FogColor);
    program.Set("u_fog", lighting_.FogRates);
    return program;
}

void MeshPainter::SetMaterial(Program& program, uint32_t features, const Material& material) {
    const auto bind = [&](std::string_view name, int unit, const Texture& texture) {
        // Has to come before IdOf, which may upload the picture and so change the binding of
        // whichever unit is active.
        glActiveTexture(GL_TEXTURE0 + unit);
        program.SetTexture(name, unit, GpuTexture::IdOf(texture));
    };
    if (features & kTextured) bind("u_texture", kTextureUnit, *material.MainTexture);
    if (features & kOverlay) bind("u_overlay", kOverlayUnit, *material.OverlayTex);
    program.Set("u_surface", Vec4(Clamp01(material.BlendAmount), material.Cutoff, 1 - material.TearReveal,
                                  material.Shader == Shader::Additive ? 0 : 1));

    SetCapability(GL_CULL_FACE, !material.TwoSided);
    SetCapability(GL_BLEND, material.IsBlended());
    // For colours that already have their alpha multiplied in: 0.3 at alpha 0.5 over 0.8 gives 0.3
    // + 0.8 * 0.5 = 0.7. At alpha 0 the colour is simply added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetCapability(GL_POLYGON_OFFSET_FILL, material.Shader == Shader::Decal);
    // Lowers a decal's depths a little, more on steep faces, so that they do not tie with the
    // surface it lies on. It has no effect while the capability is off.
    glPolygonOffset(-1, -4);
}

void MeshPainter::SendBones(RendererCache& cache) {
    if (!cache.BoneBuffer.Id()) cache.BoneBuffer = GlObject(GlObject::kBuffer);
    // Notes the pose as sent and stops if the buffer already holds it, so several passes over one
    // pose send it once.
    if (std::exchange(cache.BonesSent, cache.BonesPosed) == cache.BonesPosed) return;
    // Sent whole whatever the number of bones; entries past the mesh's own keep older values.
    // BoneMatrices must not outnumber kMaxBones.
    static std::array<glm::mat3x4, Mesh::kMaxBones> matrices;
    std::ranges::copy(cache.BoneMatrices, matrices.begin());
    glBindBuffer(GL_UNIFORM_BUFFER, cache.BoneBuffer.Id());
    // Fresh storage, since the device may still be drawing with the last.
    glBufferData(GL_UNIFORM_BUFFER, sizeof matrices, matrices.data(), GL_STREAM_DRAW);
    ++CurrentDrawStats().BoneSendings;
}

// Draws neighbouring slots of one renderer in a single call. The slots share its tint, transform
// or bones, and shape.
void MeshPainter::DrawAlone(Program& program, std::span<const DrawItem> slots, const Material& material) {
    const DrawItem& item = slots.front();
    RendererCache& cache = *item.Cache;
    program.Set("u_tint", material.DrawnTint().Rgba());
    program.Set("u_uvTransform", UvTransformOf(material));
    program.Set("u_indoors", cache.Indoors);
    if (item.Owner->IsSkinned()) {
        SendBones(cache);
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, cache.BoneBuffer.Id());
    } else {
        program.Set("u_toWorld", cache.ToWorld);
        program.Set("u_normalToWorld", NormalMatrix(cache.ToWorld));
    }

    GpuMesh& mesh = GpuMesh::Of(*item.Shape);
    const std::vector<float>& weights = item.Owner->BlendShapeWeights();
    if (weights.empty() || item.Shape->BlendShapes.empty()) {
        mesh.Bind();
    } else if (cache.ShapedBuffers.Exists() && cache.ShapedMesh == item.Shape && cache.ShapedWeights == weights) {
        cache.ShapedBuffers.Bind();
    } else {
        mesh.UploadShaped(*item.Shape, weights, cache.ShapedBuffers);
        cache.ShapedMesh = item.Shape;
        cache.ShapedWeights = weights;
    }
    const GpuMesh::Slot &first = mesh.Slots[item.Slot], &last = mesh.Slots[slots.back().Slot];
    // Slots at 300 with 120 indices and at 420 with 60 become one call from 300 for 420 + 60 - 300
    // = 180.
    DrawIndexed(first.FirstIndex, last.FirstIndex + last.IndexCount - first.FirstIndex);
}

}  // namespace zv
