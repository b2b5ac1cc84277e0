#include "content/events/events.h"

namespace zv {

void AddCounselorCutscene(SchoolDay&) {}

}  // namespace zv
