#pragma once

#include "state/globals/stored.h"

namespace zv {

#define ZV_EVENT_KEYS(VALUE, EACH)    \
    VALUE(bool, BefriendConversation) \
    VALUE(bool, Event1)               \
    VALUE(bool, Event2)               \
    VALUE(bool, KidnapConversation)   \
    VALUE(bool, LivingRoom)

/// One-time events. Event1 and Event2: she overheard the rival's Monday lunch talk, and her morning call.
struct EventGlobals {
    ZV_GLOBALS(ZV_EVENT_KEYS)
};

}  // namespace zv
