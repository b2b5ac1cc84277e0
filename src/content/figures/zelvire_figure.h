#pragma once

#include "content/figures/figure.h"

namespace zv {

/// The protagonist. Her outfits are those of `Wearer::Protagonist`.
struct ZelvireFigure : Figure {
    /// 0 is nothing and 1, which is shown, her ponytail. The rest are the other girls' styles in her colour.
    Array<Ref<Node>> Hairstyles;
    /// Hidden; 0 is nothing.
    Array<Ref<Node>> Accessories;
    /// Hidden; by `ClubType`.
    Array<Ref<Node>> ClubAccessories;
    Ref<Renderer> PonytailRenderer, LongHairRenderer;
    /// Hidden pieces to go with her own hair. Each has a parent and a grandparent of its own, the latter at its root.
    Ref<Renderer> PigtailR, PigtailL, Drills;
    /// Scaling these bones to nothing takes the ponytail away and trims the side locks.
    Ref<Node> Ponytail, HairR, HairL;
    TexturePtr FaceTexture;
};

ZelvireFigure BuildZelvireFigure(Node& root);

/// Adds one of her pigtails or her drills, hidden, to any figure.
Renderer& AddHairPiece(const Figure& figure, HairPiece piece);

}  // namespace zv
