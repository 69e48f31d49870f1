/*
 * Turns a `DocumentPrint` into print jobs, copy by copy. The functions at the end fill that struct
 * for a closing, a reprint or a collective invoice; `print_document` then puts the right header in
 * force and starts a `PrintRun`. For each copy the run picks the lines, builds the data, leaves
 * some of it in the context, chooses a layout and sends the document with the pages that follow
 * it. `origin` decides between printer slot and dialog, and which pages follow in what order.
 */
#include "documents/rules/document_print.h"

#include "documents/rules/print_data.h"
#include "documents/rules/printed_lines.h"
#include "documents/rules/release_print.h"
#include "lib/barcode_file.h"
#include "lib/barcodes.h"
#include "lib/document_lines.h"
#include "lib/letterhead.h"
#include "lib/printer_list.h"
#include "lib/vat_footer.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"

namespace vuk::documents {

namespace {

DocumentPrint closing_print(const Faktury& document, const OrderLines& lines, const QString& recommendations) {
    return {.origin = PrintOrigin::Closing,
            .document = document,
            .lines = lines,
            .recommendations = recommendations,
            .labour_as_pieces = document.use_rbg == YesNo::No};
}

QStringList collective_layouts(const Context& ctx, const DocumentPrint& print) {
    const QString stem = is_in_currency(print) ? "fakt_wrz" : "fakt_drz";
    // With an attachment the two layouts are parts of one job, for instance "fakt_drz3a" and
    // "fakt_drz3b", and the logo setting plays no part. An itemised list takes the same layout as
    // an invoice.
    if (print.collective_form == CollectiveForm::OneLineWithAttachment) return {stem + "3a", stem + "3b"};
    return {is_yes(ctx.settings.logo.mb_logo_fak) ? stem + "l" : stem};
}

QString document_layout(const Context& ctx, const DocumentPrint& print) {
    const LogoSettings& logo = ctx.settings.logo;
    const Faktury& document = print.document;
    const bool correcting = is_correcting(document);
    // The order of these tests is the rule: a confirmation ignores language and logo, and a German
    // print ignores the logo.
    if (is_confirmation(document)) return correcting ? "wew_kdr" : "wew_drk";
    if (prints_in_german(ctx, document)) return correcting ? "fakt_grk" : "fakt_gr";
    if (!is_yes(logo.mb_logo_fak)) return correcting ? "fakt_kdr" : "fakt_drk";

    const bool euro_or_dollar = is_in_currency(print) && (document.waluta == "EUR" || document.waluta == "USD");
    // At the closing, a document shown as a summary line goes on to the ordinary logo layouts even
    // in EUR or USD, and so does a document in another currency.
    if (euro_or_dollar && !(print.origin == PrintOrigin::Closing && shows_summary(print)))
        return correcting ? "fakt_kdrd" : "fakt_drkd";
    // `mb_logo_db` wins over `mb_logo_db2`, which is not looked at for a correction.
    if (is_yes(logo.mb_logo_db)) return correcting ? "fakt_kld" : "fakt_ld";
    if (correcting) return "fakt_kdrl";
    return is_yes(logo.mb_logo_db2) ? "fakt_ld2" : "fakt_drkl";
}

/// The rows that the footer sums: at the closing one for each printed line; in the document view two for each, at the
/// old rate and at the new one, and one for a summary line, of its old and new amounts.
std::vector<Context::LastDocumentPrint::VatTr> footer_rows(const DocumentPrint& print, const OrderLines& lines) {
    std::vector<Context::LastDocumentPrint::VatTr> rows;
    const bool both_sides = print.origin != PrintOrigin::Closing;
    for (const OrderLine& line : lines) {
        if (line.is_hidden()) continue;
        // With `ilosc` -1 at 100 and `n_ilosc` 1 at 80, a document view gives the rows -100 and
        // 80. A summary line gives one row of -20 at the old rate, rounded once after adding.
        const Decimal old_side = (line.ilosc * line.cenar).round(2);
        const Decimal new_side = (line.n_ilosc * line.n_cenar).round(2);
        if (!both_sides) {
            rows.push_back({line.vat, old_side});
        } else if (shows_summary(print)) {
            rows.push_back({line.vat, (line.ilosc * line.cenar + line.n_ilosc * line.n_cenar).round(2)});
        } else {
            rows.push_back({line.vat, old_side});
            rows.push_back({line.n_vat, new_side});
        }
    }
    return rows;
}

/// Leaves in the context what the copy handed its layouts under the names that outlive a print.
void keep_print_values(Context& ctx, const DocumentPrint& print, const OrderLines& lines, const report::Data& data) {
    Context::LastDocumentPrint& kept = ctx.last_print;
    kept.glob_bank = data.text("glob_bank");
    kept.glob_der = data.text("glob_der");
    kept.glob_rab_kw = print.document.rabat_k;
    kept.glob_szt = print.labour_as_pieces;
    kept.glob_vdr = data.text("glob_vdr") == "T";
    kept.glob_vat_info = data.text("glob_vat_info");
    kept.no_rb_hox = data.text("no_rb_hox") == "T";
    kept.no_rb_vuk = data.text("no_rb_vuk") == "T";
    kept.dokum_opis = data.text("dokum_opis");
    kept.dokum_numer = data.text("dokum_numer");
    kept.vat_tr = footer_rows(print, lines);
    kept.vat_tr_lp = static_cast<int>(kept.vat_tr.size());
    // It is given only the context, so the rows and their count have to be in place before it.
    fill_stopka(ctx);
}

// One print of all copies. It holds references to the context and the `DocumentPrint`, so both
// must outlive it. The barcode picture is written once, serves every copy and is deleted when the
// run ends.
class PrintRun {
public:
    PrintRun(Context& ctx, const DocumentPrint& print)
        : ctx_(ctx), print_(print), document_(print.document), at_closing_(print.origin == PrintOrigin::Closing) {
        if (print.origin != PrintOrigin::CollectiveList)
            barcode_.emplace(ctx, print.document.serwis, print.document.zlecenie);
    }

