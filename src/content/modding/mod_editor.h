#pragma once

namespace zv {

class Scene;

/// Every scene carries its own players' editor, which runs that scene's entry scripts.
void AddModEditor(Scene& scene);

}  // namespace zv
