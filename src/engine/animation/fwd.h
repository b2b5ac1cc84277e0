#pragma once

namespace zv {

class Animation;
class ClipState;
class HangingChains;

}  // namespace zv
