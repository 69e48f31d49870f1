/*
 * Prepares and prints the papers of a visit, stores the loan contract and puts a vehicle's open
 * campaigns into the booking's remarks. loan_values is the common source for the release protocol,
 * the stored contract and its printout, keyed by short codes that paper_data passes to the report
 * and store_loan_agreement turns into field names. The contract is stored first, and
 * print_loan_agreement then prints the text of that stored row. It should get the same papers and
 * variant, since it builds the other values, the title and the signature captions again.
 */
#include "schedule/rules/visit_papers.h"

#include "exchange/rules/template_fill.h"
#include "lib/codes.h"
#include "lib/firm.h"
#include "lib/letterhead.h"
#include "lib/settings/default_texts.h"
#include "lib/vehicle_campaigns.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "platform/report/blocks.h"
#include "platform/report/print_service.h"
#include "vehicles/rules/acceptance_protocol.h"

namespace vuk::schedule {

namespace {

/// The borrower's driving licence as far as it is known: "kat. B, nr 01234/05/1432, z dnia 2005.06.01".
QString licence_line(const std::map<QString, QString>& values) {
    // Blank parts come back empty, caption included, so that join_filled can leave them out.
    // values.at throws on a missing key, so the map must hold p42, p43 and p44, as loan_values
    // always provides.
    const auto part = [&](const QString& caption, const QString& name) {
        const QString value = values.at(name);
        return is_blank(value) ? QString() : caption + value.trimmed();
    };
    return join_filled({part("kat. ", "p42"), part("nr ", "p43"), part("z dnia ", "p44")}, ", ");
}

report::Data paper_data(const Context& ctx, const std::map<QString, QString>& values) {
    report::Data data = letterhead_data(ctx);
    for (const auto& [name, value] : values) data.set(name, value);
    data.set("licence", licence_line(values));
    return data;
}

QString campaign_block(const VehicleCampaign& found) {
    const AksList& campaign = found.campaign;
    QString block = "Akcja: " + campaign.oznaczenie.trimmed() + " z dnia: " + campaign.data.text() + "\n" +
                    campaign.opis_1.trimmed() + "\n";
    // The first description line is always written; the second and third only when they hold text,
    // so no empty lines appear in the block.
    for (const QString& line : {campaign.opis_2.trimmed(), campaign.opis_3.trimmed()})
        if (!line.isEmpty()) block += line + "\n";
    return block + QString(24, u'-') + "\n";
}

}  // namespace

QString visit_acceptance_layout(const Context& ctx, const std::optional<Main>& vehicle) {
    // The setting is tested before the vehicle and so overrides its kind, even when there is no
    // vehicle.
    if (ctx.settings.zdrk.zdrk_f[order_print::kp] == "1") return "pro_os1";
    if (!vehicle) return "pro_os";
    if (vehicle->rodzaj == VehicleKind::Truck) return "pro_ci";
    if (vehicle->rodzaj == VehicleKind::Van || vehicle->rodzaj == VehicleKind::Other) return "pro_do";
    return "pro_os";
}

void print_visit_acceptance(const Context& ctx, const VisitPapers& papers, const QString& client_text) {
    // Without a registered vehicle a blank card is used, so the form can still be printed. The
    // registration is set afterwards from the booking row, not from the card.
    report::Data data = vehicles::acceptance_data(ctx, papers.vehicle.value_or(Main()), client_text);
    data.set("glob_num_rej", papers.row.oznaczenie.trimmed());
    ctx.prints().print(
        {.parts = {{visit_acceptance_layout(ctx, papers.vehicle), data}}, .destination = report::Destination::Ask});
}

// The agreement flag changes what p01, p69 and p75 mean: for a contract the client's vehicle from
// the booking and the end of the visit, for the protocol the lent vehicle and the end of this row.
// The r codes exist only for a contract.
std::map<QString, QString> loan_values(const Context& ctx, const VisitPapers& papers, bool agreement) {
    const ContactDetails& person = papers.contact;
    std::map<QString, QString> values{
        {"p01", agreement ? papers.row.poj_opis : papers.lent.make_text},
        {"p02", ""},
        {"p03", ""},
        {"p05", person.surname},
        {"p06", person.first_name},
        {"p07", person.postal_code},
        {"p08", person.town},
        {"p09", person.street},
        {"p10", person.phone},
        {"p11", person.id_number.trimmed() + "  " + person.id_date.text()},
        {"p12", ctx.user.has_nazwisko},
        {"p13", ctx.user.has_imie},
        {"p26", ctx.today().text()},
        {"p40", person.mobile},
        {"p41", person.e_mail},
        {"p42", person.licence_category},
        {"p43", person.licence_number},
        {"p44", person.licence_date.text()},
        {"p69", agreement ? papers.row.oznaczenie : papers.lent.registration},
        {"p74", papers.row.data.text()},
        {"p75", agreement ? papers.visit_end.date().text() : papers.row_end.date().text()},
    };
    if (agreement) {
        // A lent vehicle without a card gives the r fields the values of a blank card; the map
        // still has each key.
        const Main lent = papers.lent.card.value_or(Main());
        values.insert({{"p04", ""},
                       {"p76", papers.row.godzina},
                       {"p77", papers.visit_end.hhmm()},
                       {"p79", papers.vehicle ? papers.vehicle->nr_nadwoz : ""},
                       {"r01", lent.marka},
                       {"r02", lent.model},
                       {"r03", lent.wersja},
                       {"r04", lent.nr_rej_pl},
                       {"r05", lent.nr_nadwoz},
                       {"r10", lent.wart_wyp.text(2)},
                       {"r11", lent.waluta_ww},
                       {"r12", slownie(ctx, lent.wart_wyp, lent.waluta_ww)},
                       {"r13", lent.czynsz_wyp.text(2)},
                       {"r14", lent.waluta_cw},
                       {"r15", slownie(ctx, lent.czynsz_wyp, lent.waluta_cw)},
                       {"r20", papers.client_nip}});
        for (int line = 0; line < 4; ++line) values["r" + str(16 + line)] = papers.client_lines[line];
    }
    // Whole: a contract that names a cut client or car is wrong. Only the contract row keeps what its fields hold.
    for (auto& [name, value] : values) value = value.trimmed();
    return values;
}

void print_release_protocol(const Context& ctx, const VisitPapers& papers) {
    // False selects the lent vehicle's data. Nothing is stored for this paper, unlike the
    // contract.
    report::Data data = paper_data(ctx, loan_values(ctx, papers, false));
    const QString title = "PROTOKÓŁ WYDANIA I ZWROTU POJAZDU";
    report::set_title(data, {.title = title, .note = ctx.today().text()});
    report::set_signatures(data, {{"podpis wydającego", ctx.user.full_name()}, {"podpis biorącego"}});
    data.set("um_opis", title)
        .set("um_up", papers.lent.make_text.trimmed() + "   -   " + papers.lent.registration.trimmed());
    ctx.prints().print({.parts = {{"um_pro", data}}, .destination = report::Destination::Ask});
}

QString loan_template(const Context& ctx, int variant) {
    // The options form offers the built-in contract until a text of the installation's own is stored.
    const QString stored = ctx.settings.grf.grf_umu[std::clamp(variant, 1, 5)];
    return stored.trimmed().isEmpty() ? QString::fromUtf8(default_text::loan_contract) : stored;
}

Umowy store_loan_agreement(Context& ctx, const VisitPapers& papers, int variant) {
    Umowy contract;
    for (const auto& [name, value] : loan_values(ctx, papers, true)) {
        // Codes map to fields by their first letter: p01 becomes px_01 and r16 becomes py_16. A
        // code with no such field in Umowy is skipped.
        const QString field = (name.startsWith(u'p') ? "px_" : "py_") + name.mid(1);
        if (const db::FieldDef* found = Umowy::definition().find_field(field)) found->set(contract, value);
    }
    const DateTime now = ctx.now();
    contract.data = now.date();
    contract.data_rej = sdate(ctx);
    contract.godzina = now.time_text();
    contract.time_rej = now;
    contract.user = ctx.user.has_user;
    contract.rodzaj = "UZ";
    contract.umowa = loan_template(ctx, variant);
    // Filled from the whole values, before the row's fields cut them.
    contract.umowa_z = exchange::cnv_um(contract.umowa, contract);
    // Returns the row as inserted, which is what the printing step takes its text and date from.
    return ctx.write([&](db::Tx& tx) { return tx.insert(ctx.table<Umowy>(), contract); });
}

void print_loan_agreement(const Context& ctx, const VisitPapers& papers, const Umowy& contract, int variant) {
    const GrfSettings& settings = ctx.settings.grf;
    const int v = std::clamp(variant, 1, 5);
    report::Data data = paper_data(ctx, loan_values(ctx, papers, true));
    report::set_title(data, {.title = settings.grf_um_naz[v], .note = contract.data.text()});
    report::set_signatures(data, {{settings.grf_um_1[v]}, {settings.grf_um_2[v]}});
    // The last paragraph goes apart, so that the signatures never stand alone on a page of their own.
    const QString text = contract.umowa_z.trimmed();
    const qsizetype last_paragraph = text.lastIndexOf("\n\n");
    // "A\n\nB\n\nC" gives the body "A\n\nB" and the end "C", the 2 skipping both line breaks. A
    // text with no blank line goes whole into um_end and leaves the body empty. um_up keeps the
    // undivided text.
    data.set("um_opis", settings.grf_um_naz[v])
        .set("um_up", contract.umowa_z)
        .set("um_body", last_paragraph < 0 ? QString() : text.left(last_paragraph))
        .set("um_end", last_paragraph < 0 ? text : text.mid(last_paragraph + 2))
        .set("um1", settings.grf_um_1[v])
        .set("um2", settings.grf_um_2[v])
        .set("has_rent", papers.lent.card ? papers.lent.card->czynsz_wyp : Decimal());
    // The lent car's numbers that are not known are left out, not printed as a lone comma.
    data.set("lent_ids", papers.lent.card
                             ? join_filled({papers.lent.card->nr_rej_pl, papers.lent.card->nr_nadwoz}, ", ")
                             : QString());
    ctx.prints().print({.parts = {{"um_uz", data}}, .destination = report::Destination::Ask});
}

CampaignCheck campaign_check(const Context& ctx, const QString& vin) {
    CampaignCheck check;
    const QString trimmed = vin.trimmed();
    // Only a number of full or short length is searched for; with any other the check returns at
    // once with nothing found.
    if (trimmed.size() != full_vin_length && trimmed.size() != short_vin_length) return check;
    QString list;
    for (const VehicleCampaign& found : open_campaigns(ctx, trimmed)) {
        if (found.campaign.recno == 0) continue;  // the campaign itself is gone
        list += campaign_block(found);
        ++check.count;
    }
    // When no campaign counts, text keeps the default it has in CampaignCheck.
    if (check.count > 0) check.text = list;
    return check;
}

QString remarks_with_campaigns(const QString& remarks, const QString& list) {
    // A list already in the remarks is not added twice. It is compared trimmed because
    // campaign_block ends it with a line break, which remarks trimmed on saving no longer have.
    if (list.isEmpty() || remarks.contains(list.trimmed())) return remarks;
    const QString kept = remarks.trimmed();
    // The user's own remarks come first, so the cut to 250 characters falls on the list: 200
    // characters of remarks and the line break leave 49 for it.
    return (kept.isEmpty() ? list : kept + "\n" + list).left(250);
}

QString add_campaigns_to_remarks(Context& ctx, db::RecNo booking, const QString& list) {
    return ctx.write([&](db::Tx& tx) {
        // The remarks are read from the stored row and not taken from the card. If the row is
        // gone, the result is an empty text and no Refusal; otherwise it is the remarks after the
        // change, for the caller to show.
        const auto row = ctx.table<Schedul>().get(booking);
        if (!row) return QString();
        return tx.change(*row, [&](Schedul& r) { r.uwagi = remarks_with_campaigns(r.uwagi, list); }).uwagi;
    });
}

}  // namespace vuk::schedule
