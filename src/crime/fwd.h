#pragma once

namespace zv {

class BrokenScript;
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
class PoliceScript;
class RagdollScript;
class SplashCameraScript;
class TranqCaseScript;
class TranqDetectorScript;
class TrashCanScript;
class WitnessCameraScript;
class WoodChipperScript;

}  // namespace zv
