#include "content/events/events.h"

namespace zv {

void AddOfferOfHelp(SchoolDay&) {}

}  // namespace zv
