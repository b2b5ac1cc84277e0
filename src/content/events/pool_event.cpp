#include "content/events/events.h"

namespace zv {

void AddPoolEvent(SchoolDay&) {}

}  // namespace zv
