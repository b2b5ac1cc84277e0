/*
 * Lets headers name the prompt types without including their definitions.
 */
#pragma once

namespace zv {

class PhonePromptBarScript;
class PromptBarScript;
class PromptSwapScript;
struct PromptTexts;

}  // namespace zv
