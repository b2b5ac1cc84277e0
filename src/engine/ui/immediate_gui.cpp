/*
 * Gathers texts and pictures in one list and draws them together at the end. Text and Picture only
 * append to it; DrawOnScreen sorts the list and gives each item a painter at its own place.
 * FeedInput empties the list, so requests have to come after it and before the drawing.
 */
#include "engine/ui/immediate_gui.h"

#include <algorithm>
#include <limits>

#include "engine/render/render_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/widget_painter.h"

namespace zv {

ImmediateGui::ImmediateGui(Scene& scene) {
    scene.GetSystem<RenderSystem>().Add(*this);
}

void ImmediateGui::Text(const Rect& area, std::string text, const TextStyle& style, int depth) {
    items_.push_back({area, depth, true, std::move(text), style.Wrapped(area.Width), nullptr});
}

void ImmediateGui::Picture(const Rect& area, TexturePtr texture, const Color& tint, int depth) {
    items_.push_back({area, depth, false, {}, {.Tint = tint}, std::move(texture)});
}

void ImmediateGui::AddTextsTo(std::vector<std::string>& texts) const {
    for (const Item& item : items_) {
        if (!item.Text.empty()) texts.push_back(item.Text);
    }
}

float ImmediateGui::ScreenDepth() const {
    return std::numeric_limits<float>::max();
}

void ImmediateGui::DrawOnScreen(FlatPainter& flat) {
    // The greatest depth is drawn first and so lies lowest. The sort is stable, so at equal depth
    // the later request covers the earlier.
    std::ranges::stable_sort(items_, std::greater(), &Item::Depth);
    for (const Item& item : items_) {
        // Areas count down from the top, the painter counts up from the bottom: on a screen 1080
        // high, an area from 10 to 60 has its lower edge at 1020.
        Vec2 origin(item.Area.X, flat.Size().y - item.Area.Max().y);
        if (item.IsText) origin += item.Area.Size() * item.Style.Pivot;
        WidgetPainter painter(flat, Compose(Vec3(origin, 0), kNoRotation), 1, 1, true);
        if (item.IsText) {
            painter.Text(TextLayout::Of(item.Text, item.Style), item.Style, item.Text.size(), true);
        } else if (item.Style.Tint.a > 0) {
            painter.Box({}, item.Area.Size(), {item.Picture.get()}, item.Style.Tint);
        }
    }
}

}  // namespace zv
