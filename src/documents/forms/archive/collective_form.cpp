/*
 * Gathers documents from the archive into one collective invoice, lets the user settle their
 * amounts, and prints and registers the result. The member invoice_ holds the list, the header and
 * the totals. The pages bind to its header or read it through lambdas, and the actions change it
 * and then show the outcome. show_rows reloads the grid and calls show_current, which copies the
 * current row into row_; the detail page edits that copy, and correct() hands it back to invoice_.
 * Once the invoice is registered, the predicate from unregistered() locks the header, the rows and
 * the list, while printing stays open.
 */
#include "documents/forms/archive/collective_form.h"

#include "documents/forms/archive/settlement_panel.h"
#include "documents/rules/archive/archive_list.h"
#include "documents/rules/document_writer.h"
#include "lib/letterhead.h"
#include "platform/base/text.h"
#include "screens/registers.h"

namespace vuk::documents {

// The one confirmation decides the title here and is also handed to invoice_, so caption and
// content follow the same document. The pages are built once and keep references into invoice_ and
// row_; later changes reach them through those references, not through a new layout. show_logo and
// show_rows come last, since they fill widgets that the layout has set up.
CollectiveInvoiceForm::CollectiveInvoiceForm(Context& ctx, const Faktury& confirmation, ui::Action documents_changed)
    : Screen(ctx, "zbior_fak",
             is_warranty_confirmation(confirmation)
                 ? "Wystawianie faktury zbiorczej dla zleceń gwarancyjnych zakończonych potwierdzeniem wewnętrznym"
                 : "Wystawianie faktury zbiorczej dla zleceń płatnych zakończonych potwierdzeniem wewnętrznym"),
      invoice_(ctx, confirmation),
      documents_changed_(std::move(documents_changed)) {
    set_up_list();
    without_close_box();
    layout(Column{
        list_,
        ui::grow(Row{ui::grow(pages("pg_zbior", {{"pg_pozycja", "Bieżący dokument", row_details()},
                                                 {"pg_nabywca", "Nabywca, daty i waluta", buyer_and_dates()},
                                                 {"pg_wydruk", "Rodzaj dokumentu", printout()},
                                                 {"pg_uwagi", "Uwagi i wydruk", notes()}})),
                     totals()},
                 0),
        Row{"Przyczyna korekty",
            field("pole_pds", invoice_.header, &Faktury::info).editable_when(unregistered()).visible_when([this] {
                return invoice_.is_correcting();
            })},
        buttons(),
    });
    set_size(1340, 620);
    show_logo();
    show_rows();
}

// Returns a test, not an answer: the lambda asks invoice_ again at each evaluation, so the same
// predicate that enables a field while the invoice is prepared disables it after register_invoice.
// It captures this, so it must not outlive the form.
ui::Predicate CollectiveInvoiceForm::unregistered() const {
    return [this] { return !invoice_.registered(); };
}

// Called from outside the form, so it refreshes the whole screen itself. Unlike take_off it does
// not run documents_changed_, so a caller that displays the document has to update its own view.
void CollectiveInvoiceForm::toggle(const Faktury& document) {
    invoice_.toggle(document);
    show_rows();
    refresh();
}

// The list is released before the callback runs, so that whatever the callback reads already
// reflects the release. The other order would report a state that is about to change.
void CollectiveInvoiceForm::closed() {
    invoice_.release_list();
    documents_changed_();
}

// ---- The screen

void CollectiveInvoiceForm::set_up_list() {
    // Works out the order's amounts from the row at each call and keeps nothing, so the three
    // columns that use it compute them separately for the same row. The column lambdas hold a copy
    // of it, as this local is gone when the grid draws.
    const auto ordered = [this](const Faktury& row) { return amounts_by_order(ctx, row); };
    list_.column("Data", &Faktury::data);
    list_.column("Dokument", short_number);
    list_.column("Pojazd", &Faktury::pozycja);
    list_.column("Klient", &Faktury::nabywca);
    list_.column("Usługi", [=](const Faktury& row) { return ordered(row).labour; });
    list_.column("Usługi obc.", &Faktury::wart_r_obc);
    list_.column("Materiały", [=](const Faktury& row) { return ordered(row).materials; });
    list_.column("Wart.netto", [=](const Faktury& row) { return ordered(row).sum(); });
    list_.column("Wniosek", &Faktury::wns_nr);
    list_.column("Data wns", &Faktury::wns_data);
    // The captions repeat from here on. Usługi and Materiały further up are worked out by
    // amounts_by_order, while these columns show the wart_gw_ fields stored in the row itself.
    list_.column("Usługi", &Faktury::wart_gw_r);
    list_.column("Usługi obc.", &Faktury::wart_gw_o);
    list_.column("Materiały", &Faktury::wart_gw_m);
    list_.column("Inne koszty", &Faktury::wart_gw_a);
    // Adds up the same zloty_fields that the boxes of row_details edit and that lab_suma adds up
    // there, so grid and detail page agree once a correction is saved.
    list_.column("RAZEM", [](const Faktury& row) { return amounts_in(row, zloty_fields).sum(); }).bold();
    list_.column("Zlecenie", &Faktury::zlecenie);
    list_.column("Nr VIN", &Faktury::nr_nadwoz).width(20);
    list_.column("Opis na fakturze", &Faktury::info).width(50).whole();
    list_.column("Rekord", &Faktury::rekord);
    list_.empty_text("Wybierz dokumenty w archiwum faktur przyciskiem \"dodaj do listy\"");
    // Both events load the row afresh. A click on the row that is already current therefore also
    // drops amounts typed into row_ but not yet saved.
    list_.on_current([this] { show_current(); });
    list_.on_click([this] { show_current(); });
}

// Built once and bound to row_ and by_order_ by reference, which is why show_current assigns to
// these members. What is typed here stays in row_ until correct() passes it to invoice_.
ui::Item CollectiveInvoiceForm::row_details() {
    const auto foreign = [this] { return invoice_.in_currency(); };
    const auto claimed = [this] { return is_warranty_confirmation(row_); };
    const auto has_row = [this] { return row_.recno != 0; };
    std::vector<Fields::Line> amounts{
        {Item(), label("lab_wg", "wg zlecenia"), label("lab_do", "do rozliczenia"),
         label("lab_wal", [this] { return invoice_.header.waluta; }).visible_when(foreign)}};
    // settled_amounts, settled_amount_names, zloty_fields and currency_fields run in parallel:
    // index i must mean the same amount in all four, so a new amount goes into each at the same
    // place. The ending gives the field names, with p_ for the order, pr_ for zloty and pw_ for
    // currency. correct() focuses pr_u by name, so changing that ending breaks the focus.
    for (size_t i = 0; i < settled_amounts.size(); ++i) {
        const auto [caption, ending] = settled_amount_names[i];
        // The order has no figure for other, so its line gets an empty item there, which keeps the
        // zloty and currency boxes in their columns.
        const bool ordered = settled_amounts[i] != &SettledAmounts::other;
        amounts.push_back({
            caption,
            ordered ? Item(field(QString("p_") + ending, by_order_.*settled_amounts[i]).read_only()) : Item(),
            field(QString("pr_") + ending, row_.*zloty_fields[i]).in_edit().on_edit([=, this] {
                // Typing in one box recomputes its twin, so the two amounts of a line stay in
                // step. With a kurs of 4.30 zł, 430 typed here puts 100 into the currency box.
                // While kurs is 0 there is nothing to convert by, and the twin keeps its value.
                if (invoice_.header.kurs > 0) row_.*currency_fields[i] = invoice_.to_currency(row_.*zloty_fields[i]);
            }),
            field(QString("pw_") + ending, row_.*currency_fields[i]).in_edit().visible_when(foreign).on_edit([=, this] {
                if (invoice_.header.kurs > 0) row_.*zloty_fields[i] = invoice_.to_zloty(row_.*currency_fields[i]);
            }),
        });
    }
    // Reads row_ at each call, so the sums follow typing that is not saved yet. The trailing blank
    // separates the number from the unit that the labels append.
    const auto sum = [this](const AmountFields& fields) { return money(amounts_in(row_, fields).sum()) + " "; };
    return Column{
        Row{"Nr.wniosku", field("pole_wns", row_, &Faktury::wns_nr).in_edit().editable_when(claimed), "z dnia",
            field("pole_wns_data", row_.wns_data).in_edit().editable_when(claimed), "Opis",
            field("pole_opis", row_, &Faktury::info).in_edit().editable_when(claimed)},
        Row{Fields(amounts), Stretch{}},
        Row{button(
                "bt_kor", [this] { return editing() ? "zapisz" : "koryguj"; }, [this] { correct(); })
                .enabled_when(has_row)
                .enabled_when(unregistered()),
            button("bt_del", "&Usuń z listy", [this] { take_off(); })
                .enabled_when(has_row)
                .enabled_when(unregistered()),
            "Razem", label("lab_suma", [=] { return sum(zloty_fields) + "zł"; }).bold(),
            label("lab_suma_w", [=, this] { return sum(currency_fields) + invoice_.header.waluta; })
                .bold()
                .visible_when(foreign)},
    };
}

// The upper lines show the settled amounts in zloty, whatever the invoice's currency. Net, VAT and
// gross below are in the invoice's own currency, so their unit is chosen when drawn. The group's
// caption is put together once, when the form is built.
ui::Item CollectiveInvoiceForm::totals() {
    std::vector<Fields::Line> lines;
    for (size_t i = 0; i < settled_amounts.size(); ++i) {
        const auto [caption, ending] = settled_amount_names[i];
        lines.push_back({caption, field(QString("ps_") + ending, [=, this] {
                                      return invoice_.zloty().*settled_amounts[i];
                                  }).unit("zł")});
    }
    // Takes a pointer to a method of CollectiveInvoice, so that one lambda serves net, vat and
    // gross. The inner lambda copies that pointer, because it is called long after this parameter
    // is gone; capturing it by reference would dangle.
    const auto total = [this](const QString& name, Decimal (CollectiveInvoice::*amount)() const) -> ui::Field& {
        return field(name, [=, this] { return (invoice_.*amount)(); }).description(name + "_wal", [this] {
            return invoice_.in_currency() ? invoice_.header.waluta : "zł";
        });
    };
    // The code doubles as the percentage, padded to two digits: 8 reads "08 %" and 23 reads "23
    // %". NotSubject has no percentage and gets a text of its own.
    const auto rate = [this] {
        return invoice_.vat_code() == VatCode::NotSubject ? "vat np" : strzero(invoice_.vat_code(), 2) + " %";
    };
    lines.push_back({"netto", total("pole_netto", &CollectiveInvoice::net)});
    lines.push_back({label("lab_vat", rate), total("pole_vat", &CollectiveInvoice::vat)});
    lines.push_back({"brutto", total("pole_brutto", &CollectiveInvoice::gross).bold()});
    lines.push_back(
        {"w złotych",
         field("pole_brutto_zl", [this] { return invoice_.gross_in_zloty(); }).unit("zł").visible_when([this] {
             return invoice_.in_currency();
         })});
    return ui::grow(Group{"Faktura zbiorcza '" + invoice_.list().kind() + "'", Fields(lines)}, 0);
}

ui::Item CollectiveInvoiceForm::buyer_and_dates() {
    Faktury& header = invoice_.header;
    // Wraps a change that can alter the amounts of the rows, so that grid and row_ are read again
    // after it. The change is captured by value, as the wrapper is kept by the field. Since
    // show_rows returns to Browse mode, a correction begun on the detail page is dropped by such a
    // change.
    const auto then_show = [this](ui::Action change) {
        return [=, this] {
            change();
            show_rows();
        };
    };
    // Editing the currency code looks the rate up, while typing a kurs just recounts with it. A
    // rate typed by hand holds until the code is edited or the invoice date field is left, since
    // both look the rate up again.
    const Row currency{
        field("pole_wal", header, &Faktury::waluta).upper().on_edit(then_show([this] {
            invoice_.look_up_exchange_rate();
        })),
        "Kurs",
        field("pole_kurs", header.kurs).width(10, 6).on_edit(then_show([this] { invoice_.recount(); })),
        label("lab_kurs", [this] { return "zł / " + invoice_.header.waluta; }),
        check(
            "ch_prio", "priorytet waluty", [this] { return invoice_.currency_first(); },
            [this](bool first) { invoice_.set_currency_first(first); })
            .on_change([this] { show_rows(); }),
    };
    const Column page{
        Row{"&Nabywca",
            field("pole_odb", header, &Faktury::nabywca).read_only().picker("bt_odb", [this] { pick_buyer(); }),
            check(
                "ch_unia", "unia", [this] { return is_yes(invoice_.header.unia); },
                [this](bool on) { invoice_.set_reverse_charge(on); })
                .enabled_when([this] { return invoice_.may_reverse_charge(); }),
            "Kod dealera", field("pole_dealer", header.num_zam).width(10).upper().enabled_when([this] {
                return invoice_.list().is_for_warranty();
            })},
        memo("pole_nabywca", [this] { return invoice_.buyer_text(); }).lines(3, true),
        Row{"Dat.fakt.",
            // Every exit takes the rate of the date and the exchange rate of the day before it, changed or not.
            field("pole_data", header.data, [this](Date date) { invoice_.set_date(date); }).on_leave(then_show([this] {
                invoice_.take_rate_of(invoice_.header.data);
                invoice_.look_up_exchange_rate();
            })),
            "Dat.sprz.",
            field("pole_datas", header.datas).on_leave([this] { invoice_.take_rate_of(invoice_.header.datas); }),
            "Term.", field("pole_termin", header.termin)},
        Row{check("ch_wal", "użyj waluty", uses_currency_).on_change(then_show([this] {
                // uses_currency_ is the state of the check box and opens the row with the currency
                // and its rate. The invoice learns of it through use_currency, and the rest of the
                // form asks invoice_.in_currency() instead of this flag.
                invoice_.use_currency(uses_currency_);
            })),
            box(currency).visible_when([this] { return uses_currency_; })},
    };
    // The condition stands on the whole box, so the single fields of this page need no lock of
    // their own after registration.
    return box(page).enabled_when(unregistered());
}

ui::Item CollectiveInvoiceForm::printout() {
    Faktury& header = invoice_.header;
    // These four lines are the wording of the one-line invoice, so they are enabled for that kind
    // of printout alone. The lambda may capture by reference, as it is used just within this
    // method.
    const auto text = [&](const QString& name, QString Faktury::*line) -> ui::Field& {
        return field(name, header, line).editable_when(unregistered()).enabled_when([this] {
            return invoice_.form == CollectiveForm::OneLineWithAttachment;
        });
    };
    // registered() is tested before it is dereferenced: until registration there is no document,
    // and the number stays blank. register_invoice turns to this page so that the new number is
    // seen.
    const auto number = [this] { return invoice_.registered() ? document_number(*invoice_.registered(), 5) : ""; };
    // Choosing another kind of printout clears num_dcap, so a specification number typed for one
    // kind is not carried into another. It has to be typed after the kind is chosen.
    return Column{
        Row{radios("opc_typ", invoice_.form)
                .options({{CollectiveForm::Invoice, "wydruk jako faktura VAT numer"},
                          {CollectiveForm::ItemisedList, "wydruk jako specyfikacja o numerze"},
                          {CollectiveForm::OneLineWithAttachment,
                           "wydruk jako faktura jednopozycyjna (z załącznikiem) o treści"}})
                .vertical()
                .enabled_when(unregistered())
                .on_change([this] { invoice_.header.num_dcap.clear(); }),
            Fields{{"Numer", field("pole_numer", number).width(13), "Dopisek",
                    field("pole_dopisek", header, &Faktury::opis).upper().editable_when(unregistered())},
                   {"Specyfikacja", field("pole_spec", header, &Faktury::num_dcap).editable_when(unregistered())}}},
        text("pole_tr1", &Faktury::opis_1),
        text("pole_tr2", &Faktury::opis_2),
        text("pole_tr3", &Faktury::opis_3),
        text("pole_tr4", &Faktury::opis_4),
    };
}

ui::Item CollectiveInvoiceForm::notes() {
    // A note line, as the reason of a correction, takes the 120 characters that its column holds.
    const auto line = [this](const QString& name, QString Faktury::*text) -> ui::Field& {
        return field(name, invoice_.header, text).editable_when(unregistered());
    };
    std::vector<ui::Option> letterheads;
    // Gives nine choices, 0 to 8, whose caption is the very number stored in invoice_.letterhead
    // and used by show_logo to find the picture.
    for (int number = 0; number <= 8; ++number) letterheads.emplace_back(number, str(number));
    logo_.preferred_size(200, 64);
    logo_.empty_text("brak logo");
    // The number of copies carries no condition, so it can still be set for a registered invoice,
    // which can be printed again. The note lines and the letterhead are fixed by then.
    return Column{
        Fields{
            {"Uwagi - nagłówek", line("pole_uw1", &Faktury::uwagi_1)},
            {"Uwagi - stopka", line("pole_uw2", &Faktury::uwagi_2)},
            {Item(), line("pole_uw3", &Faktury::uwagi_3)},
            {"Konto bankowe", line("pole_konto", &Faktury::konto_bn)},
        },
        Row{"Ilość egz.", field("pole_ile", invoice_.copies).width(2), "Użyj logo nr: ",
            choice("pole_logo", invoice_.letterhead)
                .options(letterheads)
                .enabled_when(unregistered())
                .on_change([this] { show_logo(); }),
            ui::grow(logo_, 0)},
    };
}

ui::Item CollectiveInvoiceForm::buttons() {
    // An empty list can be neither printed nor registered. Printing does not wait for
    // registration: before it the button offers a proforma, after it the invoice. Registering is
    // tied to Browse mode as well, so a correction begun in row_ has to be saved or dropped first.
    const auto has_rows = [this] { return !invoice_.rows().empty(); };
    return Buttons{
        button("bt_kasuj", "Zakończ i usuń przygotowaną listę", [this] { discard(); }).enabled_when(unregistered()),
        Stretch{},
        button(
            "bt_druk", [this] { return invoice_.registered() ? "&Wydrukuj fakturę" : "&Wydrukuj proformę"; },
            [this] { print_document(ctx, invoice_.print()); })
            .enabled_when(has_rows),
        button("bt_rej", "&Rejestruj fakturę zbiorczą", [this] { register_invoice(); })
            .primary()
            .in_browse()
            .enabled_when(has_rows)
            .enabled_when(unregistered()),
        cancel_button([this] { return invoice_.registered() ? "Koniec" : "Rezygnacja (bez kasowania listy)"; }),
    };
}

// ---- Actions

void CollectiveInvoiceForm::show_rows() {
    // The first row is selected if the grid has no current one, for instance after that row was
    // taken off. show_current is called in either case: when the same row stays current, its
    // amounts may still have changed, and row_ would keep the old ones.
    list_.set_rows(invoice_.rows());
    if (!list_.has_current()) list_.select_first();
    show_current();
}

// With an empty list row_ becomes a blank Faktury whose recno is 0, which is what disables the
// correct and take-off buttons. Setting Browse here ends a correction under way, whose typing was
// just overwritten.
void CollectiveInvoiceForm::show_current() {
    row_ = list_.current().value_or(Faktury());
    by_order_ = amounts_by_order(ctx, row_);
    set_mode(ui::Mode::Browse);
}

void CollectiveInvoiceForm::show_logo() {
    // The folder depends on the chosen letterhead, so this runs again at each change of it.
    // logo1.jpg is tried when logo0.jpg does not load.
    const Path folder = ctx.path(document_header(ctx, invoice_.letterhead).std_d_pth);
    if (!logo_.load(folder / "logo0.jpg")) logo_.load(folder / "logo1.jpg");
}

// One button serves two steps: the first press opens the boxes, the second saves them. The mode is
// set before the focus, since the boxes take input in edit mode. The claim number comes first for
// a warranty confirmation, the one kind for which it is editable.
void CollectiveInvoiceForm::correct() {
    if (!editing()) {
        set_mode(ui::Mode::Correct);
        return focus(is_warranty_confirmation(row_) ? "pole_wns" : "pr_u");
    }
    // Saving comes before show_rows, which overwrites row_ with the stored row. If correct throws,
    // nothing after it runs: the form stays in edit mode and what was typed is kept.
    invoice_.correct(row_);
    show_rows();
    documents_changed_();
}

void CollectiveInvoiceForm::pick_buyer() {
    // Closing the register without a choice returns nothing, and the buyer stays as it was.
    if (const auto client = screens::get_kli(ctx)) invoice_.set_buyer(client->kod);
}

void CollectiveInvoiceForm::take_off() {
    // row_ must be used before show_rows, which makes it a copy of another row.
    invoice_.take_off(row_);
    show_rows();
    documents_changed_();
}

void CollectiveInvoiceForm::discard() {
    // The answer offered is No, as the list is lost with a yes. The invoice is discarded before
    // the form closes.
    if (!ui::ask("Rzeczywiście przestała Ci się podobać ta faktura?!", "Mam to skasować?!", ui::Default::No)) return;
    invoice_.discard();
    close();
}

void CollectiveInvoiceForm::register_invoice() {
    // The check comes before the question, so the user is not asked about an invoice that cannot
    // be registered. It returns nothing that is looked at here, so it stops the registration by
    // throwing.
    invoice_.require_complete();
    if (!ui::ask("Czy rzeczywiście możemy już to zarejestrować?", "Wszystko sprawdziłeś?")) return;
    invoice_.register_invoice();
    show_page("pg_wydruk");
    documents_changed_();
}

}  // namespace vuk::documents
