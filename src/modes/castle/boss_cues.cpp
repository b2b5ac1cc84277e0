/*
 * Small cues that act on the wired boss for the dialogue: they blend and query its clips, move it
 * and start its fight.
 */
#include "modes/castle/boss_cues.h"

#include "engine/animation/animation.h"
#include "engine/core/easing.h"
#include "engine/scene/node.h"
#include "modes/castle/dracula_script.h"

namespace zv {

void BossCrossFade(Wired<ZelvaniaDraculaScript>& boss, std::string_view clip) {
    boss->Character->CrossFade(clip);
}

bool BossFinished(Wired<ZelvaniaDraculaScript>& boss, std::string_view clip) {
    return boss->Character->Finished(clip);
}

float BossClipLength(Wired<ZelvaniaDraculaScript>& boss, std::string_view clip) {
    return (*boss->Character)[clip].Length();
}

// Covers only part of the way, so call it each frame: at 0.02 s a frame, a gap of 1 shrinks to
// 0.8.
void BossEaseTo(Wired<ZelvaniaDraculaScript>& boss, const Vec3& target) {
    Node& node = boss->GetNode();
    node.SetPosition(Eased(node.Position(), target));
}

void StartBossFight(Wired<ZelvaniaDraculaScript>& boss) {
    boss->SpawnTeleportEffect();
    boss->SetEnabled(true);
}

}  // namespace zv
