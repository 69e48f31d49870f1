/*
 * Builds the groups of controls that the closing window lays out, and binds them to one shared
 * Draft. Captions and conditions that can change are passed as lambdas that read the draft when
 * they are called, so a change made in one group shows in the others. Edits go straight into a
 * field of the draft where nothing depends on them, and through one of its setters where the draft
 * has more to do. The controls keep references to the draft and the form, so both must outlive
 * them. Registration is the main turning point: it locks what the stored document states and
 * leaves open what only later prints use.
 */
#include "orders/forms/closing/groups.h"

#include "lib/parties.h"
#include "orders/rules/editor/choices.h"
#include "platform/base/text.h"
#include "screens/documents.h"
#include "screens/registers.h"

namespace vuk::orders::closing {

using ui::Column, ui::Fields, ui::Group, ui::Item, ui::Row, ui::Stretch;

namespace {

// Days added to the document's date by the buttons under the due date; 0 makes the two dates
// equal. A button's name comes from its position here (t1 for 0, t4 for 14), so a value put in the
// middle renames those after it.
constexpr int due_days[] = {0, 3, 7, 14, 21, 30, 45};

// Returns a condition to be asked later, not its present answer, so controls built before the
// registration still lock after it. The draft is held by reference and must outlive the predicate.
ui::Predicate unregistered(const Draft& draft) {
    return [&draft] { return !draft.is_registered(); };
}

ui::Predicate for_sale(const Draft& draft) {
    return [&draft] { return draft.is_for_sale(); };
}

// Goes by the order's type, whereas paid_kind asks the draft whether the closing is unpaid. The
// payment options sit under both conditions.
ui::Predicate paid_by_client(const Draft& draft) {
    return [&draft] { return is_paid_or_quick(draft.order.typ_zlec); };
}

ui::Predicate paid_kind(const Draft& draft) {
    return [&draft] { return !draft.is_unpaid(); };
}

/// `caption` is empty for a box that the order's type does not offer.
Item kind_box(Screen& form, Draft& draft, const QString& name, KindBox box, const QString& caption) {
    // The box keeps no state of its own: it shows a tick while draft.ticked equals its own kind,
    // so no two boxes can show one together. A click is handed to click_kind, which decides what
    // becomes of it. An empty caption is shown as "..." and the box stays locked.
    return form
        .check(
            name, caption.isEmpty() ? "..." : caption, [&draft, box] { return draft.ticked == box; },
            [&draft, box](bool tick) { draft.click_kind(box, tick); })
        .editable_when([&draft, caption] { return !caption.isEmpty() && !draft.is_registered(); });
}

// A kind that is none of the first three, such as InternalPaid, gets the internal confirmation's
// caption. An empty kind stays empty, which kind_box takes as "not offered".
QString kind_caption(const Context& ctx, const QString& kind) {
    if (kind == DocumentKind::Invoice) return ctx.pl_de("Faktura VAT", "Rechnung");
    if (kind == DocumentKind::Receipt) return ctx.pl_de("Paragon imienny", "Kassenzettel");
    if (kind == DocumentKind::Warranty) return ctx.pl_de("Potwierdzenie gwarancyjne", "Garantiebestätigung");
    return kind.isEmpty() ? QString() : ctx.pl_de("Potwierdzenie wewnętrzne", "Innerbestätigung");
}

Item document_number(Screen& form, const Draft& draft) {
    // Makes a reader for one member of the stored document. Before there is a sale it gives the
    // member type's default value, and blank_zero() keeps the number and the year from showing as
    // 0.
    const auto stored = [&draft]<class T>(T Faktury::*member) {
        return [&draft, member] { return draft.sale ? draft.sale->document.*member : T(); };
    };
    return Row{form.field("pole_nr", stored(&Faktury::faktura)).width(6).blank_zero(),
               form.field("pole_rr", stored(&Faktury::rok)).width(2).blank_zero(),
               form.field("pole_op", stored(&Faktury::opis)).width(5)};
}

// An empty result means that the picker was left without a choice; payer_field then leaves the
// payer as it was.
std::optional<Payer> pick_payer(Context& ctx) {
    const auto chosen = screens::get_kli(ctx, PartyKind::Client);
    if (!chosen) return std::nullopt;
    return Payer{chosen->kod, join_filled({chosen->nazwa_1, chosen->nazwa_2, chosen->nazwa_3, chosen->nazwa_4}) +
                                  "  NIP: " + chosen->nip.trimmed()};
}

// The controls' names are derived from `name`: "plt" gives pole_plt, bt_plt and pole_plt_opis.
// `payer` is read again through its reference whenever the description is asked for, so it must be
// a lasting object such as the draft's own member, not a temporary.
Item payer_field(Screen& form, const QString& name, const Payer& payer, std::function<void(const Payer&)> take,
                 ui::Predicate usable) {
    // Runs after payer_field has returned, so it holds its own copy of `take`; a reference to the
    // parameter would dangle.
    const auto pick = [&form, take] {
        if (const auto chosen = pick_payer(form.ctx)) take(*chosen);
    };
    // Four names at their full width and the tax number: the description wraps rather than lose their ends.
    return Row{form.field("pole_" + name, payer.code).picker("bt_" + name, pick, std::move(usable)),
               form.label("pole_" + name + "_opis", [&payer] { return payer.description; }).wrapped()};
}

/// The buttons rest once the document is registered: a print made afterwards would otherwise name another buyer than
/// the document in the books.
Item warranty_payers(Screen& form, Draft& draft) {
    std::vector<Item> buttons;
    // The counter moves on for a zero code too, so a button's name keeps matching its place in the
    // settings: codes 120, 0 and 305 give bt_1, a hidden bt_2 and bt_3. The tooltip is looked up
    // once, while the row is built, and falls back to a default client's name if the code is not
    // found.
    for (int n = 1; const int code : form.ctx.settings.std_.std_gwr) {
        buttons.push_back(form.button("bt_" + str(n++), strzero(code, 6), [&draft, code] { draft.set_buyer(code); })
                              .small()
                              .tooltip(find_client(form.ctx, code).value_or(Odbiorcy()).nazwa)
                              .visible_when([&draft, code] { return code != 0 && draft.is_warranty_invoice(); })
                              .enabled_when(unregistered(draft)));
    }
    return Row(buttons);
}

Item due_date_buttons(Screen& form, Draft& draft) {
    std::vector<Item> buttons;
    for (int n = 1; const int days : due_days) {
        // The days are counted from the document's date at the moment of the click: with 10 March
        // there, the button "14" sets 24 March. Both dates are read and written directly in the
        // draft.
        buttons.push_back(form.button("t" + str(n++), str(days), [&draft, days] { draft.due_date = draft.date + days; })
                              .small()
                              .visible_when(for_sale(draft))
                              .enabled_when(unregistered(draft)));
    }
    return Row(buttons);
}

// The buyer is required first because the list of contacts is opened for that buyer's code.
void pick_contact(Draft& draft) {
    draft.require_buyer_for_contact();
    if (const auto chosen = screens::get_ktnt(draft.ctx, PartyKind::Client, draft.buyer.kod, draft.buyer_description()))
        draft.set_contact(
            {join_filled({chosen->person.nazwisko, chosen->person.imie}), chosen->phone, chosen->person.e_mail});
    // Runs also when no contact was picked, since something may have changed elsewhere while the
    // other window was open.
    draft.rebuild();
}

// The label calls `value` for its text, so the amount follows the draft's totals. The reference
// returned lets the caller add a font, a colour or a condition.
ui::Label& amount(Screen& form, const QString& name, const std::function<Decimal()>& value) {
    return form.label(name, [value] { return money(value()); }).right().width(10);
}

/// `suffix` ends the names of the rate's amounts.
Fields::Line rate_line(Screen& form, const Draft& draft, int code, const QString& suffix, const ui::Predicate& shown) {
    // Looks the row up again at each call instead of keeping it, so the amounts stay right after
    // the totals are worked out anew. The lambdas handed to the labels copy this one, as they
    // outlive the function.
    const auto row = [&draft, code] { return draft.totals.row(code); };
    // Builds the labour or the parts cell, depending on which member of VatRow is passed.
    const auto net = [&](const QString& name, Decimal VatRow::*side) -> Item {
        // The main rate's amounts keep the usual look, whether zero or not, and take no condition;
        // the warning colours below are for the other rates.
        if (code == form.ctx.glob_vat_a) return amount(form, name + suffix, [=] { return row().*side; });
        // An amount at any other rate must catch the eye: red and bold while it is not 0, plain black at 0.00.
        const auto used = [=] { return !(row().*side).is_zero(); };
        return amount(form, name + suffix, [=] { return row().*side; })
            .font_when(used, 0, true)
            .colour([used] { return used() ? ui::colours::red : ui::colours::usual; })
            .visible_when(shown);
    };
    // The suffix is part of a control's name and not the rate itself: "22" gives n_u22, n_c22,
    // v_22 and b_22 whatever glob_vat_a holds. A code of 0 or below has an empty cell in the VAT
    // column, so the columns stay aligned.
    return {
        form.label("", vat_caption(code)).visible_when(shown),
        net("n_u", &VatRow::labour),
        net("n_c", &VatRow::parts),
        code > 0 ? Item(amount(form, "v_" + suffix, [=] { return row().vat; }).visible_when(shown)) : Item(),
        amount(form, "b_" + suffix, [=] { return row().gross(); }).visible_when(shown),
    };
}

Item vat_table(Screen& form, const Draft& draft) {
    const Context& ctx = form.ctx;
    const auto heading = [&](const QString& text) -> Item {
        return form.label("", text).right().colour(ui::colours::label);
    };
    const auto always = [] { return true; };
    // The third rate gets its row if it is set, differs from the second and occurs in the totals.
    // With the second and third both at 8 the row stays hidden, as it would repeat the one above;
    // with 8 and 5 it shows once the totals have something at 5.
    const auto third_rate_used = [&draft, &ctx] {
        return ctx.glob_vat_c > 0 && ctx.glob_vat_c != ctx.glob_vat_b && draft.totals.has(ctx.glob_vat_c);
    };
    // The last line sums labour, parts and VAT over the rates, under names without a suffix. Its
    // gross cell is empty because totals_group shows that sum in large type below the table.
    return Fields(std::vector<Fields::Line>{
        {Item(), heading(ctx.pl_de("usługi", "Dienste")), heading(ctx.pl_de("części i materiały", "Teile")),
         heading(ctx.pl_de("VAT", "MwSt")), heading("brutto")},
        rate_line(form, draft, ctx.glob_vat_a, "22", always),
        rate_line(form, draft, ctx.glob_vat_b, "7", always),
        rate_line(form, draft, ctx.glob_vat_c, "5", third_rate_used),
        rate_line(form, draft, 0, "0", always),
        rate_line(form, draft, VatCode::Exempt, "zw", always),
        rate_line(form, draft, VatCode::NotSubject, "np", always),
        {Item(), amount(form, "n_u", [&draft] { return draft.totals.labour(); }).bold(),
         amount(form, "n_c", [&draft] { return draft.totals.parts(); }).bold(),
         amount(form, "v_sum", [&draft] { return draft.totals.vat(); }).bold(), Item()},
    });
}

// The rate is the price of one unit of the currency, hence the division: a gross of 430.00 at a
// rate of 4.30 gives 100.00. Without a stated currency the text is empty and the division is not
// reached.
QString gross_in_currency(const Draft& draft) {
    if (!draft.currency.is_stated()) return {};
    return money(draft.totals.gross() / draft.currency.rate.rate) + " " + draft.currency.code.toLower();
}

/// A print option that the next closing starts with.
Item remembered_box(Screen& form, const QString& name, ui::Text caption, bool& option) {
    return form.check(name, std::move(caption), option).on_change([&form, &option] { form.ctx.glob_igla = option; });
}

}  // namespace

Item order_group(Screen& form, Draft& draft) {
    // Captions given here as plain values are read once, while the row is built. The registration
    // label at the end takes lambdas for its text and colour, because that state changes while the
    // window is open.
    const Zlecenia& order = draft.order;
    return Row{
        "Zlecenie",
        form.label("pole_zlecenie", str(order.zlecenie)).bold(),
        form.label("lab_typ_zlec", order.typ_zlec).bold(),
        "serwis",
        form.label("pole_serwis", str(order.serwis)).bold(),
        "   Pojazd",
        form.label("pole_pozycja", "[" + str(order.pozycja) + "]"),
        form.label("pole_nrj", draft.vehicle.nr_rej_pl).bold(),
        form.label("pole_opis", vehicle_description(draft.vehicle)).bold(),
        "   Licznik",
        form.label("pole_licznik", str(order.licznik)).bold(),
        Stretch{},
        form.label("lab_um", draft.is_under_contract() ? "umowa serwisowa" : "").bold().colour(ui::colours::accent),
        form.label("lab_mr", margin_note(draft)).colour(ui::colours::amber),
        form.label("lab_rej",
                   [&draft] { return QString(draft.is_registered() ? "po rejestracji" : "przed rejestracją"); })
            .bold()
            .colour([&draft] { return draft.is_registered() ? QColor(192, 192, 192) : QColor(255, 0, 0); }),
    };
}

Item document_group(Screen& form, Draft& draft) {
    const Context& ctx = form.ctx;
    // Orders of other types have no choice of document: `offered` then returns an empty caption,
    // which locks the second and third boxes and leaves the usual kind alone in the first.
    const bool has_choice = is_paid_or_quick(draft.order.typ_zlec);
    const auto offered = [&](const QString& kind) { return has_choice ? kind_caption(ctx, kind) : QString(); };
    return Group{
        ctx.pl_de("Dokument zamykający zlecenie", "Dokument"),
        Row{Column{kind_box(form, draft, "ch_1", KindBox::Usual, kind_caption(ctx, draft.usual_kind())),
                   kind_box(form, draft, "ch_2", KindBox::Receipt, offered(DocumentKind::Receipt)),
                   kind_box(form, draft, "ch_3", KindBox::Internal, offered(DocumentKind::InternalPaid))},
            Fields{
                {ctx.pl_de("Data dokumentu:", "Datum"), form.field("pole_data", draft.date)},
                {ctx.pl_de("Data sprzedaży:", "Verkaufsdatum"),
                 form.field("pole_datas", draft.sale_date, [&draft](Date day) { draft.set_sale_date(day); })
                     .editable_when([&draft] { return !draft.sale_date_fixed; })},
            }},
        Row{"Numer dokumentu", document_number(form, draft)},
    };
}

Item parties_group(Screen& form, Draft& draft) {
    // The buyer's code is bound as const, so it cannot be typed over. It changes through the
    // warranty buttons below, which call set_buyer, and the description beside it is read from the
    // draft again.
    return Group{
        form.label("lab_ktr", draft.is_for_sale() ? form.ctx.pl_de("Nabywca", "Käufer") : "Kontrahent"),
        Row{form.field("pole_ktr", std::as_const(draft.buyer.kod)),
            // Two names at their full width to a line: the block wraps rather than lose their ends.
            form.label("pole_ktr_opis", [&draft] { return draft.buyer_description(); }).wrapped()},
        warranty_payers(form, draft),
    };
}

Item payers_group(Screen& form, Draft& draft) {
    // Leaving the question without an answer keeps the share as it was; the draft is rebuilt
    // either way.
    const auto choose_share = [&draft] {
        if (const auto share = screens::plat2_ask(draft.ctx)) draft.share = *share;
        draft.rebuild();
    };
    // The first payer is simply stored, and the picker rests after registration. The second goes
    // through a setter of the draft instead.
    const Item payer = payer_field(
        form, "plt", draft.payer, [&draft](const Payer& chosen) { draft.payer = chosen; }, unregistered(draft));
    // The second payer and their share can still be chosen once the document is registered: they reach the prints
    // made afterwards, not the stored document.
    const Item second_payer = payer_field(
        form, "plt2", draft.second_payer, [&draft](const Payer& chosen) { draft.set_second_payer(chosen); },
        [] { return true; });
    const Item share =
        form.button("bt_typ", "?", choose_share).small().tooltip("co płaci drugi płatnik").enabled_when([&draft] {
            return draft.may_choose_share;
        });
    // Side by side across the form, each payer's four names and tax number take two or three lines at most.
    return Group{Row{
        ui::grow(Row{"Płatnik (netto)", payer}),
        ui::grow(Row{"Płatnik-2 (vat)", second_payer, "udział", share}),
    }};
}

Item payment_group(Screen& form, Draft& draft) {
    const Context& ctx = form.ctx;
    // Used for options 2 and 3 below, which counted from 0 are transfer and offset; cash and card
    // stay open without it. The numbers follow the order of the options, so a form of payment
    // inserted before them must move them too.
    const auto may_defer = [&draft] { return draft.may_defer_payment; };
    const Item group = Group{
        form.label("lf", ctx.pl_de("Forma płatności", "Zahlungsart")).visible_when(paid_by_client(draft)),
        Row{form.radios("opc_frm", draft.payment, [&draft](const QString& chosen) { draft.set_payment(chosen); })
                .options({{PaymentForm::Cash, ctx.pl_de("Gotówka", "Bargeld")},
                          {PaymentForm::Card, ctx.pl_de("Karta płatnicza", "Zahlungskarte")},
                          {PaymentForm::Transfer, ctx.pl_de("Przelew", "Geldüberweisung")},
                          {PaymentForm::Offset, ctx.pl_de("Komepnsata", "Kompensation")}})
                .option_enabled_when(2, may_defer)
                .option_enabled_when(3, may_defer)
                .visible_when(paid_by_client(draft))
                .enabled_when(unregistered(draft)),
            // The letter goes with the document's kind rather than with the options: it stays beside a kind chosen
            // without them, and only a warranty invoice, paid by transfer, hides it with them.
            form.label("lab_frm", [&draft] { return draft.payment; }).bold().width(2).visible_when([&draft] {
                return !draft.is_warranty_invoice();
            })},
        Row{form.label("lt", ctx.pl_de("Termin płatności", "Zahlungstermin")).visible_when(for_sale(draft)),
            form.field("pole_term", draft.due_date)
                .colour([&draft] { return draft.due_date != draft.date ? ui::colours::red : ui::colours::usual; })
                .visible_when(for_sale(draft))
                .editable_when(unregistered(draft)),
            due_date_buttons(form, draft)},
        Row{form.button("bt_ban", "<>", [&draft] { draft.next_account(); }).small().tooltip("następne konto"),
            form.label("lab_konto", [&draft] { return draft.account; })},
    };
    // This condition covers the whole group and adds to those of the controls inside: the due
    // date, for one, needs both a paid kind and a sale to show.
    return form.box(group).visible_when(paid_kind(draft));
}

Item pricing_row(Screen& form, Draft& draft) {
    const auto in_currency = [&draft] { return draft.currency.wanted; };
    // Two boxes stand for one flag, and each shows a tick while the flag equals its own
    // `purchase`. Comparing the tick with `purchase` gives the new flag: ticking "ceny zakupu + %"
    // gives true == true, purchase prices; ticking "ceny detaliczne" gives true == false, retail
    // prices; unticking the latter gives false == false, purchase prices again. So clearing one
    // box asks for the other.
    const auto price_basis = [&](const QString& name, const QString& caption, bool purchase) -> Item {
        return form.check(
            name, caption, [&draft, purchase] { return draft.at_purchase_prices == purchase; },
            [&draft, purchase](bool tick) { draft.set_at_purchase_prices(tick == purchase); });
    };
    // The price basis and the markup show for unpaid kinds, just where payment_group is hidden.
    return Row{
        form.box(Row{price_basis("ch_cd", "ceny detaliczne", false), price_basis("ch_cz", "ceny zakupu + %", true),
                     form.field("pole_proc", draft.markup).width(5, 1).range(0, 999.9_d)})
            .visible_when([&draft] { return draft.is_unpaid(); })
            .enabled_when(unregistered(draft)),
        // Unlike the currency, the reverse charge rests once the document is registered: a print made afterwards
        // would otherwise state another VAT and gross than the document in the books.
        form.check("ch_unia", "unia", draft.reverse_charge, [&draft](bool on) { draft.set_reverse_charge(on); })
            .visible_when(for_sale(draft))
            .enabled_when([&draft] { return draft.may_reverse_charge && !draft.is_registered(); }),
        // The currency and its rate stay open once the document is registered: they reach the prints made afterwards.
        form.check("ch_wal", "waluta", draft.currency.wanted, [&draft](bool on) { draft.set_in_currency(on); }),
        form.field("pole_wal", draft.currency.code, [&draft](const QString& code) { draft.set_currency_code(code); })
            .width(3)
            .upper()
            .visible_when(in_currency),
        form.label("lab_kurs", "kurs").visible_when(in_currency),
        form.field("pole_kurs", draft.currency.rate.rate).width(8, 6).range(0, 9.999999_d).visible_when(in_currency),
    };
}

Item texts_column(Screen& form, Draft& draft) {
    // The memos write straight into the draft with no setter between, so typing here sets off no
    // further work in it.
    return Column{
        Row{Column{form.ctx.pl_de("Uwagi", "Hinweise"), form.memo("pole_uwagi", draft.remarks).lines(2)}},
        Row{Column{form.ctx.pl_de("Zalecenia", "Verordnen"),
                   form.memo("pole_zalecenia", draft.recommendations).lines(2)},
            Column{"Usterki - brak zgody na naprawę", form.memo("pole_usterki", draft.faults).lines(2)}},
    };
}

Item follow_up_column(Screen& form, Draft& draft) {
    const Context& ctx = form.ctx;
    // Refers to the draft's own member, since the lambdas below go on using it after this function
    // has returned; a local copy would leave them dangling.
    documents::FollowUp& follow_up = draft.follow_up;
    // Const, so the three contact fields cannot be typed into; another contact comes in through
    // pick_contact.
    const Contact& contact = draft.contact;
    const auto wanted = [&follow_up] { return follow_up.wanted; };
    const auto needs_reason = [&draft] { return draft.needs_reason(); };
    // Read from the settings once, while the column is built; the choice's reader keeps its own
    // copy.
    const QStringList reasons = dissatisfaction_reasons(ctx);
    return Column{
        Fields{
            {"Kontakt", Row{form.field("pole_osoba", contact.person).highlight_focus().shown_width(24).stretch(),
                            form.button("Command4", "?", [&draft] { pick_contact(draft); })
                                .small()
                                .tooltip("dane osoby do kontaktów")}},
            // Each on a line of its own, so that a telephone and an address at their full width show whole; a picked
            // telephone shows as wide as the contact table keeps it, though the order stores only what fits.
            {"Telefon", Row{form.field("pole_tel_osoba", contact.phone).highlight_focus().shown_width(30), Stretch{}}},
            {"Adres email", form.field("pole_em_osoba", contact.e_mail).highlight_focus().shown_width(16).stretch()},
        },
        Row{form.check("opc_crm", "generuj zapis w CRM", draft.crm_note),
            form.check("opc_f1", "wydano formularz ankiety", draft.survey_given)},
        Row{form.check("opc_fup", "follow-up za:", follow_up.wanted, [&draft](bool on) { draft.set_follow_up(on); }),
            form.field("fup_dni", follow_up.days).width(1).range(0, 9).unit("dni")},
        Fields{
            {form.label("lab_ocena", ctx.pl_de("Ocena", "Feedback")).visible_when(wanted),
             form.radios("opc_ocena", follow_up.rating)
                 .options({{1, ctx.pl_de("1-b.niezadowolony", "nicht zufrieden")},
                           {2, "2-"},
                           {3, "3-"},
                           {4, "4-"},
                           {best_rating, ctx.pl_de("5-b.zadowolony", "sehr zufrieden")}})
                 .visible_when(wanted)},
            {form.label("lab_koment", "Komentarz").visible_when(needs_reason),
             // The list offers only the reasons of the settings; one brought from the editor shows under it.
             Column{form.choice(
                            "cb_koment",
                            [&follow_up, reasons] {
                                // An empty choice does not clear the stored comment. With the
                                // reasons "A" and "B" and a comment "C", the list shows nothing
                                // selected and the memo shows "C", which stays until a reason is
                                // picked and replaces it.
                                return reasons.contains(follow_up.comment) ? follow_up.comment : QString();
                            },
                            [&follow_up](const QString& reason) { follow_up.comment = reason; })
                        .options({reasons.begin(), reasons.end()})
                        .rows_shown(30)
                        .visible_when(needs_reason),
                    form.memo("pole_koment", std::as_const(follow_up.comment)).lines(2).visible_when(needs_reason)}},
        },
    };
}

Item totals_group(Screen& form, Draft& draft) {
    // Chosen once with the window's language and copied into the label's lambda; the amount before
    // it is read anew.
    const QString unit = form.ctx.pl_de(" zł", " EUR");
    // For an unpaid kind the VAT table is hidden, but the gross total stays.
    return Group{
        form.box(vat_table(form, draft), "sh_vat").visible_when(paid_kind(draft)),
        Stretch{},
        Row{form.label("kw_wal", [&draft] { return gross_in_currency(draft); }).visible_when([&draft] {
                // Asks whether a currency is wanted, not whether it is stated: until it is stated
                // the label is there with an empty text.
                return draft.currency.wanted;
            }),
            Stretch{}, form.label("lab_raz", form.pl_de("Razem:", "Summe")),
            form.label("lab_br", [&draft, unit] { return money(draft.totals.gross()) + unit; }).font(20, true)},
    };
}

Item print_options(Screen& form, Draft& draft) {
    // The sale is tested before its document is read, as there is none until one is stored in the
    // draft. The same condition both shows and ticks "zbiorcza", so that box appears ticked or not
    // at all and serves as a notice, while "szczegóły" beside it is a real option.
    const auto is_summary = [&draft] { return draft.sale && is_yes(draft.sale->document.zbiorcza); };
    return Row{
        form.check("ch_szt", "unikaj rbg, użyj 1 szt", draft.labour_as_pieces),
        remembered_box(form, "ch_poj", "pomiń pojazd", draft.without_vehicle),
        remembered_box(form, "ch_kop", form.pl_de("druk.poz.koszt.", "mit Kosten"), draft.with_cost_lines),
        form.check("ch_zb", "zbiorcza", is_summary).visible_when(is_summary),
        form.check("ch_all", "szczegóły", draft.details).visible_when(is_summary),
    };
}

}  // namespace vuk::orders::closing
