#pragma once

#include "school/fwd.h"

namespace zv {

/// At set-up: what sets certain ids and the members of certain clubs apart from the rest.
void ApplySpecialRules(StudentScript& student);
/// The two girls whom the occult club's leader watches.
bool AreBothFriendsDead();

}  // namespace zv
