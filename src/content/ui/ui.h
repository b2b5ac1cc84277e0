#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/ui/styles.h"
#include "engine/core/array.h"
#include "engine/scene/scene.h"
#include "engine/ui/anchor.h"
#include "engine/ui/widgets.h"

namespace zv {

class HintRow;
class TextField;

/// What a button glyph stands for.
enum class Control { A, B, X, Y, UpDown, LeftRight, Directions, LB, RB, LS, RS, LT, RT, Start, Move, Look, Zoom };

struct ControlHint {
    Control Glyph;
    std::string Text;
};

struct MenuLayout {
    /// The middle of the first entry. The cursor starts there, at local x 0.
    float Top = 0;
    float Step = 75;
    float Width = 520;
    /// The index of the first entry in `Menu::Labels`; those before it are empty.
    int First = 1;
    TextStyle Style = text::kEntry;
};

struct Menu {
    Node& Cursor;
    Array<Ref<Label>> Labels;
};

/// A place in the interface, with the game's look: each call adds a child node to it, over the earlier ones.
/// Any node or widget converts to one. Places are in canvas units from the parent, y up.
class Ui {
public:
    Ui(Node& node) : node_(&node) {}
    Ui(const Component& component) : node_(&component.GetNode()) {}

    Node& GetNode() const { return *node_; }
    Node* operator->() const { return node_; }

    /// A plain node, to move, scale or deactivate things together.
    Ui Group(std::string_view name, Vec2 at = {}) const;
    /// A group whose origin stays on an edge of the screen.
    Ui Anchored(Edge edge) const;
    /// A group that shrinks while the on-screen controls show, so that `width` units about its origin stay clear of
    /// them.
    Ui ClearOfTouch(float width) const;
    /// A group with an alpha. With a size it clips.
    zv::Panel& Panel(std::string_view name, Vec2 at = {}, Vec2 clip = {}) const;
    /// On a node of the world: a place for widgets that stand there, `metres_per_unit` to scale.
    Ui InWorld(const Vec3& at, float metres_per_unit, bool faces_camera = false) const;

    Label& Text(std::string text, Vec2 at = {}, const TextStyle& style = text::kBody) const;
    zv::Sprite& Sprite(std::string_view name, Vec2 at = {}, Vec2 size = {}, const Color& tint = kWhite) const;
    /// The drawing assets/art/NAME.svg; an empty name leaves the texture for later.
    zv::Picture& Picture(std::string_view name, Vec2 at = {}, Vec2 size = {}) const;

    /// Paper with an ink edge and a shadow.
    zv::Sprite& Card(Vec2 at, Vec2 size, const Color& color = palette::kPaper) const;
    /// Ink, for `text::kLight` and for texts that the logic colours white.
    zv::Sprite& DarkCard(Vec2 at, Vec2 size) const;
    /// A cell of a grid: a small card without a shadow.
    zv::Sprite& Tile(Vec2 at, Vec2 size, const Color& color = kWhite) const;
    /// A flat patch of colour with round corners.
    zv::Sprite& Patch(Vec2 at, Vec2 size, const Color& color) const;
    /// A faint dividing line.
    zv::Sprite& Rule(Vec2 at, float width) const;
    /// A heading on a ribbon as wide as the text, or as `width`.
    Label& Ribbon(std::string title, Vec2 at, float width = 0, const Color& color = palette::kTeal) const;
    /// A panel with a card, and a ribbon across its top edge unless the title is empty.
    zv::Panel& Window(std::string title, Vec2 at, Vec2 size) const;
    /// Covers any screen; its alpha is that of `color`.
    zv::Sprite& Fade(const Color& color = kBlack) const;
    /// A gauge in a groove; set the returned sprite's fill.
    zv::Sprite& Bar(Vec2 at, Vec2 size, const Color& color = palette::kTeal) const;

    /// The vermilion frame around the chosen thing, with a pointer at its left if it is a wide one.
    Node& Cursor(Vec2 at, Vec2 size) const;
    /// A column of entries around x 0, and their cursor.
    Menu List(const std::vector<std::string>& entries, const MenuLayout& layout) const;
    /// A box to type into; its label is on the same node.
    TextField& Field(Vec2 at, float width, const TextStyle& style = text::kDigits) const;

    /// A button's picture, which follows the device last used.
    zv::Sprite& Glyph(Control control, Vec2 at = {}, float size = 56) const;
    /// The same with two sprites of your choice.
    zv::Sprite& Glyph(std::string keyboard, std::string pad, Vec2 at = {}, float size = 56) const;
    /// A glyph at `at` with a text to its right. The label's parent node holds both.
    Label& Hint(Control control, std::string text, Vec2 at, const TextStyle& style = text::kEntry) const;
    /// Hints side by side on a dark plate, centred on `at`.
    HintRow& Hints(const std::vector<ControlHint>& hints, Vec2 at = {}) const;

private:
    Node* node_;
};

}  // namespace zv
