#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/ref.h"
#include "modes/castle/fwd.h"

namespace zv {

// What the dialogue asks of the boss while it stands on its balcony.

inline constexpr const char* kBossDrinkClip = "DraculaDrink";
inline constexpr const char* kBossIdleClip = "DraculaIdle";
inline constexpr const char* kBossTossClip = "DraculaToss";
inline constexpr const char* kBossFightIdleClip = "enchantress_a_idle_01";

void BossCrossFade(Wired<ZelvaniaDraculaScript>& boss, std::string_view clip);
bool BossFinished(Wired<ZelvaniaDraculaScript>& boss, std::string_view clip);
float BossClipLength(Wired<ZelvaniaDraculaScript>& boss, std::string_view clip);
/// Eases the boss toward `target` by the fraction min(1, 10 x frame time).
void BossEaseTo(Wired<ZelvaniaDraculaScript>& boss, const Vec3& target);
/// It vanishes from the balcony and wakes.
void StartBossFight(Wired<ZelvaniaDraculaScript>& boss);

}  // namespace zv