    void print_copy(int copy, bool last) {
        const OrderLines lines = printed_lines(print_);
        report::Data data = document_data(ctx_, print_, lines, copy);
        // `BarcodeFile` swallows a failed write, so the picture may not be there.
        if (barcode_ && barcode_->file().is_file()) data.set_picture("zlec_bar", barcode_->file());
        // Repeated for each copy, so after the print the context holds the values of the last one.
        keep_print_values(ctx_, print_, lines, data);
        const PrinterSlot& slot = PrintSlot::of_copy(copy);
        if (is_collective(document_.status)) {
            // A collective invoice ends with this job: no specification, claim or release follows
            // it.
            report::Job job;
            for (const QString& layout : collective_layouts(ctx_, print_)) job.parts.push_back({layout, data});
            return send(slot, job);
        }

        send(slot, document_job(data, copy));
        if (lines_follow_summary())
            send(slot, {.parts = {{"fakt_spec", document_data(ctx_, itemised(), itemised_lines(print_), copy)}}});
        // Neither a claim nor a release goes with a correction.
        if (is_correcting(document_)) return;
        // In the document view the claim comes before the release, at the closing after it. As the
        // closing prints a claim only with copy 1 and the release only with the last, their order
        // there shows only when a single copy is printed.
        if (!at_closing_) print_claim(copy);
        if (last) print_release();
        if (at_closing_) print_claim(copy);
    }

private:
    // The slot counts only at the closing; elsewhere the user chooses the printer in the dialog.
    void send(const PrinterSlot& slot, report::Job job) {
        if (at_closing_) {
            print_through(ctx_, slot, std::move(job));
        } else {
            job.destination = report::Destination::Ask;
            ctx_.prints().print(job);
        }
    }

    report::Job document_job(const report::Data& data, int copy) const {
        const QString layout = document_layout(ctx_, print_);
        report::Job job{.parts = {{layout, data}}, .title = data.text("ff_fak_opis")};
        const Path picture = ctx_.path(ctx_.settings.logo.mb_logo_graf);
        // The back belongs to two logo layouts only, and at the closing not to a summary. Duplex
        // is switched on together with the picture, so the other copies stay single-sided.
        const bool has_back = (layout == "fakt_ld" || layout == "fakt_ld2") && !(at_closing_ && shows_summary(print_));
        if (copy == 1 && has_back && picture.is_file()) {
            job.parts.push_back(additional_information(picture));
            job.duplex = true;
        }
        return job;
    }

    bool lines_follow_summary() const {
        if (!ctx_.flags().collective_with_specification() || is_confirmation(document_)) return false;
        // The closing asks what this print really shows. The other origins go by the document's
        // own `zbiorcza` mark, whatever options the print has.
        return at_closing_ ? shows_summary(print_) : is_yes(document_.zbiorcza);
    }

    DocumentPrint itemised() const {
        // `print_` is shared by all copies, so the option is set on a copy of it.
        DocumentPrint print = print_;
        print.details = true;
        return print;
    }

