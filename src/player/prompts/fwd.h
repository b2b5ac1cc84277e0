#pragma once

namespace zv {

class PhonePromptBarScript;
class PromptBarScript;
class PromptSwapScript;

}  // namespace zv
