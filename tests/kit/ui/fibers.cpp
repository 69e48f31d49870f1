#include "kit/ui/fibers.h"

#include <ucontext.h>

#include <stdexcept>

namespace vuk::test {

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

    static void enter() {
        Fiber* self = running;
        try {
            self->work();
        } catch (...) {
            self->error = std::current_exception();
        }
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
    do {
        resume_top();
    } while (!stack_.empty() && stack_.back()->done());
}

void Fibers::resume_top() {
    Fiber& fiber = *stack_.back();
    fiber.done = nullptr;
    Fiber::running = &fiber;
    swapcontext(&fiber.test, &fiber.own);
    Fiber::running = nullptr;
    if (fiber.done) return;
    const std::exception_ptr error = fiber.error;
    stack_.pop_back();
    if (error) std::rethrow_exception(error);
}

void Fibers::wait(std::function<bool()> done) {
    if (unwinding_) return;
    Fiber* fiber = Fiber::running;
    if (!fiber) throw std::logic_error("a modal form was opened outside Driver::start");
    fiber->done = std::move(done);
    swapcontext(&fiber->own, &fiber->test);
}

void Fibers::unwind() {
    unwinding_ = true;
    while (!stack_.empty()) resume_top();
}

}  // namespace vuk::test
