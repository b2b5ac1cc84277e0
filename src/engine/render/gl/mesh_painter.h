#pragma once

#include <map>
#include <optional>

#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/lighting.h"

namespace zv {

class Projector;

/// Where the sun's shadows can be looked up; no texture means no shadows.
struct ShadowLookup {
    GLuint Texture = 0;
    Mat4 FromWorld{1};
    float TexelSize = 0;

    /// How far along its normal a surface looks itself up, so as not to shade itself.
    float Offset() const { return TexelSize * 1.5f; }
};

/// Draws lists of items with the mesh shader, in as few calls as their order allows. The caller sets depth and
/// stencil state.
class MeshPainter {
public:
    explicit MeshPainter(BatchPool& pool) : pool_(pool) {}

    void Begin(const View& view, const Lighting& lighting, const ShadowLookup& shadows);

    /// Each item with its own material.
    void DrawSurfaces(std::span<const DrawItem> items);
    /// The same, as the view's eye sees them: batched slots that it sees only the backs of are left out, since culling
    /// would throw them away only after the device had set them up.
    void DrawSeenSurfaces(std::span<const DrawItem> items);
    /// Their shapes in one colour.
    void DrawSolid(std::span<const DrawItem> items, const Color& color);
    /// Their back faces, grown by `width` pixels at a distance of one metre and by `most` at most.
    void DrawHulls(std::span<const DrawItem> items, const Color& color, float width, float most);
    /// The projector's picture over them. They must not be batched.
    void DrawProjected(std::span<const DrawItem> items, const Projector& projector);

private:
    /// What replaces the items' own materials.
    struct Override {
        uint32_t Features = 0;
        Material Look;
        Vec2 HullWidth;
        Mat4 ToProjector{1};
    };
    struct Variant {
        Program Shader;
        int PreparedFor = -1;
    };

    /// Items that `Continues` joins, drawn in one call; batched ones from the indices queued in the pool.
    struct Run {
        std::span<const DrawItem> Items;
        size_t FirstIndex = 0, IndexCount = 0;
    };

    void Draw(std::span<const DrawItem> items, const Override* instead);
    uint32_t FeaturesOf(const DrawItem& item, const Material& material, const Override* instead) const;
    Program& Use(uint32_t features);
    void SetMaterial(Program& program, uint32_t features, const Material& material);
    void DrawRun(Program& program, const Run& run, const Material& material);
    /// Queues the indices of a batched run's slots that the eye may see.
    void Queue(std::span<const DrawItem> run);
    void DrawAlone(Program& program, std::span<const DrawItem> slots, const Material& material);
    /// A figure's bones, once for each time it is posed, for all the calls of its slots in every pass.
    static void SendBones(RendererCache& cache);

    BatchPool& pool_;
    std::vector<Run> runs_;
    std::map<uint32_t, Variant> variants_;
    View view_;
    Lighting lighting_;
    ShadowLookup shadows_;
    int view_count_ = 0;
    /// Where the eye is while slots turned away from it are left out.
    std::optional<Vec3> eye_;
    /// Drawn since the device was last told to get on with them.
    int unflushed_ = 0;
};

}  // namespace zv
