#pragma once

#include <string>
#include <string_view>

namespace zv {

struct SaveFileData;

/// The text of a save file. Throws on a value that has no written form.
std::string WriteXml(const SaveFileData& data);

/// Throws on a damaged text. Unknown elements are skipped, and missing ones keep their empty values.
SaveFileData ReadXml(std::string_view text);

}  // namespace zv
