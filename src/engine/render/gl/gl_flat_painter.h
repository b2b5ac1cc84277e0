#pragma once

#include <vector>

#include "engine/render/flat_painter.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/view.h"

namespace zv {

class GlFlatPainter final : public FlatPainter {
public:
    GlFlatPainter();

    /// Starts drawing into that area of the bound target: in the view's world, or with no view in pixels.
    void Begin(const PixelRect& area, const View* view = nullptr);
    void Flush();

    Vec2 Size() const override { return {area_.Width, area_.Height}; }
    void SetTransform(const Mat4& to_clip) override { Change(transform_, to_clip); }
    void SetClip(const std::optional<Rect>& pixels) override;
    void SetBlend(FlatBlend blend) override { blend_ = blend; }
    void SetDepthTest(bool test) override { Change(depth_test_, test); }
    void Triangles(std::span<const FlatVertex> vertices, const Texture* texture) override;

private:
    struct Packed {
        Vec3 Position;
        Vec2 Uv;
        Pixel Tint;
    };

    /// With alpha multiplied in; the corners of a shape mostly share a tint, so the last is kept.
    Pixel Premultiplied(const Color& tint);

    template <class T>
    void Change(T& state, const T& value) {
        if (state != value) Flush();
        state = value;
    }

    Program plain_{"flat.vert", "flat.frag"};
    Program textured_{"flat.vert", "flat.frag", "#define TEXTURED"};
    GlObject array_{GlObject::kVertexArray};
    GlObject buffer_{GlObject::kBuffer};
    std::vector<Packed> pending_;

    PixelRect area_;
    PixelRect clip_;
    Mat4 transform_{1};
    FlatBlend blend_ = FlatBlend::Alpha;
    bool depth_test_ = false;
    GLuint texture_ = 0;
    Color last_tint_{};
    FlatBlend last_blend_ = FlatBlend::Alpha;
    Pixel last_packed_{};
    bool packed_any_ = false;
    /// Keeps the texture of the pending triangles on the device, should its owner change or drop it meanwhile.
    std::shared_ptr<const GpuTexture> held_;
};

}  // namespace zv
