/*
 * Names the social scripts without defining them, so a header can hold pointers or references to
 * them without pulling in their full headers; code that calls a method, reads a field or needs the
 * size of one must include its definition.
 */
#pragma once

namespace zv {

class AppearanceWindowScript;
class BatheEventScript;
class BugScript;
class ClubAmbienceScript;
class ClubManagerScript;
class ClubWindowScript;
class ComputerGamesScript;
class ConfessionSceneScript;
class CookingEventScript;
class CutsceneManagerScript;
class DatingMinigameScript;
class DialogueWheelScript;
class DropsScript;
class EventManagerScript;
class FavorMenuScript;
class MovingEventScript;
class NotificationManagerScript;
class OfferHelpScript;
class PhoneEventScript;
class RefrigeratorScript;
class RingEventScript;
class RivalMorningEventManagerScript;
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
class ToiletEventScript;
class VuvoZoviWindowScript;

}  // namespace zv
