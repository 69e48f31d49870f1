/*
 * Fills a report's `Data` with the values of the title, as one nested block, and of the
 * signatures, as a list.
 */
#include "platform/report/blocks.h"

namespace vuk::report {

void set_title(Data& data, const Title& title) {
    Data block;
    block.set("title", title.title).set("subtitle", title.subtitle).set("note", title.note);
    data.set("title_block", block.set_barcode("barcode", title.barcode));
}

void set_signatures(Data& data, const std::vector<Signature>& signatures) {
    constexpr int width_of_all_percent = 84;
    constexpr int widest_percent = 36;
    data.set_list("signatures", signatures, [&](const Signature& signature) {
        // One or two signatures get 36 percent each, three get 28 and four get 21, so together
        // they never pass 84.
        const int share = std::min(widest_percent, width_of_all_percent / static_cast<int>(signatures.size()));
        return Data().set("caption", signature.caption).set("name", signature.name).set("share", share);
    });
}

}  // namespace vuk::report
