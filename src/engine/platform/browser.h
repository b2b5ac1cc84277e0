#pragma once

#include <string>

namespace zv {

/// Opens a web address in the system's browser. Without a screen it does nothing.
void OpenInBrowser(const std::string& url);

}  // namespace zv
