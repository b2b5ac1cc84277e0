#pragma once

namespace zv {

class BugScript;
class ClubManagerScript;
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
class TextMessageManagerScript;
class TextMessageScript;
class VuvoZoviWindowScript;

}  // namespace zv
