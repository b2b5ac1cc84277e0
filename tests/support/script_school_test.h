#pragma once

#include <string_view>

#include "modding/editor/pose_mod.h"
#include "modding/script/cutscene_module.h"
#include "support/school_test.h"

namespace zv {

/// Script lines run in the real school, through its editor, on the protagonist of the shrine it has bound.
class ScriptSchoolTest : public SchoolTest {
protected:
    /// Enters the school and checks that its editor has bound the shrine.
    void EnterSchoolWithEditor();
    qz_PoseMod& Editor() { return The<qz_PoseMod>(); }
    /// The bound protagonist's node, on which the scripts run.
    Node& ZelvireNode();
    /// Starts that text as a script and runs `frames` frames; nothing has run before the first.
    qz_CutsceneModule& RunScript(std::string_view text, int frames = 1);
    /// Every line has run and the script has ended; false while a line waits or holds.
    static bool Completed(const qz_CutsceneModule& module);
};

}  // namespace zv
