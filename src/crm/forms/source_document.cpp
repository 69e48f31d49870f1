#include "crm/forms/source_document.h"

#include "schema/vuk/faktury.h"
#include "screens/documents.h"

namespace vuk::crm {

void open_source_document(Context& ctx, const Crm& record) {
    if (const auto document =
            ctx.table<Faktury>().match(Faktury::by::faktury4, {record.sys_ne, record.sys_dat}).first()) {
        screens::fakt_pok(ctx, *document, false);
    }
}

}  // namespace vuk::crm
