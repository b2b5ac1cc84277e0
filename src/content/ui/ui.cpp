/*
 * Builds the game's widgets out of child nodes, from plain groups up to windows, lists and text
 * fields. Nearly everything goes through Group, which adds the node that then receives its
 * component; the larger pieces combine the smaller ones. Later children are drawn over earlier
 * ones, so backgrounds are created before what stands on them.
 */
#include "content/ui/ui.h"

#include "content/ui/clear_of_touch.h"

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_field.h"
#include "engine/ui/tween.h"

namespace zv {
namespace {

constexpr Vec2 kAnyScreen{6000, 2000};
/// The card's drawing holds its shadow to the right and below.
constexpr float kCardShadow = 8;

}  // namespace

Ui Ui::Group(std::string_view name, Vec2 at) const {
    return node_->AddChild(name, Vec3(at, 0));
}

Ui Ui::Anchored(Edge edge) const {
    return Group("Anchor")->Add<Anchor>(edge);
}

Ui Ui::ClearOfTouch(float width) const {
    Node& group = Group("ClearOfTouch").GetNode();
    // Inside Ui the method's name hides the type of the same name, so the type needs its zv::
    // prefix here and in the methods below.
    group.Add<zv::ClearOfTouch>().Size = {width, 0};
    return group;
}

Panel& Ui::Panel(std::string_view name, Vec2 at, Vec2 clip) const {
    return Group(name, at)->Add<zv::Panel>(clip);
}

Ui Ui::InWorld(const Vec3& at, float metres_per_unit, bool faces_camera) const {
    WorldCanvas& canvas = node_->AddChild("Canvas", at).SetLocalScale(metres_per_unit).Add<WorldCanvas>();
    canvas.FacesCamera = faces_camera;
    return canvas;
}

Label& Ui::Text(std::string text, Vec2 at, const TextStyle& style) const {
    return Group("Label", at)->Add<Label>(std::move(text), style);
}

Sprite& Ui::Sprite(std::string_view name, Vec2 at, Vec2 size, const Color& tint) const {
    auto& sprite = Group("Sprite", at)->Add<zv::Sprite>(name, size);
    sprite.Tint = tint;
    return sprite;
}

Picture& Ui::Picture(std::string_view name, Vec2 at, Vec2 size) const {
    return Group("Picture", at)->Add<zv::Picture>(name.empty() ? nullptr : Texture::Named(name), size);
}

Sprite& Ui::Card(Vec2 at, Vec2 size, const Color& color) const {
    zv::Sprite& card = Sprite("Card", at, size + kCardShadow, color);
    // Puts the pivot in the middle of the paper, not of the drawing with its shadow. A 620 by 540
    // card gives a 628 by 548 sprite with its pivot 310 from the left and 278 from the bottom.
    card.Pivot = Vec2(size.x / 2, size.y / 2 + kCardShadow) / card.Size;
    return card;
}

Sprite& Ui::DarkCard(Vec2 at, Vec2 size) const {
    return Sprite("DarkCard", at, size);
}

Sprite& Ui::Tile(Vec2 at, Vec2 size, const Color& color) const {
    return Sprite("Tile", at, size, color);
}

Sprite& Ui::Patch(Vec2 at, Vec2 size, const Color& color) const {
    return Sprite("Round", at, size, color);
}

Sprite& Ui::Rule(Vec2 at, float width) const {
    return Patch(at, {width, 3}, palette::kInk.WithAlpha(0.22f));
}

Label& Ui::Ribbon(std::string title, Vec2 at, float width, const Color& color) const {
    constexpr float kTails = 130;
    zv::Sprite& ribbon = Sprite("Ribbon", at, {width, 88}, color);
    const TextStyle style = text::kLightHeading.Outlined(3, palette::kInk);
    Label& label = Ui(ribbon).Text(std::move(title), {-2, 3}, width > 0 ? style.Within(width - kTails) : style);
    // Without a given width, the ribbon is sized once the label can be measured: a text 200 wide
    // gives 330. This happens only here, so a longer text set later does not widen it.
    if (width == 0) ribbon.Size.x = label.Extent().x + kTails;
    return label;
}

Panel& Ui::Window(std::string title, Vec2 at, Vec2 size) const {
    zv::Panel& window = Panel("Window", at);
    Ui(window).Card({}, size);
    if (!title.empty()) Ui(window).Ribbon(std::move(title), {0, size.y / 2 - 4});
    return window;
}

Sprite& Ui::Fade(const Color& color) const {
    return Sprite("White", {}, kAnyScreen, color);
}

Sprite& Ui::Bar(Vec2 at, Vec2 size, const Color& color) const {
    const Ui groove = Sprite("Pill", at, size, palette::kInk);
    // Eight units less each way leaves a rim of 4 all round, so a 420 by 36 groove holds a 412 by
    // 28 gauge.
    zv::Sprite& gauge = groove.Sprite("Pill", {}, size - 8.0f, color);
    gauge.Filling = FillMode::FromLeft;
    return gauge;
}

Node& Ui::Cursor(Vec2 at, Vec2 size) const {
    const Ui cursor = Group("Cursor", at);
    cursor.Sprite("Cursor", {}, size, palette::kVermilion);
    if (size.x > 2 * size.y) {
        // The pointer starts 6 units outside the frame's left edge and swings 8 to the right and
        // back.
        const Vec3 tip(-size.x / 2 - 6, 0, 0);
        Node& pointer =
            cursor.Sprite("Pointer", tip, Vec2(std::min(size.y * 0.85f, 52.0f)), palette::kVermilion).GetNode();
        pointer.Add<Tween>(Tween::Position, tip, tip + kRight * 8.0f, 0.5f, Tween::PingPong);
    }
    return cursor.GetNode();
}

Menu Ui::List(const std::vector<std::string>& entries, const MenuLayout& layout) const {
    constexpr float kIndent = 40;
    // The cursor is created before the labels so that they are drawn over it. With the default
    // layout its height is the smaller of 73 and 76, which keeps it within its own row.
    Menu menu{Cursor({0, layout.Top}, {layout.Width, std::min(layout.Step - 2, layout.Style.FontSize * 2)}),
              Array<Ref<Label>>(layout.First)};
    const float text_width = layout.Width - 2 * kIndent;
    // Moves the label to the side its pivot aligns to: with the default width the text has 440
    // units, so a left pivot of 0 gives x -220 and a centred one 0.
    Vec2 at((layout.Style.Pivot.x - 0.5f) * text_width, layout.Top);
    for (const std::string& entry : entries) {
        menu.Labels.Add(Text(entry, at, layout.Style.Within(text_width)));
        at.y -= layout.Step;
    }
    return menu;
}

TextField& Ui::Field(Vec2 at, float width, const TextStyle& style) const {
    const Ui box = Tile(at, {width, style.FontSize * 1.8f});
    // The text keeps 20 units from either side of the box, and the pivot picks the side as in
    // List.
    const Ui label = box.Text("", {(style.Pivot.x - 0.5f) * (width - 40), 0}, style.Within(width - 40));
    auto& field = label->Add<TextField>();
    field.Caret = label.Sprite("White", {}, {4, style.FontSize}, palette::kVermilion);
    return field;
}

}  // namespace zv
