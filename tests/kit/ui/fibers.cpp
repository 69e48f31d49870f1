/*
 * Switches between the test's stack and a separate stack for each piece of work, using ucontext.
 * `run` starts a fiber and `resume_top` switches into it; control comes back when the work waits
 * or ends, and a set `done` tells the first from the second. Only the top fiber is ever resumed,
 * so a lower one goes on after those above it have gone. Exceptions are carried over in `error`,
 * since they cannot cross from one stack to another.
 */
#include "kit/ui/fibers.h"

#include <ucontext.h>

#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace vuk::test {

namespace {

// The address sanitizer must be told of each change of stack, or it takes the other stack's frames for overflows.
#if defined(__SANITIZE_ADDRESS__)
void start_switch(void** fake_stack, const void* bottom, size_t size) {
    __sanitizer_start_switch_fiber(fake_stack, bottom, size);
}
void finish_switch(void* fake_stack, const void** bottom, size_t* size) {
    __sanitizer_finish_switch_fiber(fake_stack, bottom, size);
}
#else
void start_switch(void**, const void*, size_t) {}
void finish_switch(void*, const void**, size_t*) {}
#endif

}  // namespace

struct Fibers::Fiber {
    static constexpr size_t stack_size = 4 << 20;
    static inline Fiber* running = nullptr;

    std::unique_ptr<char[]> stack = std::make_unique_for_overwrite<char[]>(stack_size);
    ucontext_t own{};
    ucontext_t test{};
    std::function<void()> work;
    /// Set while the fiber waits.
    std::function<bool()> done;
    std::exception_ptr error;
    /// The stack that resumed this fiber last, and the sanitizer's record of this one while it waits.
    const void* caller_bottom = nullptr;
    size_t caller_size = 0;
    void* fake_stack = nullptr;

    // The entry function gets no arguments, so the fiber finds itself through `running`, which
    // `resume_top` must set before the switch.
    static void enter() {
        Fiber* self = running;
        finish_switch(nullptr, &self->caller_bottom, &self->caller_size);
        try {
            self->work();
        } catch (...) {
            self->error = std::current_exception();
        }
        // Back to the caller through uc_link, leaving this stack for good.
        start_switch(nullptr, self->caller_bottom, self->caller_size);
    }
};

Fibers::Fibers() = default;
Fibers::~Fibers() = default;

void Fibers::run(std::function<void()> work) {
    Fiber& fiber = *stack_.emplace_back(std::make_unique<Fiber>());
    fiber.work = std::move(work);
    getcontext(&fiber.own);
    fiber.own.uc_stack = {.ss_sp = fiber.stack.get(), .ss_size = Fiber::stack_size};
    fiber.own.uc_link = &fiber.test;
    makecontext(&fiber.own, &Fiber::enter, 0);
    // The end of the top fiber uncovers the one below, whose condition is asked next: if A and B
    // both have nothing left to wait for, one call ends B and then A.
    do {
        resume_top();
    } while (!stack_.empty() && stack_.back()->done());
}

void Fibers::resume_top() {
    Fiber& fiber = *stack_.back();
    fiber.done = nullptr;
    Fiber::running = &fiber;
    void* fake_stack = nullptr;
    start_switch(&fake_stack, fiber.stack.get(), Fiber::stack_size);
    swapcontext(&fiber.test, &fiber.own);
    finish_switch(fake_stack, nullptr, nullptr);
    Fiber::running = nullptr;
    if (fiber.done) return;
    // Copied first, because `pop_back` destroys the fiber. Thrown on the test's stack, it leaves
    // the fibers below still waiting.
    const std::exception_ptr error = fiber.error;
    stack_.pop_back();
    if (error) std::rethrow_exception(error);
}

void Fibers::wait(std::function<bool()> done) {
    // While unwinding, a wait returns at once although its condition may not hold, so that the
    // work runs on to its end.
    if (unwinding_) return;
    Fiber* fiber = Fiber::running;
    if (!fiber) throw std::logic_error("a modal form was opened outside Driver::start");
    fiber->done = std::move(done);
    start_switch(&fiber->fake_stack, fiber->caller_bottom, fiber->caller_size);
    swapcontext(&fiber->own, &fiber->test);
    finish_switch(fiber->fake_stack, &fiber->caller_bottom, &fiber->caller_size);
}

void Fibers::unwind() {
    unwinding_ = true;
    while (!stack_.empty()) resume_top();
}

}  // namespace vuk::test
