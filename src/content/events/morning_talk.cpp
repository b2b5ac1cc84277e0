#include "content/events/events.h"

namespace zv {

void AddMorningTalk(SchoolDay&) {}

}  // namespace zv
