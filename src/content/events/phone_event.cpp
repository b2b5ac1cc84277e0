#include "content/events/events.h"

namespace zv {

void AddPhoneEvent(SchoolDay&) {}

}  // namespace zv
