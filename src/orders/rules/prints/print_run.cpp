/*
 * Gathers an order's vehicle, buyer and lines into one Run, fills the values that its papers
 * share, and prints the ticked papers in a fixed sequence. The sequence matters, because the order
 * copies, the work card and the warranty claim change the run's lines or values for whatever
 * follows. Pages described by other modules are laid over a copy of those values before printing.
 * The release protocol and the claim may also ask the user a question afterwards, and a yes leads
 * to a CRM task or a mail.
 */
#include "orders/rules/prints/print_run.h"

#include <algorithm>

#include "crm/rules/records.h"
#include "documents/rules/claim_print.h"
#include "documents/rules/release_print.h"
#include "exchange/rules/warranty_mail.h"
#include "lib/barcode_file.h"
#include "lib/barcodes.h"
#include "lib/letterhead.h"
#include "lib/parties.h"
#include "orders/rules/editor/damage_codes.h"
#include "orders/rules/prints/papers.h"
#include "orders/rules/shown_lines.h"
#include "platform/base/text.h"
#include "platform/report/blocks.h"
#include "registers/rules/consent_form.h"

namespace vuk::orders::prints {

namespace {

constexpr int most_copies = 3;
constexpr int days_to_follow_up = 3;

// Limits the number at printing time, whatever was entered: 5 becomes 3, and a negative number
// becomes 0, which prints nothing even for a ticked paper.
int copies_of(const DocumentChoice& choice) { return std::clamp(choice.copies, 0, most_copies); }

void read_letterhead_settings(Context& ctx, int station) {
    // Read again before the station's letterhead is taken, so that the latter is applied to
    // current settings. Both must precede order_values, which builds the letterhead from them.
    ctx.reread_settings(&Settings::std_);
    take_station_letterhead(ctx, station);
}

/// A page that another module describes, with the run's values behind its own.
report::Part within(const Run& run, const report::Part& page) {
    // Where both have a name, the page's value wins over the run's. The print date is set last and
    // so wins over both. The run's values are copied and stay unchanged.
    return {page.layout, report::Data(run.values).merge(page.data).set("dat_dr", run.choices.dat_dr.text())};
}

void add_follow_up_task(const Run& run) {
    Context& ctx = run.ctx;
    const Zlecenia& order = run.order;
    Crm task;
    // Plain day arithmetic: a run on the 10th sets the 13th, and weekends are not skipped.
    task.termin = ctx.today() + days_to_follow_up;
    task.termin_g = "09:00";
    task.kontrahent = order.nabywca;
    task.kontr_lok = order.nabywca;
    task.typ_kontr = PartyKind::Client;
    // The buyer's lines are parted by "\r", like the task's text below, not by the "\n" of the
    // papers.
    task.ktr_opis = three_name_lines(run.buyer, "\r");
    task.tresc = "Zlecenie: " + str(order.zlecenie) + "  z dnia: " + order.data.text() +
                 "\r------\rUwagi: " + order.uwagi + "\rZalecenia: " + order.info + "\rUsterki-odmowa: " + order.uste +
                 "\r------";
    task.przeznacz = CrmDestination::Workshop;
    task.kategoria = CrmCategory::FollowUp;
    task.kat_opis = "telefon, follow-up";
    task.system = CrmSource::Workshop;
    task.osoba = order.osoba;
    task.tel_osoba = order.tel_osoba;
    task.em_osoba = order.em_osoba;
    task.pracownik = ctx.user.has_prac;
    task.prac_opis = ctx.user.full_name();
    task.zlecenie = order.zlecenie;
    task.vin = run.card.nr_nadwoz;
    // Written in a transaction of its own, after the protocol has been handed to printing.
    ctx.write([&](db::Tx& tx) { crm::add_record(ctx, tx, task, ctx.now()); });
}

void print_release_protocol(const Run& run, const Confirm& confirm) {
    run.print(order_print::po,
              within(run, documents::release_confirmation(run.ctx, run.values, run.order, run.order.nabywca)));
    // The question is asked only for warranty orders, since the second condition is not evaluated
    // for others.
    if (is_warranty(run.order.typ_zlec) &&
        confirm({"Czy mam wprowadzić do CRM zapis typu 'follow-up'?", "Sugeruję odpowiedź 'TAK'"}))
        add_follow_up_task(run);
}

void print_attachment(const Run& run) {
    const Path picture = run.ctx.path(run.ctx.settings.zdrk.zdrk_plk_zal);
    run.print(order_print::zal, within(run, documents::additional_information(picture)));
}

void print_warranty_claim(Run& run, const Confirm& confirm) {
    Context& ctx = run.ctx;
    // Set before the claim page is built from the context, and left there after the run.
    ctx.glob_st_k = run.order.typ_cen;
    drop_lines_without_quantity(run.lines);
    // Sorts the run's own lines in place. That is harmless to the other lists because the claim
    // comes after them, and the consent that follows prints no order lines.
    sort_by_damage_code(run.lines);
    const report::Part claim =
        within(run, documents::warranty_claim_page(ctx, run.order, run.order.nabywca, run.lines));
    // The claim has no number in order_print, so Run::print cannot serve it. The loop applies the
    // same limit on copies, and each copy asks for its destination.
    for (int copy = 0; copy < copies_of(run.choices.warranty_claim); ++copy)
        ctx.prints().print({.parts = {claim}, .destination = report::Destination::Ask});
    // Asked once, after the copies, and the mail gets the same cleaned and sorted lines as the
    // printed page.
    if (confirm(documents::mail_claim_question)) exchange::wns_send(ctx, run.order, run.lines);
}

QString consent_variant(const Context& ctx, int station) {
    using namespace registers::ConsentVariant;
    const QString own = ctx.settings.vuk.vuk_rd.value(station);
    // The station's own setting counts only when it names a known variant. A blank or unknown one
    // falls back to the general setting.
    if (own == Standard || own == Firm || own == Reference) return own;
    return ctx.settings.rodo.rodo_typ;
}

void print_consent(const Run& run) {
    const Zlecenia& order = run.order;
    // Filled from the contact data and consents on the order itself. No stored contact is looked
    // up.
    Kontakty person;
    person.imie = order.osoba;
    person.komorka = order.tel_osoba;
    person.e_mail = order.em_osoba;
    person.zgoda_a = order.zgoda_a;
    person.zgoda_b = order.zgoda_b;
    person.zgoda_c = order.zgoda_c;
    person.zgoda_t = order.zgoda_t;
    person.zgoda_s = order.zgoda_s;
    person.zgoda_e = order.zgoda_e;
    person.zgoda_p = order.zgoda_p;
    const registers::ConsentForm form{consent_variant(run.ctx, order.serwis), person, run.buyer, order.serwis};
    report::Part page = within(run, registers::consent_form_part(run.ctx, form));
    // The order's consent names the buyer as its other papers do, on the three name lines.
    page.data.set("rod_opis", run.values.text("dane_ktr"));
    // Sent as a single job whatever number of copies is chosen, and with the destination asked for
    // even if the settings name the printer.
    report::Job consent = run.job(order_print::zg, {page});
    consent.destination = report::Destination::Ask;
    run.ctx.prints().print(consent);
}

}  // namespace

void PrintChoices::propose(const ZdrkSettings& settings) {
    // Replaces both the tick and the copies of every numbered document. The warranty claim is held
    // apart and is not touched.
    for (int document = documents.first; document <= documents.last; ++document)
        documents[document] = {settings.zdrk_c[document] == 1 && document != order_print::zal,
                               settings.zdrk_p[document]};
}

void PrintChoices::untick_papers() {
    // Relies on the numbering of order_print: a document is unticked only when its number lies
    // from zw to kt.
    for (int document = order_print::zw; document <= order_print::kt; ++document) documents[document].wanted = false;
}

int Run::copies(int document) const { return copies_of(choices.documents[document]); }

report::Destination Run::destination(int document) const {
    return ctx.settings.zdrk.zdrk_pr[document] == 0 ? report::Destination::Ask : report::Destination::Printer;
}

report::Data Run::titled(int document) const {
    // A copy taken at the time of the call, so it includes what earlier papers changed in the
    // values, and the title set here stays with this paper.
    report::Data data = values;
    report::set_title(data, {.title = ctx.settings.zdrk.zdrk_n[document],
                             .subtitle = "zlecenie nr " + values.text("zlec_opis") + " z dnia " + order.data.text(),
                             .barcode = order_barcode(order.serwis, order.zlecenie).code});
    return data;
}

report::Job Run::job(int document, std::vector<report::Part> parts) const {
    return {
        .parts = std::move(parts), .destination = destination(document), .title = ctx.settings.zdrk.zdrk_n[document]};
}

void Run::print(int document, const report::Part& part) const {
    for (int copy = 0; copy < copies(document); ++copy) ctx.prints().print(job(document, {part}));
}

void print_order_papers(Context& ctx, const Zlecenia& order, const PrintChoices& choices, const Confirm& confirm) {
    read_letterhead_settings(ctx, order.serwis);
    Run run{.ctx = ctx,
            .order = order,
            .choices = choices,
            .card = find_vehicle(ctx, order.pozycja).value_or(Main()),
            .buyer = find_client(ctx, order.nabywca).value_or(Odbiorcy()),
            .lines = printed_lines(ctx, order).lines};
    // Filled only now, because order_values reads the members set above.
    run.values = order_values(run);
    // Held for the whole run: an installation's own layout may name the picture.
    const BarcodeFile barcode(ctx, order.serwis, order.zlecenie);
    // Takes the place of the barcode that set_order put under this name. Without the file that one
    // stays.
    if (barcode.file().is_file()) run.values.set_picture("zlec_bar", barcode.file());

    const auto wanted = [&](int document) { return choices.documents[document].wanted; };
    // The order copies go first and leave their spare rows on the run's lines, so the work card
    // can list them too. When they are not ticked, the later papers get the lines as they were
    // loaded.
    if (wanted(order_print::zw)) print_order_copies(run);
    if (wanted(order_print::kp)) print_reception_protocol(run);
    if (wanted(order_print::kpr)) print_work_card(run);
    if (wanted(order_print::km)) print_material_card(run);
    if (wanted(order_print::po)) print_release_protocol(run, confirm);
    if (wanted(order_print::zal)) print_attachment(run);
    if (wanted(order_print::kcp)) print_time_card(run);
    if (wanted(order_print::kt)) print_deadline_card(run);
    if (choices.warranty_claim.wanted) print_warranty_claim(run, confirm);
    // Every run takes up the consent texts that another workstation saved, whether it prints the consent or not.
    ctx.reread_settings(&Settings::rodo);
    // Comes after the settings are read again, since consent_variant may take its answer from
    // them.
    if (wanted(order_print::zg)) print_consent(run);
}

}  // namespace vuk::orders::prints
