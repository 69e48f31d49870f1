// A test on its own copy of the sample site, dated around `test_moment`. src/sample/steps.h says what is in it.
#pragma once

#include "kit/site/site.h"
#include "sample/steps.h"

namespace vuk::test {

/// Built at the first call, once for each test program. `Site(sample_original())` is a copy of it.
Path sample_original();

class SampleSiteTest : public SiteTest {
public:
    SampleSiteTest() : SiteTest(sample_original()) {}
};

}  // namespace vuk::test
