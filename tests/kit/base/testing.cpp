/*
 * Runs an action and turns the exception it throws into a value that a test can compare.
 * Exceptions of other types pass through to the caller.
 */
#include "kit/base/testing.h"

namespace vuk::test {

QString refusal_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const Refusal& refusal) {
        return refusal.message.text;
    }
    return {};
}

std::optional<Fault> fault_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure.fault;
    }
    return std::nullopt;
}

Failure failure_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure;
    }
    // Only the text tells this from a thrown Internal failure.
    return Failure(Fault::Internal, "nothing failed");
}

}  // namespace vuk::test
