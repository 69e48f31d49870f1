/*
 * Keeps the state behind a view of one document: the stored row, its order, its lines, their
 * totals and a heading to show. While a correction is being prepared, totals and heading describe
 * the future document, and edits go to the correction's lines instead of the shown ones. A changed
 * line leads to a recount, which also rebuilds the heading; a changed header only needs the
 * latter. The storing methods write to the database first and touch the state in memory after
 * that, so a refusal leaves the view as it was.
 */
#include "documents/rules/view/shown_document.h"

#include "documents/rules/printed_lines.h"
#include "documents/rules/stored_document.h"
#include "hox/rules/price_list.h"
#include "lib/document_lines.h"
#include "lib/station_block.h"
#include "platform/base/text.h"

namespace vuk::documents {

namespace {

bool has_negative_price(const OrderLine& line) { return line.cenar < 0 || line.cenas < 0 || line.cenaz < 0; }

// Fills a gap only: without a warehouse or an item, or when the item already has a first category,
// nothing happens.
void give_part_its_first_category(const Context& ctx, db::Tx& tx, int index, const QString& category) {
    const auto warehouse = find_warehouse(ctx);
    const auto item = warehouse ? hox::find_item(*warehouse, index) : std::nullopt;
    if (item && is_blank(item->kat_1)) tx.change(*item, [&](hox::Cennik& row) { row.kat_1 = category; });
}

}  // namespace

ShownDocument::ShownDocument(Context& ctx, const Faktury& document, bool may_correct) : ctx_(ctx) {
    // The row is read again, deleted ones included, so that a deleted document can be viewed too.
    // The caller's copy serves when there is no such row.
    show(ctx.table<Faktury>().with_deleted().get(document.recno).value_or(document));
    correctable_ = may_correct && document_.status == DocumentStatus::Regular && !document_.deleted;
    options.begun = ctx.now();

    Decimal own_cost;
    for (const OrderLine& line : lines_) own_cost += line.koszt_op;
    // Opening the view can write: a document without an own cost gets the sum of its lines, if
    // that is not zero.
    if (document_.koszt_op.is_zero() && !own_cost.is_zero())
        change_document([&](Faktury& row) { row.koszt_op = own_cost; });
}

void ShownDocument::show(const Faktury& document) {
    document_ = document;
    order_ = order_of(ctx_, document).value_or(Zlecenia());
    read_lines();
    options.remarks = document.uwagi;
    options.labour_as_pieces = document.use_rbg == YesNo::No;
    // Needs the lines read just before. With a negative price and no stored reason, a dot is
    // filled in, which is enough for the check that a reason is not blank.
    options.reason = is_blank(document.info) && std::ranges::any_of(lines_, has_negative_price) ? "." : document.info;
}

void ShownDocument::read_lines() {
    // The lines of a deleted document are looked for among the deleted rows as well.
    const auto rows = document_.deleted ? ctx_.table<Obroty>().with_deleted() : ctx_.table<Obroty>();
    const bool blocked = is_station_blocked(ctx_, document_.serwis);
    lines_ = document_lines(rows, document_, blocked ? LabourShown::AsOnePiece : LabourShown::AsStored);
    if (is_correcting(document_)) {
        std::erase_if(lines_, std::mem_fn(&OrderLine::is_hidden));
        // The descriptions after a correction are not stored.
        for (OrderLine& line : lines_) std::tie(line.n_opis_1, line.n_opis_2) = std::tie(line.opis_1, line.opis_2);
    }
    recount();
}

void ShownDocument::recount() {
    totals_ = correction_ ? correction_totals(ctx_, *correction_) : document_totals(lines_, document_.status);
    changed();
}

void ShownDocument::changed() {
    // Starts from the stored row each time, so nothing of an abandoned or finished correction
    // stays in the heading.
    heading_ = document_;
    heading_.termin = due_date(document_);
    if (!correction_) return;
    heading_.status = correction_->status;
    heading_.num_ewid = 0;
    // The correction of a correcting document goes on showing that document's number and dates;
    // otherwise the number is cleared and today's date stands in.
    if (is_correcting(document_)) return;
    heading_.faktura = 0;
    heading_.data = heading_.termin = ctx_.today();
}

Decimal ShownDocument::currency_gross() const {
    if (!correction_ || document_.kurs.is_zero()) return document_.wart_t;
    // A storno takes the stored value with the sign turned, free of rounding. A correction is
    // converted at the document's rate: -86.00 at 4.30 gives -20.00.
    return is_storno() ? -document_.wart_t : (totals_.gross() / document_.kurs).round(2);
}

bool ShownDocument::shows_correction() const { return is_correcting(heading_); }

bool ShownDocument::can_begin_storno() const {
    return !correction_ && !just_registered_ && !document_.deleted && document_.serwis != 0 &&
           !is_collective(document_.status);
}

int ShownDocument::corrected_lines() const { return static_cast<int>(std::ranges::count_if(lines(), is_corrected)); }

void ShownDocument::begin(Correction correction) {
    correction_ = std::move(correction);
    recount();
}

void ShownDocument::correct_line(const OrderLine& typed) {
    // A refused change throws before the line is altered, so the totals still fit without a
    // recount.
    documents::correct_line(ctx_, working_line(typed.rekord), typed);
    recount();
}

void ShownDocument::register_correction() {
    // A correction must have been begun. Its source is replaced by the current row, because the
    // document may have been edited since then.
    correction_->source = document_;
    const Faktury registered = documents::register_correction(ctx_, *correction_, options);
    // Cleared only after the registration succeeded, so a refusal keeps the user's work, and
    // before the new document is shown, or its totals would be counted from the old correction.
    correction_.reset();
    correctable_ = false;
    just_registered_ = true;
    show(registered);
}

DocumentPrint ShownDocument::print(bool as_original) const {
    DocumentPrint print = reprint(heading_, lines_);
    print.original = as_original || just_registered_;
    print.labour_as_pieces = options.labour_as_pieces;
    print.corrected_only = options.corrected_only;
    if (is_blank(print.document.info)) print.document.info = options.reason;
    return print;
}

void ShownDocument::change_document(const std::function<void(Faktury&)>& edit) {
    document_ = change_row(ctx_, document_, edit);
    changed();
}

void ShownDocument::store_text(QString Faktury::*field, const QString& text) {
    change_document([&](Faktury& row) { row.*field = text; });
}

void ShownDocument::store_remarks() {
    // During a correction the remarks belong to the new document and reach it through `options`,
    // so the source keeps its own.
    if (!correction_) store_text(&Faktury::uwagi, options.remarks);
}

void ShownDocument::store_order_text(QString Zlecenia::*field, const QString& text) {
    // An order that was not found is a blank row with `recno` 0, and there is nothing to change.
    if (order_.recno != 0) order_ = change_row(ctx_, order_, [&](Zlecenia& row) { row.*field = text; });
}

void ShownDocument::set_verified(bool verified) {
    change_document([&](Faktury& row) { row.time_chk = verified ? ctx_.now() : DateTime(); });
}

void ShownDocument::clear_posting_mark() {
    change_document([](Faktury& row) { row.time_dek = {}; });
}

Obroty ShownDocument::stored_row(int rekord) const {
    if (const auto row = ctx_.table<Obroty>().get(rekord)) return *row;
    throw Refusal("Nie mogę poprawić tej pozycji - brak dostępu...", "Hm...");
}

// The reference points into the list now in use and holds only until that list is read again or
// loses a line.
OrderLine& ShownDocument::working_line(int rekord) {
    OrderLines& lines = correction_ ? correction_->lines : lines_;
    const auto found = std::ranges::find(lines, rekord, &OrderLine::rekord);
    if (found == lines.end()) throw Failure(Fault::Internal, "Dokument nie ma takiej pozycji.");
    return *found;
}

void ShownDocument::store_mechanics(const OrderLine& typed) {
    change_row(ctx_, stored_row(typed.rekord), [&](Obroty& row) { copy_mechanics(typed, row); });
    copy_mechanics(typed, working_line(typed.rekord));
}

void ShownDocument::store_line_category(const OrderLine& line, const QString& category) {
    // The line and the warehouse item are changed in one transaction, so neither is stored without
    // the other.
    ctx_.write([&](db::Tx& tx) {
        tx.change(stored_row(line.rekord), [&](Obroty& row) { row.kontr_kat = category; });
        if (line.is_part() && ctx_.flags().contract_category_to_part())
            give_part_its_first_category(ctx_, tx, line.indeks, category);
    });
    working_line(line.rekord).kontr_kat = category;
}

void ShownDocument::store_own_cost(const OrderLine& typed) {
    document_ = ctx_.write([&](db::Tx& tx) {
        const Obroty before = stored_row(typed.rekord);
        tx.change(before, [&](Obroty& row) { row.koszt_op = typed.koszt_op; });
        // The document's cost moves by the difference, not to a new sum: with 500 in all, a line
        // going from 80 to 100 gives 520.
        return tx.change(document_, [&](Faktury& row) { row.koszt_op += typed.koszt_op - before.koszt_op; });
    });
    working_line(typed.rekord).koszt_op = typed.koszt_op;
}

LineRepair ShownDocument::begin_repair(const OrderLine& line) const {
    if (correction_ || is_storno()) {
        throw Refusal("\"Prawy klawisz\" działa tylko w trybie przeglądania treści...",
                      "Nic z tego - jesteś w trybie tworzenia korekty", 3s);
    }
    const QString word = ctx_.settings.std_.std_edpoz.trimmed();
    // The extended repair is for parts lines and for users whose status contains the configured
    // word. The test for an empty word is needed because every text contains the empty one, which
    // would let everybody in.
    return {stored_row(line.rekord), line.is_part() && !word.isEmpty() && ctx_.user.has_status.contains(word)};
}

void ShownDocument::store_repair(const LineRepair& repair) {
    ctx_.write([&](db::Tx& tx) {
        const Obroty stored = tx.change(stored_row(repair.row.recno), [&](Obroty& row) {
            row.kod = repair.row.kod;
            row.opis = repair.row.opis;
            row.opis_2 = repair.row.opis_2;
            // A plain repair ends with the texts; quantity and price typed without the extended
            // right are ignored.
            if (!repair.extended) return;
            row.ilosc = repair.row.ilosc;
            row.cenar = repair.row.cenar;
        });
        if (repair.extended && repair.remove) tx.remove(stored);
    });
    // The shown line takes the texts only, and the totals stay as they were counted when the view opened, which is
    // what the stored document still says: the view opened again counts the new quantity and price.
    OrderLine& shown = working_line(repair.row.recno);
    shown.kod = repair.row.kod;
    shown.opis_1 = repair.row.opis;
    shown.opis_2 = repair.row.opis_2;
    // Compared by address, so just this element goes. `shown` must not be used after it.
    if (repair.extended && repair.remove) std::erase_if(lines_, [&](const OrderLine& line) { return &line == &shown; });
}

// Changes the stored row only; the shown line and the totals keep their values.
void ShownDocument::override_line(const OrderLine& line, Decimal Obroty::*field, Decimal value) {
    change_row(ctx_, stored_row(line.rekord), [&](Obroty& row) { row.*field = value; });
}

void ShownDocument::split_line(const OrderLine& line) {
    // A collective line's value does not depend on its quantity, so both halves would be worth the whole.
    if (is_collective(document_.status)) throw Refusal("Pozycji faktury zbiorczej nie można podzielić...");
    ctx_.write([&](db::Tx& tx) {
        Obroty copy = stored_row(line.rekord);
        const auto halved = {&Obroty::ilosc, &Obroty::n_ilosc, &Obroty::koszt_op};
        const Obroty first = tx.change(copy, [&](Obroty& row) {
            // Rounded to the decimals the field can store, so that the rest computed below matches
            // what is really kept.
            for (const auto field : halved) row.*field = (row.*field / 2).round(db::field_of(field).decimals);
        });
        // `copy` still holds the full amounts, so it gets the exact remainder and the halves add
        // up to the original: of 33.33, if one takes 16.67, the other gets 16.66.
        for (const auto field : halved) copy.*field -= first.*field;
        tx.insert(ctx_.table<Obroty>(), copy);
    });
}

}  // namespace vuk::documents
