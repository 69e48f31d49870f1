// The small rules of the options forms: the external price list, the registers' places and bank accounts.
#pragma once

#include "lib/settings/settings.h"

namespace vuk::settings {

/// The file of the external price list in this format, without its extension.
QString price_list_file(const QString& format_letter);

/// The places as the form proposes them: suppliers that were never placed go with the clients.
KartCenSettings proposed_places(KartCenSettings stored);
/// The places as they are saved: a local register has no folder.
KartCenSettings settled_places(KartCenSettings typed);

/// Up to 26 digits in the groups of a Polish account number. Any other text stays as it is.
QString grouped_account(const QString& typed);

}  // namespace vuk::settings
