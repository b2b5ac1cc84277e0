#include "content/events/events.h"

namespace zv {

void AddRingEvent(SchoolDay&) {}

}  // namespace zv
