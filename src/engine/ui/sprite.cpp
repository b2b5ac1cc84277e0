/*
 * Draws a named drawing from the shared atlas, whole, partly filled or with borders that resist
 * stretching. SetSpriteName looks the name up and keeps the result in info_, from which Draw takes
 * sizes and borders. Draw fetches a patch for the current scale and passes it to DrawRadial for a
 * partial radial fill, otherwise to DrawSlices. A name that isn't found shows as a magenta box.
 */
#include "engine/ui/sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/diagnostics.h"
#include "engine/ui/sprite_catalog.h"
#include "engine/ui/widget_painter.h"

namespace zv {
namespace {

constexpr Color kMissingColor{1, 0, 1, 1};

/// The part of the sprite that a straight fill leaves, as shares of its size.
std::pair<Vec2, Vec2> FilledShare(FillMode mode, float fill) {
    switch (mode) {
        case FillMode::FromLeft:
            return {{0, 0}, {fill, 1}};
        case FillMode::FromRight:
            return {{1 - fill, 0}, {1, 1}};
        case FillMode::FromBottom:
            return {{0, 0}, {1, fill}};
        case FillMode::FromTop:
            return {{0, 1 - fill}, {1, 1}};
        case FillMode::Radial:
            break;
    }
    return {{0, 0}, {1, 1}};
}

// Fans triangles out from the middle, one for each eighth of a turn that the fill has begun. A
// fill of 0.3 gives three, the last running from 0.25 to 0.3. Corners lie on multiples of an
// eighth, so no triangle has to bend around one.
void DrawRadial(const Sprite& sprite, const TexturePatch& patch, WidgetPainter& painter) {
    constexpr float kEighth = 1.f / 8;
    const auto corner = [&](Vec2 share) { return WidgetPainter::Corner{sprite.Low() + share * sprite.Size, share}; };
    const auto on_edge = [&](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 way(std::sin(angle), std::cos(angle));
        // Dividing by the longer component moves the point from a circle out to the square's edge:
        // an eighth of a turn gives (0.71, 0.71), which becomes the corner (1, 1).
        return corner(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
    };
    for (int eighth = 0; eighth * kEighth < sprite.Fill(); ++eighth) {
        const float turn = eighth * kEighth;
        const float end = std::min(turn + kEighth, sprite.Fill());
        painter.Triangle({corner(Vec2(0.5f)), on_edge(turn), on_edge(end)}, patch, sprite.Tint);
    }
}

/// Draws the nine slices, each cut to the filled part. `edge_scale` shrinks borders that wouldn't fit.
void DrawSlices(const Sprite& sprite, const SpriteInfo& info, float edge_scale, const TexturePatch& patch,
                WidgetPainter& painter) {
    const Vec2 low = sprite.Low(), high = sprite.High();
    const Vec2 points[] = {low, low + info.LowBorder * edge_scale, high - info.HighBorder * edge_scale, high};
    // These are shares of the drawing itself, so they stay the same when edge_scale shrinks the
    // borders on screen.
    const Vec2 shares[] = {Vec2(0), info.LowBorder / info.Size, 1.f - info.HighBorder / info.Size, Vec2(1)};
    const auto [filled_low, filled_high] = FilledShare(sprite.Filling, sprite.Fill());

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 from(points[column].x, points[row].y), to(points[column + 1].x, points[row + 1].y);
            const Vec2 cut_from = glm::max(from, low + filled_low * sprite.Size);
            const Vec2 cut_to = glm::min(to, low + filled_high * sprite.Size);
            // Besides slices outside the fill, this skips those of no width or height, such as a
            // missing border, for which uv would divide by zero.
            if (cut_from.x >= cut_to.x || cut_from.y >= cut_to.y) continue;
            // Finds the texture position of a cut point within its slice, so a partial fill hides
            // part of the drawing instead of squeezing it.
            const auto uv = [&](Vec2 point) {
                return patch.Uv(glm::mix(Vec2(shares[column].x, shares[row].y),
                                         Vec2(shares[column + 1].x, shares[row + 1].y), (point - from) / (to - from)));
            };
            painter.Box(cut_from, cut_to, {patch.Page, uv(cut_from), uv(cut_to)}, sprite.Tint);
        }
    }
}

}  // namespace

Sprite::Sprite(std::string_view name, Vec2 size) {
    SetSpriteName(name);
    // An unknown name without a size leaves the size at zero, and Draw then shows nothing, not
    // even the magenta box.
    Size = size == Vec2(0) && info_ ? info_->Size : size;
}

void Sprite::SetSpriteName(std::string_view name) {
    // Setting the same name every frame costs no lookup and reports a missing sprite only once.
    if (name == name_) return;
    name_ = name;
    info_ = FindSprite(name);
    if (!info_ && !name.empty()) ReportMissing("sprite", name_);
}

void Sprite::Draw(WidgetPainter& painter) const {
    if (name_.empty() || Size.x <= 0 || Size.y <= 0) return;
    if (!info_) return painter.Box(Low(), High(), Atlas::Shared().White(), kMissingColor);

    // The floor of 1 avoids a division by zero without borders. Borders of 40 and 40 in a width of
    // 60 give 0.75, so each is drawn 30 wide.
    const Vec2 room = Size / glm::max(info_->LowBorder + info_->HighBorder, 1.f);
    const float edge_scale = std::min({1.f, room.x, room.y});
    // A sliced sprite is fetched at the scale of its borders, any other at the larger of its two
    // stretches.
    const float stretch = info_->Sliced() ? edge_scale : std::max(Size.x / info_->Size.x, Size.y / info_->Size.y);
    const TexturePatch patch = Atlas::Shared().Sprite(*info_, painter.Scale() * stretch);
    if (Filling == FillMode::Radial && fill_ < 1) {
        DrawRadial(*this, patch, painter);
    } else {
        DrawSlices(*this, *info_, edge_scale, patch, painter);
    }
}

}  // namespace zv
