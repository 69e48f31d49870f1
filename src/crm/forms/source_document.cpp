/*
 * Finds the sales document behind a CRM record by the record's sys_ne and sys_dat, and takes a
 * deletion from the question to the record that the list shows next.
 */
#include "crm/forms/source_document.h"

#include "platform/ui/messages.h"
#include "schema/vuk/faktury.h"
#include "screens/documents.h"

namespace vuk::crm {

void open_source_document(Context& ctx, const Crm& record) {
    if (const auto document =
            ctx.table<Faktury>().match(Faktury::by::faktury4, {record.sys_ne, record.sys_dat}).first()) {
        screens::fakt_pok(ctx, *document, false);
    }
}

std::optional<db::RecNo> ask_and_delete(Context& ctx, const Crm& record, const DeleteOptions& options) {
    const Message question = deletion_question(record, options);
    // The deletion carries the time of the press, however long the question waited.
    const DateTime pressed = ctx.now();
    if (!ui::ask(question.text, question.title, ui::Default::No)) return std::nullopt;
    const auto deleted = delete_record(ctx, record.recno, options, pressed);
    // A deletion that gave no result and one without a predecessor both lead back to the record
    // itself.
    return deleted && deleted->predecessor ? deleted->predecessor->recno : record.recno;
}

}  // namespace vuk::crm
