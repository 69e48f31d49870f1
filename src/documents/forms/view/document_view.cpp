// "Zawartość dokumentu": shows a registered document, prints it again, corrects it and cancels it.
#include "documents/forms/view/initial_percentages.h"
#include "documents/forms/view/line_columns.h"
#include "documents/forms/view/line_panel.h"
#include "documents/forms/view/notes_panel.h"
#include "documents/rules/claim_print.h"
#include "documents/rules/document_writer.h"
#include "documents/rules/stored_document.h"
#include "documents/rules/view/lines_export.h"
#include "documents/rules/view/order_time.h"
#include "documents/rules/view/view_texts.h"
#include "exchange/rules/warranty_mail.h"
#include "lib/parties.h"
#include "lib/station_block.h"
#include "platform/base/text.h"
#include "screens/documents.h"

namespace vuk::documents {

namespace {

/// A grid below the lines that asks for no more than its rows that are always in view, so that a tall header leaves the
/// room to the lines; it still grows into room to spare.
template <class Row>
class CompactGrid : public ui::Grid<Row> {
public:
    using ui::Grid<Row>::Grid;
    // The width stays the grid's usual one and just the height drops to the minimum. `this->` is
    // required because the base depends on Row, and an unqualified name would not be looked up
    // there.
    QSize sizeHint() const override { return {ui::Grid<Row>::sizeHint().width(), this->minimumSizeHint().height()}; }
};

// The form keeps no document data of its own: heading, lines and totals come from shown_. begin()
// puts a prepared correction or cancellation into shown_, register_correction() registers it, and
// both then call show_document() to draw the screen again. Labels that must follow this change are
// given as functions, and the others as plain text.
class DocumentViewForm : public Screen {
public:
    /// A surname, a blank and a first name, each of 30 letters.
    static constexpr int mechanic_name_width = 61;

    // The title is a function because the Screen base is built before texts_ exists; it must not
    // be called until the members are ready. The callbacks given to the line panel are under the
    // same rule, as they use grids that are built after it.
    DocumentViewForm(Context& ctx, const Faktury& document, bool may_correct)
        : Screen(ctx, "fakt_pok", [this] { return texts_.title; }),
          shown_(ctx, document, may_correct),
          texts_(ctx, shown_.document(), shown_.order()),
          time_(ctx, shown_.document()),
          line_panel_(
              ctx, shown_, [this] { show_lines(); }, [this] { pick_line_category(); }),
          notes_(ctx, shown_),
          without_vehicle_(ctx.glob_igla != 0) {
        // Columns and handlers of the grids are set before the layout, except for the columns of
        // lines_. Those depend on the status of the document, so show_document() sets them at the
        // end of the constructor and again after each change of state.
        set_up_grids();
        layout(Column{
            Row{ui::grow(document_group(), 3), ui::grow(parties_group(), 6), ui::grow(order_group(), 3)},
            ui::grow(lines_, 3),
            correction_bar(),
            lower_part(),
            buttons(),
        });
        set_size(1320, 700);
        show_document();
    }

    /// The keyboard starts on the lines, which the arrows browse, not on a mark in the header that a stray key
    /// would change.
    void opened() override { focus("Grid1"); }

private:
    // Number, dates, payment and currency are shown from this heading. The parties, the category,
    // the verification mark and the source of a correction are read from shown_.document()
    // instead.
    const Faktury& heading() const { return shown_.heading(); }

    // ---- The screen

    void set_up_grids() {
        lines_.identify_by(&OrderLine::rekord);
        lines_.on_current([this] { show_current_line(); });
        lines_.on_click([this] { show_current_line(); });
        lines_.on_right_click([this](const OrderLine&) { line_panel_.begin_repair(); });
        lines_.on_key(Qt::CTRL | Qt::Key_O, [this](const OrderLine& line) { split(line); });

        rates_.column("Stawka", [](const VatRow& row) { return vat_caption(row.code); });
        rates_.column("Usługi", &VatRow::labour).blank_zero();
        rates_.column("Części", &VatRow::parts).blank_zero();
        rates_.column("VAT", &VatRow::vat).blank_zero();
        rates_.column("Brutto", &VatRow::gross).blank_zero();
        rates_.setMinimumWidth(440);

        // The amount stands before the name, which may be long enough to need scrolling to.
        mechanics_.column("Kod", &MechanicTotal::mechanic);
        mechanics_.column("zł", &MechanicTotal::amount);
        mechanics_.column("Mechanik", [this](const MechanicTotal& row) { return mechanic_name(ctx, row.mechanic); })
            .width(mechanic_name_width);
    }

