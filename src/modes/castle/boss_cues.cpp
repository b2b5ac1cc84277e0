#include "modes/castle/boss_cues.h"

#include "engine/core/diagnostics.h"

namespace zv {

void BossCrossFade(Wired<ZelvaniaDraculaScript>& /*boss*/, std::string_view /*clip*/) {
    Pending("ZelvaniaDraculaScript::Character");
}

bool BossFinished(Wired<ZelvaniaDraculaScript>& /*boss*/, std::string_view /*clip*/) {
    Pending("ZelvaniaDraculaScript::Character");
    return false;
}

float BossClipLength(Wired<ZelvaniaDraculaScript>& /*boss*/, std::string_view /*clip*/) {
    Pending("ZelvaniaDraculaScript::Character");
    return 0;
}

void BossEaseTo(Wired<ZelvaniaDraculaScript>& /*boss*/, const Vec3& /*target*/) {
    Pending("ZelvaniaDraculaScript::Character");
}

void StartBossFight(Wired<ZelvaniaDraculaScript>& /*boss*/) {
    Pending("ZelvaniaDraculaScript::SpawnTeleportEffect");
}

}  // namespace zv