    void print_claim(int copy) const {
        // Calling an empty `std::function` would throw, so it is tested first.
        if (!print_.warranty_claim || !ctx_.flags().test_qy()) return;
        const bool due = at_closing_
                             ? copy == 1 && document_.rodzaj == DocumentKind::Warranty && document_.zlecenie != 0
                             : is_confirmation(document_);
        if (due) print_.warranty_claim(copy);
    }

    void print_release() {
        const StdSettings& settings = ctx_.settings.std_;
        if (settings.std_pwyd != 1 || document_.zlecenie == 0) return;
        const auto order = find_order(ctx_, document_.zlecenie);
        // An order that is not found means no release page, without a message.
        if (!order) return;
        report::Data letterhead = document_letterhead(ctx_, print_);
        // Only a closing with `std_os_def` 1 takes the logo of the order's own station. Otherwise
        // it is the `std_d_pth` in force, which `take_document_header` may have just changed.
        const bool station_header = at_closing_ && settings.std_os_def == 1;
        set_logos(letterhead,
                  ctx_.path(station_header ? document_header(ctx_, order->serwis).std_d_pth : settings.std_d_pth));
        send(PrintSlot::Other,
             {.parts = {release_confirmation(ctx_, letterhead, *order, document_.nabywca, document_.odbiera)}});
    }

    Context& ctx_;
    const DocumentPrint& print_;
    const Faktury& document_;
    const bool at_closing_;
    std::optional<BarcodeFile> barcode_;
};

/// A document of a logo number puts that number's header in force, where it stays after the print.
void take_document_header(Context& ctx, const Faktury& document) {
    // `toInt` gives 0 for a text that is no number, so a blank `logo_nr` leaves the header as it
    // was.
    const int number = document.logo_nr.toInt();
    if (number < 1 || number > 8) return;
    const DocumentHeader header = document_header(ctx, number);
    StdSettings& settings = ctx.settings.std_;
    std::tie(settings.std_d_pth, settings.std_d_u1, settings.std_d_u2) =
        std::tie(header.std_d_pth, header.std_d_u1, header.std_d_u2);
}

}  // namespace

DocumentPrint proforma_print(const Context& ctx, const SaleRequest& request) {
    DocumentPrint print = closing_print(sale_header(ctx, request), request.lines, request.recommendations);
    print.registered = false;
    // Not numbered yet, it still names the suffix that this workstation's documents take.
    print.document.opis_dod = ctx.settings.wub.wub_cent_dop;
    // The part of the quantity in `realizacja` is taken off on the print's own lines: 5 with 2
    // prints as 3. With 5 of 5 nothing would be left, so the line is marked as cost instead.
    for (OrderLine& line : print.lines) {
        if (!line.is_part() || line.is_cost() || line.realizacja.is_zero()) continue;
        if (line.ilosc > line.realizacja) {
            line.ilosc -= line.realizacja;
        } else {
            line.stat_sp = SaleMark::Cost;
        }
    }
    return print;
}

DocumentPrint sale_print(const SaleResult& sale) {
    DocumentPrint print = closing_print(sale.document, sale.lines, sale.order.info);
    for (OrderLine& line : print.lines)
        if (!line.is_cost()) line.ilosc = sold_quantity(line);
    return print;
}

DocumentPrint reprint(const Faktury& document, OrderLines lines) {
    // `origin` and `copies` keep their defaults, so a reprint goes through the dialog in `std_ile`
    // copies.
    return {.document = document,
            .lines = std::move(lines),
            .original = false,
            .labour_as_pieces = document.use_rbg == YesNo::No};
}

DocumentPrint collective_print(const Faktury& header, const std::vector<Obroty>& rows, CollectiveForm form,
                               int copies) {
    DocumentPrint print{.origin = PrintOrigin::CollectiveList,
                        .document = header,
                        .registered = header.num_ewid != 0,
                        .copies = std::max(copies, 1),
                        .collective_form = form};
    for (const Obroty& row : rows) print.lines.push_back(document_line(row, header));
    return print;
}

void print_document(Context& ctx, const DocumentPrint& print) {
    // The header must be in force before the run, since the release page reads its logo from these
    // settings.
    if (print.origin == PrintOrigin::Closing) take_station_letterhead(ctx, print.document.serwis);
    if (print.origin == PrintOrigin::DocumentView) take_document_header(ctx, print.document);
    PrintRun run(ctx, print);
    const int copies = print.copies.value_or(ctx.settings.std_.std_ile);
    for (int copy = 1; copy <= copies; ++copy) run.print_copy(copy, copy == copies);
}

}  // namespace vuk::documents
