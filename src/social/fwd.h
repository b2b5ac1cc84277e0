#pragma once

namespace zv {

class ClubManagerScript;
class DialogueWheelScript;
class NotificationManagerScript;
class RivalPhoneScript;
class RummageSpotScript;
class SchemesScript;
class SubtitleScript;
class TalkingScript;

}  // namespace zv
