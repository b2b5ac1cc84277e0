/*
 * Declares the player classes by name alone, so headers can refer to them without including their
 * definitions. Code that uses their members still needs the full header.
 */
#pragma once

namespace zv {

class AccessoryGroupScript;
class AttackManagerScript;
class CameraEffectsScript;
class GloveScript;
class InputDeviceScript;
class InputManagerScript;
class InventoryScript;
class MaskScript;
class MirrorScript;
class ObstacleDetectorScript;
class OutlineScript;
class PhonePromptBarScript;
class PickUpScript;
class PromptScript;
class PromptBarScript;
class PromptParentScript;
class ShoulderCameraScript;
class ShutterScript;
class StruggleBarScript;
class WeaponScript;
class WeaponManagerScript;
class WeaponMenuScript;
class ZelvireScript;

}  // namespace zv
