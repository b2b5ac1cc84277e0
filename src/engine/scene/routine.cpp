#include "engine/scene/routine.h"

#include "engine/core/time.h"

namespace zv {
namespace {

// Counting down in floats leaves a crumb that must not cost another frame.
constexpr float kCrumb = 1e-4f;

}  // namespace

void Routine::Advance() {
    promise_type& promise = handle_.promise();
    Wait& wait = promise.Waiting;
    wait.GameSeconds -= Time::Delta();
    wait.RealSeconds -= Time::UnscaledDelta();
    if (wait.GameSeconds > kCrumb || wait.RealSeconds > kCrumb || (wait.Condition && !wait.Condition())) return;
    handle_.resume();
    if (promise.Failure) std::rethrow_exception(promise.Failure);
}

}  // namespace zv
