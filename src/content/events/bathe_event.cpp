#include "content/events/events.h"

namespace zv {

void AddBatheEvent(SchoolDay&) {}

}  // namespace zv
