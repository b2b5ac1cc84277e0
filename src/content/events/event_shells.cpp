#include "content/events/events.h"

namespace zv {

void AddEventShells(SchoolDay&) {}

}  // namespace zv
