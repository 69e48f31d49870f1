// The pages that go with both an order and its sales document: the vehicle's release, and the additional information.
#pragma once

#include "lib/context.h"
#include "platform/report/print_service.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::documents {

/// `uste_op1` to `uste_op3`: what the client declares about the faults that were left.
struct FaultDeclaration {
    QString uste_op1, uste_op2, uste_op3;
};
FaultDeclaration fault_declaration(const Zlecenia& order);

/// `pot_wyd`, or `pot_wydd` where the settings ask for format "D". `letterhead` is `letterhead_data` with the logos and
/// the header that the caller wants. `buyer` is a client code.
report::Part release_confirmation(const Context& ctx, report::Data letterhead, const Zlecenia& order, int buyer,
                                  const QString& receiving_person = {});

/// `inf_dod`: a page that holds the picture `zlc_inf_dod` and nothing else.
report::Part additional_information(const Path& picture);

}  // namespace vuk::documents
