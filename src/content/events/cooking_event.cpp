#include "content/events/events.h"

namespace zv {

void AddCookingEvent(SchoolDay&) {}

}  // namespace zv
