#pragma once

#include "engine/core/time.h"
#include "modding/script/cutscene_module.h"
#include "modding/script/script_line.h"

namespace zv {

/// A command that holds its line: it leaves batch mode, acts every frame, and completes once the script's timer has
/// passed the duration, read afresh each frame from field `duration`.
template <class Action>
LineEnd Hold(ScriptLine& line, size_t duration, Action&& each_frame) {
    qz_CutsceneModule& module = line.Module;
    module.OneFrame = false;
    module.Timer += Time::Delta();
    each_frame();
    if (module.Timer <= line.FloatQ(duration)) return LineEnd::EndRun;
    module.Timer = 0;
    return LineEnd::Advance;
}

}  // namespace zv
