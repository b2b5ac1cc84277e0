#pragma once

namespace zv {

// The heroine and the level's staging.
class ZelvaniaZelmontScript;
class ZelvaniaCameraScript;
class ZelvaniaJukeboxScript;
class ZelvaniaIntroScript;
class ZelvaniaCutsceneTriggerScript;
class ZelvaniaTextBoxScript;
class ZelvaniaTryAgainScript;

// The title, the foes, the props and the boss.
class ZelvaniaTitleScript;
class ZelvaniaDraculaScript;
class ZelvaniaZombieSpawnerScript;
class ZelvaniaZombieScript;
class ZelvaniaWineScript;

}  // namespace zv
