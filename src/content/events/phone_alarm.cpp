#include "content/events/events.h"

namespace zv {

void AddPhoneAlarm(SchoolDay&) {}

}  // namespace zv
