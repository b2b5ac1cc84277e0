#include "content/events/events.h"

namespace zv {

void AddToiletEvent(SchoolDay&) {}

}  // namespace zv
