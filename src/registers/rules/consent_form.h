// The data-protection consent form, printed for a contact person or with a work order.
#pragma once

#include "lib/context.h"
#include "platform/report/print_service.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/odbiorcy.h"

namespace vuk::registers {

/// `rodo_typ` and a station's `vuk_rd`: which texts of RODO.MEM are printed.
namespace ConsentVariant {
inline const QString Standard = "S";
inline const QString Firm = "F";       ///< this program's own texts, on the second layout
inline const QString Reference = "Z";  ///< the texts as they were first written
}  // namespace ConsentVariant

struct ConsentForm {
    /// Anything but "S" and "F" counts as "Z".
    QString variant = ConsentVariant::Standard;
    /// His names, mobile number, e-mail address and seven consents are printed. He need not be stored.
    Kontakty person;
    /// The client or supplier: code, tax number and name lines.
    Odbiorcy owner;
    /// For the letterhead.
    int station = 0;
};

/// The layout and its values, with the texts that RODO.MEM holds now.
report::Part consent_form_part(Context& ctx, const ConsentForm& form);

/// Through the printer dialog. False when the user cancelled.
bool print_consent_form(Context& ctx, const ConsentForm& form);

}  // namespace vuk::registers
