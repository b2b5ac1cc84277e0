#pragma once

#include "content/figures/zelvire_figure.h"

namespace zv {

class ZelvireScript;

/// The boy of her gender-swap look and the idol of her idol look: whole bodies of their own, hidden, that follow her
/// skeleton.
void AddAlternateBodies(ZelvireScript& zelvire, const ZelvireFigure& figure);

/// The idol's face: a screen over hers whose drawn eyes and mouth make one expression for each blend shape.
MeshPtr IdolFaceMesh();
inline constexpr int kIdolExpressions = 32;

}  // namespace zv
