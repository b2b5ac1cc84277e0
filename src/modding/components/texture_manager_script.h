#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"

namespace zv {

/// The school's one layer of pictures over pictures, for the scripts' texture commands.
class TextureManagerScript : public Behaviour {
public:
    static constexpr int kMergeSide = 1024;

    /// A new picture: the background with every pixel of the top whose alpha is not zero laid over it, pixel for
    /// pixel by index. Empty unless the background is 1024 by 1024 and the top has no more pixels. Neither changes.
    static TexturePtr MergeTextures(const Texture& background, const Texture& top);
};

}  // namespace zv
