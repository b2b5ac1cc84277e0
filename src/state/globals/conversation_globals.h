#pragma once

#include "state/globals/stored.h"
#include "state/pair.h"

namespace zv {

#define ZV_CONVERSATION_KEYS(VALUE, EACH) \
    EACH(int, bool, TopicDiscovered)      \
    EACH(IntAndIntPair, bool, TopicLearnedByStudent)

/// The topics that the protagonist knows, and whose opinion of them she has learned.
struct ConversationGlobals {
    ZV_GLOBALS(ZV_CONVERSATION_KEYS)

    static bool GetTopicLearnedByStudent(int topic, int student) { return TopicLearnedByStudent.Get({topic, student}); }
    static void SetTopicLearnedByStudent(int topic, int student, bool value) {
        TopicLearnedByStudent.Set({topic, student}, value);
    }
};

}  // namespace zv
