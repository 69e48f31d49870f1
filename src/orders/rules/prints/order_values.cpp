// The values that every paper of a run may print. An installation's own layouts know them by these names.
#include "documents/rules/release_print.h"
#include "lib/barcodes.h"
#include "lib/letterhead.h"
#include "lib/parties.h"
#include "orders/rules/prints/papers.h"
#include "platform/base/text.h"

namespace vuk::orders::prints {

namespace {

// Each remark is padded to this width in p_uw, so that the next one starts at a fixed column.
constexpr int tablet_remark_width = 100;

/// The mark goes into one of the two boxes.
void set_pair(report::Data& data, const QString& first, const QString& second, bool in_first) {
    data.set(first, in_first ? "x" : "").set(second, in_first ? "" : "x");
}

report::Data letterhead(const Run& run) {
    report::Data data = letterhead_data(run.ctx);
    // The order's own format decides about the logos for all papers of the run, since they share
    // these values.
    if (run.format(order_print::zw) != "R") set_logos(data, run.ctx.path(run.ctx.settings.std_.std_d_pth));
    return data;
}

QString vehicle_kind_remark(const UwsSettings& remarks, const QString& kind) {
    if (kind == VehicleKind::Passenger) return remarks.uws_o;
    if (kind == VehicleKind::Van) return remarks.uws_d;
    if (kind == VehicleKind::Truck) return remarks.uws_c;
    // Any kind not matched above, an empty one included, gets the general remark uws_i.
    return kind == VehicleKind::Motorcycle ? remarks.uws_m : remarks.uws_i;
}

void set_standing_texts(report::Data& data, const Run& run) {
    const UwsSettings& remarks = run.ctx.settings.uws;
    // Only the settings "Z" and "W" put a remark on the order. The line break is part of the text,
    // so a layout needs no separator after it.
    const auto on_order = [](const QString& where, const QString& text) {
        return where == "Z" || where == "W" ? text + "\n" : QString();
    };
    data.set("dane_info", on_order(remarks.uws_w, remarks.uws_.value(run.order.serwis)));
    data.set("dane_typ", on_order(remarks.uws_g, vehicle_kind_remark(remarks, run.card.rodzaj)));

    const ZdrkSettings& options = run.ctx.settings.zdrk;
    data.set("zdrk_info", options.zdrk_info).set("zdrk_zgoda", options.zdrk_zgoda).set("zdrk_sop", options.zdrk_sop);
    data.set("zdrk_pap", options.zdrk_pap)
        .set("zdrk_ceng", options.zdrk_ceng)
        .set("zdrk_nzw", options.zdrk_n[order_print::zw]);
    // The names follow the array's own index, so a wider range gives layouts further names without
    // a change here.
    for (int box = options.zdrk_ch.first; box <= options.zdrk_ch.last; ++box)
        data.set("zdrk_ch" + str(box), options.zdrk_ch[box]);
    // The default picture. The back side of the order's last sheet may replace it in its own copy
    // of the data.
    data.set_picture("zlc_inf_dod", run.ctx.path(options.zdrk_plk_zal));
    // Neutral values, so that layouts find these names on every run. Printing the order copies
    // fills in the margin and, for the workshop's sheet, changes d_opis.
    data.set("mrg_top", "").set_list("top_margin").set("zlc_dep", "").set("d_opis", "ZLECENIE DLA KLIENTA nr: ");
}

void set_order(report::Data& data, const Run& run) {
    const Zlecenia& order = run.order;
    const QString number = str(order.zlecenie);
    data.set("order", order).set("dane_zam", order.num_zam).set("wns_nr", strzero(order.zlecenie, 6));
    // Grouped in thousands, as the invoices print it.
    data.set("licznik_km", order.licznik != 0 ? money(order.licznik, 0) + " km" : QString());
    // Order 1234 of station 1 with type T gives "1234 (1 - T)" here and "1234 / 1-T" in zlec_opis.
    // Run::titled builds the subtitles from the latter, so a change to it shows on the titled
    // papers too.
    data.set("zlc_nr", number + " (" + str(order.serwis) + " - " + order.typ_zlec + ")");
    data.set("zlec_opis", number + " / " + str(order.serwis) + "-" + order.typ_zlec);
    // Below 10000 the number stays plain. From there on it is set to a width of 6 and split after
    // the third character, so 123456 becomes "123-456". The width keeps three digits behind the
    // dash for a number of five digits as well.
    data.set("dane_zlec", order.zlecenie < 10000 ? number : str(order.zlecenie, 6).insert(3, u'-'));
    // Drawn from the code by default. print_order_papers puts a picture under the same name when
    // the barcode file exists.
    data.set_barcode("zlec_bar", order_barcode(order.serwis, order.zlecenie).code);
    data.set("dane_dor", employee_caption(run.ctx, order.mechanik));
    data.set("adviser", employee_name(run.ctx, order.mechanik));
    data.set("m_osoba", join_filled({order.tel_osoba, order.osoba}));
    data.set("m_dzl", join_filled({order.data_przyj.text(), order.godz_przyj}));
    data.set("glob_gwar", is_warranty(order.typ_zlec)).set("glob_st_k", order.typ_cen).set("glob_cenz", YesNo::Yes);
    // Warranty orders show prices only when the setting asks for them. Other orders show them
    // regardless.
    data.set("with_prices", !is_warranty(order.typ_zlec) || is_yes(run.ctx.settings.zdrk.zdrk_ceng));
    data.set("dat_dr", run.choices.dat_dr.text());
    data.set("printed_at", run.choices.dat_dr.date().text() + " " + run.choices.dat_dr.hhmm());
    data.set("glob_data", run.choices.glob_data).set("glob_godzina", run.choices.glob_godzina);

    const documents::FaultDeclaration faults = documents::fault_declaration(order);
    data.set("uste_op1", faults.uste_op1).set("uste_op2", faults.uste_op2).set("uste_op3", faults.uste_op3);
}

void set_agreements(report::Data& data, const Zlecenia& order) {
    // A limit of zero means that no amount was agreed, so the client is to be phoned every time.
    // Otherwise the amount is printed with two decimals, and the padding of the fixed width is
    // trimmed off.
    data.set("spos_post", order.koszt_dmax.is_zero()
                              ? QString("każdorazowo telefonować w celu akceptacji")
                              : "telefonować w przypadku jeśli wartość zlecenia wzrośnie o więcej niż: " +
                                    str(order.koszt_dmax, 12, 2).trimmed() + " zł");
    data.set_money("do_kwoty", order.koszt_dmax).set_money("estimate", order.koszt_nap);

    const bool transfer = order.plan_form == PaymentForm::Transfer;
    const bool card = order.plan_form == PaymentForm::Card;
    // Exactly one of the three boxes is marked: any form other than transfer or card, a blank one
    // included, falls to d_got.
    data.set("d_prz", transfer ? "x" : "").set("d_kar", card ? "x" : "").set("d_got", transfer || card ? "" : "x");
    // This pair tests for "no" while those below test for "yes". An unset value therefore marks
    // the second box in each of them, but here that is what anything other than "no" does.
    set_pair(data, "d_zlt", "d_zln", order.old_parts == YesNo::No);
    set_pair(data, "d_rjt", "d_rjn", is_yes(order.depo_dr));
    set_pair(data, "d_kst", "d_ksn", is_yes(order.depo_kg));
    set_pair(data, "d_oct", "d_ocn", is_yes(order.depo_oc));
    set_pair(data, "d_tkt", "d_tkn", is_yes(order.transp_kl));
    data.set("test_drive", is_yes(order.jazd_pr)).set("client_waits", is_yes(order.kl_czeka));
}

void set_vehicle(report::Data& data, const Main& card) {
    // Trimmed once for all uses, so that the brackets in poj_opis close right behind the plate.
    const QString plate = card.nr_rej_pl.trimmed();
    const QString description = vehicle_description(card);
    data.set("car", card).set("glob_num_rej", plate).set("m_nrj", plate).set("m_job", card.kod_uzup);
    data.set("m_mar", card.marka).set("m_mod", join_filled({card.model, card.wersja}));
    data.set("m_vin", card.nr_nadwoz).set("m_sil", card.nr_silnika);
    data.set("m_drj", card.dat_rej_pl).set("m_drej", card.dat_rej_pl).set("m_dprz", card.data_prz);
    data.set("m_dgw", card.start_gwar).set("m_przg", card.nast_przeg);
    // Vehicle 123 appears as "[123]" with its plate here and as "[000123]" without it in dane_poj.
    // The material card appends the chassis number to its own copy of poj_opis.
    data.set("poj_opis", "[" + str(card.pozycja) + "]  " + description + "  (" + plate + ")");
    data.set("dane_poj", "[" + strzero(card.pozycja, 6) + "]  " + description);
}

void set_buyer(report::Data& data, const Run& run) {
    const Odbiorcy& buyer = run.buyer;
    const QChar payer = run.ctx.flags().payer_on_order();
    const QString name = name_and_address(buyer);
    data.set("glob_nazwa", name).set("glob_nip", buyer.nip);
    // The payer flag has three effects: '0' leaves the name and the tax number empty, '1' gives
    // the name alone, and any other value gives name and address. The number is shown for all but
    // '0'.
    data.set("glob_nazwa2", payer == u'0' ? QString() : payer == u'1' ? buyer.nazwa : name);
    data.set("glob_nip2", payer == u'0' ? QString() : buyer.nip);
    data.set("dane_ktr", three_name_lines(buyer, "\n")).set("kod_ktr", str(run.order.nabywca, 6));
    data.set("glob_no_rab", is_yes(buyer.no_r_vuk));
}

void set_reception(report::Data& data, const std::optional<exchange::ReceptionRecord>& fetched) {
    // Without a usable record the code goes on with an empty one rather than returning, so the
    // names below are still set and the boxes stay blank.
    const auto record = fetched && fetched->begins_with_time ? *fetched : exchange::ReceptionRecord();
    // The protocol's own picture groups the reading's thousands with commas: "148,200 km".
    data.set("p_stan", record.odometer ? transform(*record.odometer, "9,999,999").trimmed() + " km" : QString());
    // Only an exact level is marked: 50 puts an "X" in p_p50, while 60 marks none. A missing level
    // equals no number, so it does not mark p_p0.
    for (const int level : {0, 25, 50, 75, 100}) data.set("p_p" + str(level), record.fuel == level ? "X" : "");

    const auto set_answer = [&](const QString& name, std::optional<bool> answer) {
        // An optional without a value equals neither true nor false, so both boxes stay empty when
        // there is no answer.
        data.set(name + "t", answer == true ? "X" : "").set(name + "n", answer == false ? "X" : "");
    };
    set_answer("p_j", record.test_drive);
    set_answer("p_m", record.wash);
    set_answer("p_s", record.interior_cleaning);

    QString remarks;
    for (const QString& line : record.remark_lines) remarks += pad_right(line, tablet_remark_width);
    data.set("p_uw", remarks.trimmed());
    // Layout names count from 1, so item 0 goes to st1 and zt1. The count must not exceed the
    // entries in checks and consents, and names beyond it are not set at all.
    for (int item = 0; item < record.items; ++item)
        data.set("st" + str(item + 1), record.checks[item]).set("zt" + str(item + 1), record.consents[item]);
}

}  // namespace

QString name_and_address(const Odbiorcy& client) {
    return join_filled({client_name(client), join_filled({client.nazwa_3, client.nazwa_4})}, "\n");
}

QString three_name_lines(const Odbiorcy& client, const QString& line_break) {
    // Both line breaks are written even when a name is empty, so the text keeps three lines and
    // the last part its place. The caller chooses the break: "\n" for papers, "\r" for the
    // follow-up task.
    return client.nazwa_1 + line_break + client.nazwa_2 + line_break + join_filled({client.nazwa_3, client.nazwa_4});
}

report::Data order_values(const Run& run) {
    // The letterhead is the base that the setters add to. They read the vehicle, the buyer and the
    // choices, so the run must hold these before the call, while its values may still be empty.
    report::Data data = letterhead(run);
    set_standing_texts(data, run);
    set_order(data, run);
    set_agreements(data, run.order);
    set_vehicle(data, run.card);
    set_buyer(data, run);
    set_reception(data, run.choices.reception);
    return data;
}

}  // namespace vuk::orders::prints
