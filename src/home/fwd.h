/*
 * Declares script classes without defining them, so that headers can name them in references and
 * pointers without including their definitions; code that uses their members must include the
 * headers that define them.
 */
#pragma once

namespace zv {

class HomeCameraScript;
class HomeCharmChangerScript;
class HomeDarknessScript;
class HomeExitScript;
class HomeInternetScript;
class HomeMangaScript;
class HomePrisonerChanScript;
class HomePrisonerScript;
class HomeRavozaShrineScript;
class HomeSleepScript;
class HomeTriggerScript;
class HomeVideoGamesScript;
class HomeWindowScript;
class HomeZelvireDetectorScript;
class HomeZelvireScript;
class MusicMenuScript;
class PassTimeScript;
class PauseScreenScript;
class PhotoGalleryScript;
class QualityManagerScript;
class SettingsScript;
class StatsScript;
class StudentDaroMenuScript;

}  // namespace zv
