#include "player/world/mirror_script.h"

#include "engine/core/easing.h"
#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {

void MirrorScript::Update() {
    if (!Prompt->Fired()) return;
    ZelvireScript& zelvire = *Prompt->Zelvire;
    // She may have come from another mirror.
    ID = WrapCursor(std::max(Idles.IndexOf(zelvire.OriginalIdleAnim), 0) + 1, 0, Idles.Size() - 1);
    zelvire.OriginalIdleAnim = Idles[ID];
    if (!zelvire.Carrying && !zelvire.HeavyWeight) zelvire.IdleAnim = Idles[ID];
}

}  // namespace zv
