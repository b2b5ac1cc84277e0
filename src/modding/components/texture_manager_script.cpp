/*
 * Copies the background and overwrites pixels without blending, so a faint top pixel replaces as
 * fully as an opaque one.
 */
#include "modding/components/texture_manager_script.h"

namespace zv {

TexturePtr TextureManagerScript::MergeTextures(const Texture& background, const Texture& top) {
    const Image& below = background.Read();
    const Image& above = top.Read();
    if (below.Width() != kMergeSide || below.Height() != kMergeSide) return nullptr;
    if (above.Pixels().size() > below.Pixels().size()) return nullptr;
    Image merged = below;
    const auto out = merged.Pixels();
    const auto in = above.Pixels();
    for (size_t i = 0; i < in.size(); ++i) {
        // Row widths are ignored: a top 512 wide lays its first two rows side by side in row 0.
        if (in[i].a != 0) out[i] = in[i];
    }
    return Texture::From(std::move(merged));
}

}  // namespace zv