    // Accepts either a fixed text or a function. Use a function for anything that begin() or
    // register_correction() may change, since a fixed text is worked out once, while the layout is
    // built.
    ui::Label& value(const QString& name, ui::Text text) {
        return label(name, std::move(text)).colour(ui::colours::text);
    }

    Item document_group() {
        return Group{Fields{
            {"Rodzaj dokumentu", value("lab_rodzaj", [this] { return texts_.kind; }).bold()},
            {"Numer dokumentu", value("lab_numer", [this] { return document_number(heading()); }).bold(),
             "Dok.ID:", value("pole_ne", [this] { return heading().num_ewid; })},
            {"Data dokumentu:", value("lab_data", [this] { return heading().data; }),
             "Data sprzedaży:", value("lab_datas", [this] { return heading().datas; })},
            {"Forma płatności", value("lab_forma", [this] { return texts_.payment + " (" + heading().platnosc + ")"; }),
             "Termin płatności", value("lab_termin", [this] { return heading().termin; })},
            {"Konto", value("lab_konto", [this] { return texts_.account; }).wrapped()},
        }};
    }

    Item parties_group() {
        // Code 120 with the text "Klient" gives "[120]  Klient".
        const auto party = [this](const QString& name, int code, const QString& text) -> ui::Label& {
            return value(name, "[" + str(code) + "]  " + text).wrapped();
        };
        // The buyer's text holds name, address and tax number on separate lines.
        // QStringList::value() returns an empty string for a line that is not there, so a buyer
        // with a name alone leaves the two labels below it blank instead of failing.
        const QStringList buyer = texts_.buyer.split(u'\n');
        const Faktury& document = shown_.document();
        return Group{Fields{
            {"Nabywca:", party("lab_nabywca", document.nabywca, buyer.value(0)).bold()},
            {Item(), value("lab_adres", buyer.value(1)).wrapped()},
            {Item(), value("lab_nip", buyer.value(2)).wrapped()},
            {"Płatnik netto", party("lab_platnik", net_payer(document), texts_.net_payer)},
            {"Płatnik VAT", party("lab_platnik2", vat_payer(document), texts_.vat_payer)},
        }};
    }

    Item order_group() {
        // A recno of 0 means there is no order, and the mileage is then left blank instead of
        // showing 0. The verification box further down has no flag of its own: it is ticked while
        // time_chk of the document is filled, and a click goes through verify().
        const Zlecenia& order = shown_.order();
        return Group{
            Row{"Pojazd",
                value("lab_pojazd", join_filled({texts_.registration, texts_.vehicle}, "  ")).bold().wrapped()},
            Row{"Licznik", value("lab_licznik", order.recno != 0 ? money(order.licznik, 0) : QString()), "Zlecenie",
                value("lab_typ", order.typ_zlec), "Serwis",
                value("lab_serwis", str(heading().serwis)).visible_when([this] { return heading().serwis != 0; }),
                "Kat.zlec.", value("lab_kod_sp", str(heading().kod_sp))},
            label("lab_otwieral", texts_.advisers).wrapped(),
            Row{"Kategoria",
                field("pole_kontr", [this] { return shown_.document().kontr_kat; })
                    .width(7)
                    .shown_width(screens::contract_code_width)
                    .picker("bt_kn", [this] { pick_document_category(); }),
                check(
                    "ch_ch", "sprawdz.", [this] { return !shown_.document().time_chk.empty(); },
                    [this](bool ticked) { verify(ticked); })
                    .enabled_when([this] { return ctx.user.has(Right::CashDesk); })},
        };
    }

