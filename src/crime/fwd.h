/*
 * Declares the crime classes by name alone, so that headers which merely refer to them need not
 * include their definitions. Code that uses their members still has to.
 */
#pragma once

namespace zv {

class BloodCleanerScript;
class BrokenScript;
class BucketPourScript;
class BucketScript;
class ContainerScript;
class DumpsterHandleScript;
class EndOfDayScript;
class FootprintSpawnerScript;
class FountainScript;
class HeartbrokenScript;
class IncineratorScript;
class MopScript;
class PickpocketMinigameScript;
class PoisonScript;
class PoliceScript;
class PrayScript;
class RagdollScript;
class SplashCameraScript;
class TranqCaseScript;
class TranqDetectorScript;
class TrashCanScript;
class WitnessCameraScript;
class WoodChipperScript;

}  // namespace zv
