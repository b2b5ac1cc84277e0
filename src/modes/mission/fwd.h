/*
 * Forward declarations, so that headers can name the mission types without including them.
 */
#pragma once

namespace zv {

class MetalDetectorScript;
class MissionModeMenuScript;
class MissionModeScript;
class NemesisScript;
class SafeScript;
class SecurityCameraScript;
struct MissionNumbers;

}  // namespace zv
