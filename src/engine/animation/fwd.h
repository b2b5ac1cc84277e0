#pragma once

namespace zv {

class Animation;
class ClipState;

}  // namespace zv
