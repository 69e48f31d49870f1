// The values of the general partials, {{> title_block}} and {{> signatures}}.
#pragma once

#include "platform/report/data.h"

namespace vuk::report {

struct Title {
    QString title;
    QString subtitle;
    /// On the right: the place and date, "ORYGINAŁ".
    QString note;
    /// The digits of an EAN code.
    QString barcode;
};
void set_title(Data& data, const Title& title);

struct Signature {
    QString caption;
    QString name;
};
/// A single signature stands on the right.
void set_signatures(Data& data, const std::vector<Signature>& signatures);

}  // namespace vuk::report
