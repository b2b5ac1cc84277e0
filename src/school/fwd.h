/*
 * Declares the school classes by name only, so that headers can hold pointers or references to
 * them without including their definitions or each other; code that uses their members must still
 * include the header that defines them.
 */
#pragma once

namespace zv {

class AlarmDiscScript;
class CabinetDoorScript;
class ChangingBoothScript;
class ClassScript;
class CleaningManagerScript;
class ClockScript;
class CosmeticScript;
class CounselorScript;
class DelinquentManagerScript;
class DetectionMarkerScript;
class DoorScript;
class DoorBoxScript;
class EmergencyExitScript;
class GateScript;
class GradingPaperScript;
class JukeboxScript;
class LightSwitchScript;
class ListScript;
class LocationScript;
class LoveManagerScript;
class LowPolyStudentScript;
class MusicCreditScript;
class PortalScript;
class PortraitChanScript;
class RadioScript;
class ReputationScript;
class ShoeRemovalScript;
class StudentScript;
class StudentManagerScript;
class TallLockerScript;
class TapePlayerMenuScript;
class TapePlayerScript;

}  // namespace zv