    Item correction_bar() {
        const Row bar{
            "podstawa &korekty",
            field("pole_pds", shown_.options.reason).like(&Faktury::info).editable_when([this] {
                // The reason can be typed only while the correction is being prepared; once it is
                // registered the bar may still be shown, but the text is fixed.
                return shown_.is_preparing();
            }),
            check("ch_tkor", "tylko pozycje skorygowane", shown_.options.corrected_only).on_change([this] {
                // The tick is also written to the shared context, in the same glob_igla that the
                // constructor reads for without_vehicle_.
                ctx.glob_igla = shown_.options.corrected_only;
            }),
            "pozycji:",
            value("lab_ile", [this] { return shown_.corrected_lines(); }).bold().width(3),
        };
        return box(bar).visible_when([this] { return shown_.shows_correction(); });
    }

    /// The pages with the print options under them, and the totals.
    Item lower_part() { return Row{ui::grow(Column{ui::grow(detail_pages()), print_options()}), totals_group()}; }

    Item detail_pages() {
        // The hours and the text of the work time are taken once, while the layout is built. That
        // is enough because time_ is constant for the life of the form.
        const Column work_time{
            Row{"Czas pracy", value("lab_czas", time_.hours().text(1) + " rbg").bold(), Stretch{},
                button("bt_czas", "Drukuj czasy", [this] { time_.print(); }).enabled_when([this] {
                    return !time_.empty();
                })},
            memo("pole_czas", [text = time_.text()] { return text; }).lines(3),
        };
        // begin() opens the first page by its name, so "pg_pozycja" has to stay the same in both
        // places.
        return pages("pg_dok", {
                                   {"pg_pozycja", "Bieżąca czynność", ui::grow(line_panel_)},
                                   {"pg_uwagi", "Uwagi i zalecenia", ui::grow(notes_)},
                                   {"pg_mechanicy", "Mechanicy i czas pracy",
                                    Row{Column{"Ogółem zlecenie", mechanics_}, work_time}},
                               });
    }

    Item totals_group() {
        // Takes the sum as a pointer to a member function and calls it on the current totals
        // whenever the text is needed, so the figures follow a correction. The name and the
        // pointer are captured by copy, as the function outlives this call.
        const auto amount = [this](const QString& name, Decimal (VatTotals::*sum)() const) -> ui::Label& {
            return value(name, [=, this] { return money((shown_.totals().*sum)()) + " zł"; });
        };
        const auto in_currency = [this] { return has_currency_value(heading()); };
        // A rate of 1 says nothing about conversion, so the rate and its table are hidden then,
        // though the amount in the currency stays. With a kurs of 4.25 both are shown.
        const auto has_rate = [=, this] { return in_currency() && heading().kurs != 1; };
        return ui::grow(
            Group{
                // Only the warranty and the free internal confirmations cover them; any other kind shows its rates.
                box(rates_).visible_when([this] {
                    const QString& kind = heading().rodzaj;
                    return kind != DocumentKind::Warranty && kind != DocumentKind::InternalFree;
                }),
                Row{"usługi", amount("n_u", &VatTotals::labour), "części i materiały",
                    amount("n_c", &VatTotals::parts)},
                Row{"Razem:", amount("pole_brutto", &VatTotals::gross).font(18, true),
                    value("lab_wal", [this] { return money(shown_.currency_gross()) + " " + heading().waluta; })
                        .bold()
                        .visible_when(in_currency)},
                box(Row{"kurs", label("lab_kurs", [this] { return heading().kurs.text(5) + " zł"; }),
                        label("lab_tabela", [this] { return heading().tabelav + " " + heading().tab_datav.text(); })})
                    .visible_when(has_rate),
            },
            0);
    }

