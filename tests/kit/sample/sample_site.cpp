/*
 * Builds the sample site into a static temporary folder, which lasts until the program ends, so
 * copies can be taken meanwhile.
 */
#include "kit/sample/sample_site.h"

#include "sample/sample_site.h"

namespace vuk::test {

Path sample_original() {
    static const TempFolder folder;
    static const Path root = [] {
        sample::Options options;
        options.clock.set(test_moment);
        sample::new_sample_site(folder.path(), options);
        return folder.path();
    }();
    return root;
}

}  // namespace vuk::test
