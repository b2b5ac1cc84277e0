#include "content/events/events.h"

namespace zv {

void AddRinakaLunch(SchoolDay&) {}

}  // namespace zv
