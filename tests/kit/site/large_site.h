// A site as a large one stands at the year's end, where its forms are tried with every text at its field's width.
#pragma once

#include "kit/site/screen_test.h"

namespace vuk::test {

/// The clock on the year's last day at ten o'clock.
struct LargeSite : ScreenTest {
    LargeSite() { ctx.clock.set(DateTime(year_end, 10)); }

    static inline const Date year_end = Date(2026, 12, 31);
};

}  // namespace vuk::test
