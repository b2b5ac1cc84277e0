#pragma once

#include "content/figures/figure.h"

namespace zv {

class PortraitChanScript;
class Scene;

/// The portrait studio's template: a cast figure, with a disabled `PortraitChanScript` beside its `CosmeticScript`.
Figure BuildPortraitFigure(Node& root, bool male);

/// A figure with the named hairstyles, dressed and posed by the script that is returned. Set its `StudentID`.
PortraitChanScript& BuildPosedFigure(Node& root, bool male);

/// For trying out hair textures, masks and face shapes.
void BuildLooksSampleScene(Scene& scene);

}  // namespace zv
