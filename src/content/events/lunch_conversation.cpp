#include "content/events/events.h"

namespace zv {

void AddLunchConversation(SchoolDay&) {}

}  // namespace zv