    Item print_options() {
        // The box starts from glob_igla and writes back to it, so the choice can carry over to the
        // next document opened in the same context. The cost lines, the details and the collective
        // form start afresh each time.
        return Row{
            check("ch_poj", "pomiń pojazd", without_vehicle_).on_change([this] { ctx.glob_igla = without_vehicle_; }),
            check("ch_kop", "drukuj pozycje kosztowe", with_cost_lines_),
            check("ch_szt", "unikaj rbg, użyj 1 szt", shown_.options.labour_as_pieces),
            check("ch_all", "szczegóły", details_).visible_when([this] { return is_yes(heading().zbiorcza); }),
            radios("opc_typz", collective_form_)
                .options({{CollectiveForm::Invoice, "F-ra"},
                          {CollectiveForm::ItemisedList, "Specyf."},
                          {CollectiveForm::OneLineWithAttachment, "F-ra + specyf."}})
                .visible_when([this] { return !shown_.shows_correction() && !shown_.is_correctable(); }),
        };
    }

    // Preparation is tested first and wins over shows_correction(). After registration a
    // correction is named as such, and any other document is printed as a duplicate.
    QString print_caption() const {
        if (shown_.is_preparing()) return "Wydrukuj proformę korekty";
        return shown_.shows_correction() ? "Wydrukuj korektę" : "Wydrukuj duplikat";
    }

    QString registration_state() const {
        if (shown_.is_preparing()) return "przed rejestracją";
        return shown_.is_correctable() ? "" : "po rejestracji";
    }

    Item buttons() {
        // Each of the two buttons gets a function that compares its own status with blocked_, so
        // the one that was refused turns yellow and the other keeps its colour. An empty blocked_
        // matches neither.
        const auto yellow_when_blocked = [this](const QString& status) {
            return [=, this] { return blocked_ == status ? QColor(Qt::yellow) : ui::colours::usual; };
        };
        return Buttons{
            button("bt_kor", "Korekta &f-ry", [this] { begin(DocumentStatus::Correction); })
                .enabled_when([this] { return shown_.can_begin_correction(); })
                .background(yellow_when_blocked(DocumentStatus::Correction)),
            button("bt_storno", "&Storno faktury", [this] { begin(DocumentStatus::Cancellation); })
                .enabled_when([this] { return shown_.can_begin_storno(); })
                .background(yellow_when_blocked(DocumentStatus::Cancellation)),
            button("bt_rej", "&Rejestracja", [this] { register_correction(); }).primary().enabled_when([this] {
                return shown_.is_preparing();
            }),
            label("lab_rej", [this] { return registration_state(); }).bold().colour([this] {
                return shown_.is_preparing() ? ui::colours::red : ui::colours::label;
            }),
            Stretch{},
            button("bt_xls", "xls", [this] { export_to_spreadsheet(); }).small(),
            button(
                "bt_druk", [this] { return print_caption(); }, [this] { print(false); })
                .primary()
                .enabled_when([this] { return !shown_.is_preparing(); })
                .tooltip("Prawy klawisz drukuje oryginał")
                .on_right_click([this] { print_original(); }),
            cancel_button(),
        };
    }

    // The columns depend on the status, which begin() can change, so they are set before the rows
    // are filled in. Call this after a change of document; show_lines() is enough when just the
    // lines have changed.
    void show_document() {
        set_line_columns(lines_, heading().status);
        notes_.read_texts();
        show_lines();
    }

    void show_lines() {
        lines_.set_rows(shown_.lines());
        // Mechanics and rates are worked out again from the same shown_ as the lines, so the three
        // grids stay in step after a change made in the line panel.
        mechanics_.set_rows(mechanic_totals(shown_.lines()));
        // The seven rows in their fixed order; a rate of no bucket of its own that a line carries follows them. The
        // buckets of 24 % and 9 % count in the gross without a row.
        const std::vector<int> order{ctx.glob_vat_a == 19 ? 19 : 22, 7, 0, VatCode::Exempt, VatCode::NotSubject, 23, 8};
        // The place is the index in the fixed order, and a code that is not listed gets the index
        // past the end. Rate 7 has place 1 and rate 23 place 5, while an unlisted 5 gets 7 and so
        // comes last. The sort is stable, so several unlisted rates keep the order in which rows()
        // gave them.
        const auto place = [&](const VatRow& row) { return std::ranges::find(order, row.code) - order.begin(); };
        auto rates = shown_.totals().rows(order);
        std::erase_if(rates, [](const VatRow& row) { return row.code == 24 || row.code == 9; });
        std::ranges::stable_sort(rates, {}, place);
        rates_.set_rows(rates);
        // Every rate row stands in view, the lines grid above giving up the room.
        rates_.min_rows(static_cast<int>(rates.size()));
        rates_.select_none();
        show_current_line();
    }

