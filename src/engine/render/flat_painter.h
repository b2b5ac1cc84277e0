#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/math.h"

namespace zv {

class Texture;

struct FlatVertex {
    Vec3 Position{};
    Vec2 Uv{};
    Color Tint{1, 1, 1, 1};
};

enum class FlatBlend { Alpha, Additive };

/// Draws unlit, blended, two-sided triangles in the order given, joining runs with the same state into one call.
/// A null texture is plain white. Colours are clamped to 0..1.
class FlatPainter {
public:
    virtual ~FlatPainter() = default;

    /// The size in pixels of what is being drawn into.
    virtual Vec2 Size() const = 0;
    /// From vertex positions to clip space. It starts as pixels from the bottom left on the screen, and as world
    /// space in a camera's view.
    virtual void SetTransform(const Mat4& to_clip) = 0;
    /// In pixels from the bottom left; nothing lifts the clip.
    virtual void SetClip(const std::optional<Rect>& pixels) = 0;
    virtual void SetBlend(FlatBlend blend) = 0;
    /// Whether walls hide what follows. On at the start of a camera's view, off on the screen.
    virtual void SetDepthTest(bool test) = 0;

    virtual void Triangles(std::span<const FlatVertex> vertices, const Texture* texture) = 0;
    /// Four corners in order around the edge.
    void Quad(const std::array<FlatVertex, 4>& corners, const Texture* texture) {
        const std::array vertices{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
        Triangles(vertices, texture);
    }
};

}  // namespace zv
