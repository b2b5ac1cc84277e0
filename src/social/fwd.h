#pragma once

namespace zv {

class ClubManagerScript;
class DialogueWheelScript;
class NotificationManagerScript;
class RivalPhoneScript;
class RummageSpotScript;
class SubtitleScript;
class TalkingScript;

}  // namespace zv