    // Without a current line the panel is given a default OrderLine, so that it does not keep
    // showing the previous one.
    void show_current_line() { line_panel_.show_line(lines_.current().value_or(OrderLine())); }

    // ---- Correcting

    void begin(const QString& status) {
        // The right is checked before anything on the form changes.
        require_right_to_correct(ctx);
        const Faktury& source = shown_.document();
        // Set again at each attempt, so the yellow mark of an earlier refusal goes away once the
        // station is no longer blocked. While it is blocked the document stays as it was.
        blocked_ = is_station_blocked(ctx, source.serwis) ? status : QString();
        if (!blocked_.isEmpty()) return;
        // Only a correction asks for starting percentages. Cancelling that question does not
        // cancel the correction: fak_korp() then returns default percentages and the preparation
        // goes on.
        shown_.begin(status == DocumentStatus::Cancellation ? begin_storno(ctx, source)
                                                            : begin_correction(ctx, source, fak_korp(ctx)));
        show_document();
        show_page("pg_pozycja");
        focus("pole_pds");
    }

    void register_correction() {
        // Checked before the question below, so that the user is not asked about the order for a
        // correction that cannot be registered.
        shown_.require_registrable();
        if (shown_.is_storno()) {
            const auto answer = ui::ask_which(
                "A może chciałbyś, żeby zlecenie, którego dotyczy stornowana faktura zostało otwarte a części do niego "
                "przypisane pojawiły się ze statusem 'gotowe do sprzedaży'?",
                "WYSTAWIASZ STORNO SPORZĄDZONEGO WCZEŚNIEJ DOKUMENTU", {"Tak", "Nie", "Anuluj"});
            // The answer is the index of the button: 0 for "Tak", 1 for "Nie", 2 for "Anuluj".
            // Closing the question counts as "Anuluj", and the correction stays in preparation.
            // "Nie" still registers, with reopen_order false.
            if (!answer || answer == 2) return;
            shown_.options.reopen_order = answer == 0;
        }
        shown_.register_correction();
        show_document();
        // The print button is disabled during preparation, so the focus can move to it only after
        // registration.
        focus("bt_druk");
    }

    void split(const OrderLine& line) {
        // Both rights are needed, and without them the key does nothing and gives no message. The
        // question defaults to "No", so a stray Enter does not double the line.
        if (!ctx.user.has(Right::Administrator) || !ctx.user.has(Right::Dispatcher)) return;
        if (!ui::ask("Na pewno chcesz podwoić biężący zapis?!", "Tylko dla świadomych...", ui::Default::No)) return;
        shown_.split_line(line);
        // The form closes rather than drawing the lines again, so the doubled line is seen when
        // the document is next opened.
        close();
    }

    // ---- Marks for the accountants

    std::optional<QString> pick_category() {
        // No value means that the choice was cancelled and the mark stays; an empty string is a
        // choice and is stored. The buyer's text may span several lines, which get_knot() joins
        // into one for its title.
        const auto chosen = screens::get_knot(ctx, PartyKind::Client, heading().nabywca, texts_.buyer);
        return chosen ? std::optional(chosen->category.trimmed()) : std::nullopt;
    }

    void pick_document_category() {
        if (const auto category = pick_category()) shown_.store_text(&Faktury::kontr_kat, *category);
    }

