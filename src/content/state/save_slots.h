#pragma once

#include "state/save/title_save_files_script.h"

namespace zv {

/// Adds the save-slot panel, closed, to the scene's windows. The caller sets its `Chosen`.
TitleSaveFilesScript& AddSaveSlots(Scene& scene);

}  // namespace zv
