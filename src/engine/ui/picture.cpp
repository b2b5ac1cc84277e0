/*
 * Stretches the chosen part of a texture over the widget's box.
 */
#include "engine/ui/picture.h"

#include "engine/ui/widget_painter.h"

namespace zv {

Picture::Picture(TexturePtr texture, Vec2 size) : Texture(std::move(texture)) {
    // Reads the member, because the parameter was emptied by the move.
    Size = size == Vec2(0) && Texture ? Vec2(Texture->Width(), Texture->Height()) : size;
}

void Picture::Draw(WidgetPainter& painter) const {
    if (Texture) painter.Box(Low(), High(), {Texture.get(), UvMin, UvMax}, Tint);
}

}  // namespace zv