    void pick_line_category() {
        if (const auto category = pick_category()) shown_.store_line_category(line_panel_.line(), *category);
        // Runs after a cancelled choice too, which just fills the grids again from the same lines.
        show_lines();
    }

    void verify(bool ticked) {
        // Taking the mark off needs a confirmation, while setting it does not. A refusal leaves
        // time_chk filled, and the box is ticked from that.
        if (!ticked && !ui::ask("Czy rzeczywiście mam zdjąć status 'po weryfikacji'?", "Na pewno?!")) return;
        shown_.set_verified(ticked);
        // The second question comes up only when the mark was taken off and time_dek is filled.
        // The verification is already cleared by then, so "no" here keeps just the posting mark.
        if (ticked || shown_.document().time_dek.empty()) return;
        if (ui::ask("Czy zdjąć również status 'wysłano dekrety'?", "To się wydaje logiczną konsekwencją..."))
            shown_.clear_posting_mark();
    }

    // ---- Paper and files

    void print_original() {
        // Repeats the condition of the print button, so that a right click cannot print a
        // correction before it is registered. After that, either one of the two rights is enough,
        // unlike in split().
        if (shown_.is_preparing()) return;
        ctx.user.require_any({Right::Dispatcher, Right::Sales}, "Wymagane uprawnienia 'D'-dyspozytor...");
        print(true);
    }

    void print(bool as_original) {
        // shown_ supplies the document and the form adds the choices that it keeps itself. The
        // claim callback uses this form, so it must be called while the form is still open, as it
        // is during print_document().
        DocumentPrint print = shown_.print(as_original);
        print.without_vehicle = without_vehicle_;
        print.with_cost_lines = with_cost_lines_;
        print.details = details_;
        print.collective_form = collective_form_;
        print.warranty_claim = [this](int copy) { print_claim(copy); };
        print_document(ctx, print);
    }

    void print_claim(int copy) {
        // Set before the page is built, so that the shared context already holds the price type of
        // this order.
        ctx.glob_st_k = shown_.order().typ_cen;
        ctx.prints().print({.parts = {warranty_claim_page(ctx, shown_.order(), heading().nabywca, shown_.lines())},
                            .destination = report::Destination::Ask});
        // The callback gets the number of the copy, and the mail is offered with the first one
        // alone, so three copies bring one question. A document without lines brings none.
        if (copy == 1 && !shown_.lines().empty() && ui::ask(mail_claim_question.text, mail_claim_question.title))
            exchange::wns_send(ctx, shown_.order(), shown_.lines());
    }

    void export_to_spreadsheet() {
        const QString name = export_name(heading());
        // Refusing leaves before anything is exported. The name is made first because the question
        // shows it.
        if (!ui::ask("Czy rzeczywiście chcesz zapisać tę fakturę w pliku Excel-a?", "Plik: " + name + ".XLS")) return;
        const Path file = export_lines(ctx, heading(), shown_.lines());
        show_lines();
        lines_.select_first();
        ui::say("Gotowe...\r" + file.shown(), name);
    }

    // Members are built in the order of declaration, and texts_, time_ and both panels take shown_
    // or its document in their constructors. It therefore has to stay first.
    ShownDocument shown_;
    const ViewTexts texts_;
    const OrderTime time_;
    DocumentLinePanel line_panel_;
    DocumentNotesPanel notes_;
    ui::Grid<OrderLine> lines_{"Grid1"};
    CompactGrid<VatRow> rates_{"grid_vat"};
    CompactGrid<MechanicTotal> mechanics_{"grid_mech"};
    /// The status of the document that a blocked station was asked for.
    QString blocked_;
    bool without_vehicle_;
    bool with_cost_lines_ = false;
    bool details_ = false;
    CollectiveForm collective_form_ = CollectiveForm::Invoice;
};

}  // namespace

}  // namespace vuk::documents

void vuk::screens::fakt_pok(Context& ctx, const Faktury& document, bool may_correct) {
    // The result of run() is not needed: the actions in the form store their changes themselves,
    // so closing it has nothing left to save.
    documents::DocumentViewForm(ctx, document, may_correct).run();
}
