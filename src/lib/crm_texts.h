// The texts behind the codes of CRM records, and the copy of a record that working lists hold.
#pragma once

#include <QString>

#include "lib/codes.h"
#include "lib/context.h"
#include "schema/vuk/crm.h"

namespace vuk {

/// The captions of the categories 1 to 12 and of the contact kinds 1 to 15; "" for any other number.
QString op_kat(int category);
QString kt_kat(int contact_kind);
/// A category as `kat_opis` stores it: " [11]  inne".
QString fun_crmk(int category);
/// The fixed names of a category and of a contact kind, for reports.
QString def_kat(int category);
QString def_skat(int contact_kind);
/// The client class (reason of dissatisfaction) whose text begins with the code's three characters; "" when none does.
QString cnv_kls(const Context& ctx, const QString& code);
QString cnv_nzw(const Context& ctx, const QString& code);
/// The names of those categories of one kind that exist, each followed by ", ".
QString fun_ktrg(const Context& ctx, const QString& kind, const std::vector<int>& codes);

/// A whole copy of a record for a working list, which knows its source by `rekord` and by the program code `typ_crm`.
Crm czyt_crm(Crm record, const QString& source = CrmSource::Workshop);

}  // namespace vuk
