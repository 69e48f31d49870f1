// Lets a test go on while a modal form waits.
//
// Each thing that the user does runs on a stack of its own. When it opens a modal form, that stack is put aside and
// the test continues; once the form has closed, the stack is taken up again. They end in the reverse order of their
// beginning, exactly like nested event loops.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vuk::test {

class Fibers {
public:
    Fibers();
    ~Fibers();

    /// Runs `work` until it ends or waits, and then whatever has no more reason to wait.
    void run(std::function<void()> work);
    /// From inside `work`: gives way to the test until `done` holds.
    void wait(std::function<bool()> done);
    /// Ends every wait, done or not.
    void unwind();

private:
    struct Fiber;
    void resume_top();

    std::vector<std::unique_ptr<Fiber>> stack_;
    bool unwinding_ = false;
};

}  // namespace vuk::test
