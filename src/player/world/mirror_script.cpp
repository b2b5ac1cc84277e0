#include "player/world/mirror_script.h"

#include "player/prompts/prompt_script.h"
#include "player/zelvire/zelvire_anims.h"
#include "player/zelvire/zelvire_basics.h"
#include "player/zelvire/zelvire_state.h"

namespace zv {

void MirrorScript::Start() {
    Limit = Idles.Size() - 1;
}

void MirrorScript::Update() {
    if (!Prompt->Fired()) return;
    // A limit raised past the list has no pose to show, so it goes round as at the list's end.
    ID = ID >= Limit || ID + 1 >= Idles.Size() ? 0 : ID + 1;
    ZelvireScript& zelvire = *Prompt->Zelvire;
    Facet<ZelvireAnims>(zelvire).OriginalIdleAnim = Idles[ID];
    if (!Facet<ZelvireState>(zelvire).Carrying && !Facet<ZelvireState>(zelvire).HeavyWeight)
        Facet<ZelvireAnims>(zelvire).IdleAnim = Idles[ID];
}

}  // namespace zv
