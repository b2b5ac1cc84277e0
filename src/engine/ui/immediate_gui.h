#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_hooks.h"
#include "engine/scene/system.h"
#include "engine/ui/text_style.h"

namespace zv {

class Texture;

/// Texts and pictures that last for one frame, over everything else: ask again in every update.
/// Rectangles are in pixels from the top left of the screen.
class ImmediateGui : public System, public ScreenLayer {
public:
    static constexpr TextStyle kReadout{.FontSize = 18, .Outline = 1.5f, .Pivot = pivot::kTopLeft};

    explicit ImmediateGui(Scene& scene);

    /// What has the lower `depth` lies on top. The text wraps at the rectangle's width.
    void Text(const Rect& area, std::string text, const TextStyle& style = kReadout, int depth = 0);
    /// Without a texture it is a plain colour.
    void Picture(const Rect& area, std::shared_ptr<Texture> texture, const Color& tint = kWhite, int depth = 0);

    void AddTextsTo(std::vector<std::string>& texts) const;

    void FeedInput() override { items_.clear(); }
    float ScreenDepth() const override;
    void DrawOnScreen(FlatPainter& painter) override;

private:
    struct Item {
        Rect Area;
        int Depth = 0;
        bool IsText = false;
        std::string Text;
        TextStyle Style;
        std::shared_ptr<Texture> Picture;
    };

    std::vector<Item> items_;
};

}  // namespace zv
