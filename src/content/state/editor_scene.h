#pragma once

namespace zv {

class Scene;

/// The viewer of the student table, for those who edit it.
void BuildEditorScene(Scene& scene);

}  // namespace zv
