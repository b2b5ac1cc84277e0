#pragma once

namespace zv {

class MissionModeMenuScript;
struct MissionNumbers;

}  // namespace zv
