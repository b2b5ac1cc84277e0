#include "content/events/events.h"

namespace zv {

void AddLunchBoxEvent(SchoolDay&) {}

}  // namespace zv
