#pragma once

namespace zv {

class BugScript;
class ClubAmbienceScript;
class ClubManagerScript;
class ClubWindowScript;
class ComputerGamesScript;
class DialogueWheelScript;
class DropsScript;
class FavorMenuScript;
class NotificationManagerScript;
class RivalPhoneScript;
class RummageSpotScript;
class SchemesScript;
class ServicesScript;
class SubtitleScript;
class TalkingScript;
class TaskListScript;
class TaskManagerScript;
class TaskWindowScript;
class TextMessageManagerScript;
class TextMessageScript;
class VuvoZoviWindowScript;

}  // namespace zv
