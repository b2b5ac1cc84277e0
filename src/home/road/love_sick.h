#pragma once

#include <functional>
#include "engine/scene/fwd.h"
#include "engine/ui/fwd.h"

namespace zv {

/// Black, or the ink that stands for it on paper.
bool IsBlack(const Widget& widget);

/// Turns the scene's sprites, pictures and labels red, keeping their alpha. Black labels and the buttons stay, as does
/// what `spared` picks out.
void TurnWidgetsRed(Scene& scene, const std::function<bool(const Widget&)>& spared = {});

/// Makes the main camera's background black.
void BlackenBackground(Scene& scene);

}  // namespace zv
