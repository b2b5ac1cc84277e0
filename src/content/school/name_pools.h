#pragma once

#include <string>

#include "engine/core/array.h"

/// What generated students and replacement staff are named and coloured from.
namespace zv::pools {

Array<std::string> FirstNames();
Array<std::string> MaleNames();
Array<std::string> LastNames();
Array<std::string> ColorNames();

}  // namespace zv::pools
