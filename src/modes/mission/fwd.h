#pragma once

namespace zv {

class MetalDetectorScript;
class MissionModeScript;
class NemesisScript;
class SafeScript;
class SecurityCameraScript;

}  // namespace zv
