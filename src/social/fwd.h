#pragma once

namespace zv {

class ClubAmbienceScript;
class ClubManagerScript;
class ClubWindowScript;
class ComputerGamesScript;
class DialogueWheelScript;
class NotificationManagerScript;
class RivalPhoneScript;
class RummageSpotScript;
class SchemesScript;
class SubtitleScript;
class TalkingScript;
class TaskListScript;
class TaskManagerScript;
class TaskWindowScript;

}  // namespace zv
