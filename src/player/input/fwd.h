#pragma once

namespace zv {

class InputDeviceScript;
class InputManagerScript;

}  // namespace zv
