#pragma once

namespace zv {

class Scene;

/// Every scene carries its own players' editor, which runs that scene's entry scripts.
void AddModEditor(Scene& scene);
/// The school's one layer of pictures over pictures, for the scripts' texture commands.
void AddTextureManager(Scene& scene);

}  // namespace zv
