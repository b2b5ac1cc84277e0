/*
 * Gathers triangles in `pending_` and draws them in one call for as long as the state they share
 * stays the same. `Begin` sets that state up, and `Triangles` and most of the setters go through
 * `Change`, which flushes what is pending before a different value takes hold. The blend mode
 * needs no flush, since it is worked into each vertex's tint. The last triangles wait until
 * `Flush` is called, and a new `Begin` drops whatever was not flushed.
 */
#include "engine/render/gl/gl_flat_painter.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/transforms.h"

namespace zv {

GlFlatPainter::GlFlatPainter() {
    glBindVertexArray(array_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
    // Each pointer records the buffer bound at this moment, so the binding has to come first.
    glVertexAttribPointer(0, 3, GL_FLOAT, false, sizeof(Packed), reinterpret_cast<void*>(offsetof(Packed, Position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, false, sizeof(Packed), reinterpret_cast<void*>(offsetof(Packed, Uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Packed),
                          reinterpret_cast<void*>(offsetof(Packed, Tint)));
    for (const GLuint location : {0, 1, 2}) glEnableVertexAttribArray(location);
}

void GlFlatPainter::Begin(const PixelRect& area, const View* view) {
    pending_.clear();
    area_ = clip_ = area;
    blend_ = FlatBlend::Alpha;
    depth_test_ = view != nullptr;
    // Without a view, pixels map to clip space: in an area 800 wide, x = 400 becomes 400 * 2 / 800
    // - 1 = 0, the middle.
    transform_ = view ? view->WorldToClip : Compose({-1, -1, 0}, kNoRotation, Vec3(2.0f / Size(), 0));
}

void GlFlatPainter::SetClip(const std::optional<Rect>& pixels) {
    if (!pixels) return Change(clip_, area_);
    const auto snapped = [&](Vec2 point) { return glm::ivec2(glm::round(glm::clamp(point, Vec2(0), Size()))); };
    const glm::ivec2 min = snapped({pixels->X, pixels->Y});
    // The edges are rounded, not the size, so that neighbouring clips meet without a gap: X 10.4
    // and Width 20.3 give edges 10 and 31, so 21 pixels.
    const glm::ivec2 size = glm::max(snapped({pixels->X + pixels->Width, pixels->Y + pixels->Height}) - min, 0);
    Change(clip_, {area_.X + min.x, area_.Y + min.y, size.x, size.y});
}

void GlFlatPainter::Triangles(std::span<const FlatVertex> vertices, const Texture* texture) {
    Change(texture_, texture ? GpuTexture::IdOf(*texture) : 0);
    // If triangles are still pending here, the texture has not changed and is held already.
    if (texture && pending_.empty()) held_ = GpuTexture::Hold(*texture);
    for (const FlatVertex& vertex : vertices)
        pending_.push_back({vertex.Position, vertex.Uv, Premultiplied(vertex.Tint)});
}

Pixel GlFlatPainter::Premultiplied(const Color& tint) {
    if (packed_any_ && tint == last_tint_ && blend_ == last_blend_) return last_packed_;
    // With alpha multiplied in, adding is just blending with an alpha of nothing.
    const Vec4 clamped = glm::clamp(tint.Rgba(), 0.0f, 1.0f);
    // Half-transparent red packs as (0.5, 0, 0, 0.5) and lets half the background through; with an
    // alpha of 0 all of it stays and the red is added.
    const Vec4 premultiplied(Vec3(clamped) * clamped.w, blend_ == FlatBlend::Alpha ? clamped.w : 0);
    packed_any_ = true;
    last_tint_ = tint;
    last_blend_ = blend_;
    last_packed_ = Pixel::From(ToColor(premultiplied));
    return last_packed_;
}

void GlFlatPainter::Flush() {
    if (pending_.empty()) return;
    Program& program = texture_ ? textured_ : plain_;
    program.Use();
    program.Set("u_toClip", transform_);
    if (texture_) program.SetTexture("u_texture", 0, texture_);

    glScissor(clip_.X, clip_.Y, clip_.Width, clip_.Height);
    SetCapability(GL_DEPTH_TEST, depth_test_);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glBindVertexArray(array_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
    glBufferData(GL_ARRAY_BUFFER, std::span(pending_).size_bytes(), pending_.data(), GL_STREAM_DRAW);
    DrawVertices(pending_.size());

    // Whatever draws next into the area must not be cut by the last clip.
    glScissor(area_.X, area_.Y, area_.Width, area_.Height);
    pending_.clear();
    held_.reset();
}

}  // namespace zv
