#include "platform/ui/ending.h"

namespace vuk::ui {

namespace {

Action ending;
bool ended = false;

}  // namespace

void end_program() {
    ended = true;
    if (ending) ending();
}

bool program_has_ended() { return ended; }

void begin_program(Action end) {
    ending = std::move(end);
    ended = false;
}

}  // namespace vuk::ui
