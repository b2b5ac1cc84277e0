#include "player/world/mirror_script.h"

#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_script.h"

namespace zv {

void MirrorScript::Start() {
    Limit = Idles.Size() - 1;
}

void MirrorScript::Update() {
    if (!Prompt->Fired()) return;
    // A limit raised past the list has no pose to show, so it goes round as at the list's end.
    ID = ID >= Limit || ID + 1 >= Idles.Size() ? 0 : ID + 1;
    ZelvireScript& zelvire = *Prompt->Zelvire;
    zelvire.OriginalIdleAnim = Idles[ID];
    if (!zelvire.Carrying && !zelvire.HeavyWeight) zelvire.IdleAnim = Idles[ID];
}

}  // namespace zv
