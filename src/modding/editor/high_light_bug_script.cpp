/*
 * Moves the editor's selection by one menu line for a tap up or down and redraws the highlight.
 * The cursor moves only while the borrowed shrine window and the editor's menu are both open, but
 * the egg flag is cleared before those checks. Steps past either end are left to UpdateHighlight,
 * which wraps them.
 */
#include "modding/editor/high_light_bug_script.h"

#include "crime/shrine/pray_script.h"
#include "engine/scene/node.h"
#include "modding/editor/pose_mod.h"
#include "player/input/input_manager_script.h"
#include "player/zelvire/zelvire_state.h"

namespace zv {
namespace {

constexpr int kLeave = 7, kLastEntry = 5, kTopEntry = 1, kFirstBelowSelection = 3;

/// Pages 1 and 2 show the selection on line 2, which the cursor steps over.
bool SkipsSelection(int page) {
    return page == 1 || page == 2;
}

}  // namespace

void qz_HighLightBugScript::Update() {
    if (const Ref<ZelvireScript> her = GetNode().Get<ZelvireScript>()) Facet<ZelvireState>(her).Egg = false;
    if (!PoseMode || !PoseMode->Turtle) return;
    qz_PoseMod& editor = *PoseMode;
    PrayScript& shrine = *editor.Turtle;
    if (!shrine.Show || !editor.PoseMode) return;
    const InputManagerScript& input = *shrine.InputManager;
    int& line = editor.Selected;
    if (input.TappedUp) {
        line = SkipsSelection(editor.Menu) && line == kFirstBelowSelection ? kTopEntry
               : line == kLeave                                            ? kLastEntry
                                                                           : line - 1;
        editor.UpdateHighlight();
    }
    if (input.TappedDown) {
        line = SkipsSelection(editor.Menu) && line == kTopEntry ? kFirstBelowSelection
               : line == kLastEntry                             ? kLeave
                                                                : line + 1;
        editor.UpdateHighlight();
    }
    shrine.Selected = 0;
}

}  // namespace zv
