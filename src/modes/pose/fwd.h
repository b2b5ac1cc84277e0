#pragma once

namespace zv {

class BoneSetsScript;
class PoseModeScript;

}  // namespace zv
