#pragma once

#include <string>

namespace zv {

/// Empty when the system's clipboard holds no text.
std::string ReadClipboard();
void WriteClipboard(const std::string& text);

}  // namespace zv
