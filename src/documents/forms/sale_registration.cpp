// `zaliczki`: the last step of closing an order, which registers its sale.
#include "documents/rules/sale_registration.h"

#include "documents/rules/sale_receipt.h"
#include "lib/parties.h"
#include "platform/base/text.h"
#include "platform/ui/theme.h"
#include "screens/crm.h"
#include "screens/documents.h"
#include "screens/registers.h"
#include "screens/screen.h"

namespace vuk::documents {
namespace {

// The loop in remarks() counts from 1, so elements 1 to 5 of f_uwg are used and element 0 is not.
constexpr int prepared_remark_count = 5;
// Shortens only the tooltip; the button still appends the whole text.
constexpr int remark_tip_length = 200;

// The last caption serves every kind not tested above, so a new document kind needs its own line
// here or it will be announced as an internal confirmation.
QString caption_of(const QString& kind) {
    if (kind == DocumentKind::Invoice) return "Rejestracja sprzedaży - FAKTURA VAT";
    if (kind == DocumentKind::Receipt) return "Rejestracja sprzedaży - PARAGON";
    if (kind == DocumentKind::Warranty) return "Rejestracja sprzedaży - POTWIERDZENIE GWARANCYJNE";
    return "Rejestracja sprzedaży - POTWIERDZENIE WEWNĘTRZNE";
}

// Completes a sale in draft_, to which the controls are bound, and registers it when confirmed.
// `result` is filled only by a successful registration, so after run() an empty one means that the
// user gave up or that the registration was refused.
class SaleForm : public Screen {
public:
    static constexpr int usual_pixels = 13, taken_advances_pixels = 16;
    /// A name of 50 letters, wide ones among them.
    static constexpr int receiving_person_width = 56;

    SaleForm(Context& ctx, const SaleRequest& request)
        : Screen(ctx, "zaliczki", caption_of(request.kind)),
          draft_(ctx, request),
          prepared_(ctx.stored_settings(&Settings::f_uwg)) {
        const auto buyer = find_client(ctx, request.buyer);
        buyer_name_ = buyer ? client_name(*buyer) : "???";
        without_close_box();
        // The advances take the larger share of the width: a description of 100 capitals after a six-digit client
        // code needs it to show whole in the two lines that a row has.
        layout(Column{
            Row{ui::grow(Column{advances(), ui::grow(Row{amounts(), buyer_group()}, 0)}, 2),
                ui::grow(Column{remarks(), faults(), recommendations()}, 1)},
            // The collective invoice's lines take the form's whole width, so that 100 characters show whole.
            summary(),
            Buttons{button("bt_crm", "&CRM", [this] { screens::crm_flt(this->ctx, draft_.request.buyer); })
                        .enabled_when([this] { return draft_.request.buyer != ClientCode::None; }),
                    label("lab_fisk", fiscal_printer_caption(ctx.settings.fisk)).visible_when(in_polish()), Stretch{},
                    button("bt_rej", pl_de("&Rejestracja", "E&rfassen"), [this] { register_document(); })
                        .primary()
                        .enabled_when([this] { return draft_.amount_due() >= 0; }),
                    cancel_button(pl_de("Rezygnacja", "Verzicht"), "Command1")},
        });
        set_size(1300, 540);
    }

    // Adds the look that depends on the user's choices, after the base class has refreshed the
    // controls. The rows are found by name, so the count must start at 1 as in advance_line: the
    // first advance is pole_zk1.
    void refresh() override {
        Screen::refresh();
        int row = 0;
        for (const Advance& advance : draft_.advances.rows())
            embolden("pole_zk" + str(++row), advance.choice == AdvanceChoice::Settle);
        // The advances taken off stand out, larger and in red.
        const bool advances_taken = !draft_.advances.sums().total.is_zero();
        // Weight and size are set on each refresh in both directions; otherwise the field would
        // stay bold and at 16 pixels after the last advance is unticked. The red colour comes from
        // the field's own rule in amounts().
        embolden("pole_zaliczki", advances_taken);
        if (auto* total = findChild<QWidget*>("pole_zaliczki")) {
            QFont font = total->font();
            font.setPixelSize(advances_taken ? taken_advances_pixels : usual_pixels);
            total->setFont(font);
        }
    }

    std::optional<SaleResult> result;

private:
    // A control that does not exist is passed over, so a caller need not know whether it was laid
    // out.
    void embolden(const QString& name, bool bold) {
        if (auto* control = findChild<QWidget*>(name)) ui::set_bold(control, bold);
    }

    // Gives a predicate and not a value, so the language is asked for whenever the control's
    // visibility is worked out.
    ui::Predicate in_polish() const {
        return [this] { return !ctx.is_german(); };
    }

    // Builds one row of the table. `row` counts from 0 as the list does, while the names count
    // from 1, so row 0 becomes ch1, pole_zf1 and so on, the names that refresh() looks for.
    Fields::Line advance_line(int row) {
        // The lambdas below keep this reference after the method has returned, so the advances
        // must stay in place in the draft for as long as the form lives. A choice therefore goes
        // through choose() by index and does not rebuild the list.
        const Advance& advance = draft_.advances.rows().at(row);
        const QString n = str(row + 1);
        // The box has a third state because an advance may still be undecided, which differs from
        // being kept. Only the Settle value passes true to choose(); any other passes false. An
        // advance that is not ready cannot be ticked at all.
        return {
            check(
                "ch" + n, "", [&advance] { return advance.choice; },
                [this, row](int choice) { draft_.advances.choose(row, choice == int(AdvanceChoice::Settle)); })
                .values(int(AdvanceChoice::Settle), int(AdvanceChoice::Keep))
                .three_state(int(AdvanceChoice::Keep))
                .enabled_when([&advance] { return advance.is_ready(); }),
            label("pole_zf" + n, advance.number().trimmed()),
            label("pole_zd" + n, advance.payment.f_zal_dt.text()),
            label("pole_zk" + n, money(advance.amount())).right().width(11),
            label("lb" + n, advance.currency_label()),
            label("pv" + n, vat_caption(advance.vat_rate())).right(),
            label("p_op" + n, advance.description()).wrapped(),
        };
    }

    Item advances() {
        const QString title = ctx.pl_de("Zaliczki do rozliczenia", "Anzahlung");
        // Counted once, while the form is laid out: rows are not added later, and with no advances
        // a short note takes the table's place.
        const int count = std::ssize(draft_.advances.rows());
        if (count == 0)
            return ui::grow(Group{title, label("lab_brak", pl_de("Brak zaliczek.", "Keine Anzahlung.")), Stretch{}});
        // Seven headings for the seven cells of advance_line; a cell added there needs one here,
        // even an empty Item, or the columns shift.
        std::vector<Fields::Line> lines{{
            Item(),
            label("", "Dokument:").bold(),
            Item(),
            label("", pl_de("Kwota:", "Wert")).bold().right(),
            Item(),
            label("", pl_de("VAT", "MwSt")).bold().right(),
            label("", pl_de("Opis", "Bezeichnung")).bold(),
        }};
        for (int row = 0; row < count; ++row) lines.push_back(advance_line(row));
        return ui::grow(Group{title, Fields(lines), Stretch{}});
    }

    // The totals are read through lambdas and not copied, so ticking an advance or typing a new
    // gross shows at the next refresh. The amount still due also governs the register button,
    // which is disabled once it falls below zero.
    Item amounts() {
        const auto advance_total = [this] { return draft_.advances.sums().total; };
        // The return type is spelled out because one branch gives a literal and the other a built
        // string, and a lambda cannot deduce one type from both.
        const auto advance_vat = [this]() -> QString {
            if (draft_.advances.rows().empty()) return "VAT od zaliczek: 0.00 zł";
            return "VAT na f-rach zaliczkowych: " + draft_.advances.sums().vat.text(2) + " zł";
        };
        return Group{
            ctx.pl_de("Rozliczenie", "Abrechnung"),
            Fields{
                {ctx.pl_de("Wartość brutto faktury", "Bruttowert"),
                 field("pole_brutto", draft_.gross).unit(draft_.currency)},
                {ctx.pl_de("Zaliczki:", "Anzahlung"),
                 field("pole_zaliczki", advance_total).unit(draft_.currency).colour([advance_total] {
                     return advance_total().is_zero() ? ui::colours::usual : ui::colours::red;
                 })},
                {ctx.pl_de("Do zapłaty pozostaje:", "Restzahlung"),
                 field("pole_do_zapl", [this] { return draft_.amount_due(); }).bold().unit(draft_.currency)},
                {ctx.pl_de("Rabat kwotowy:", "Wertrabatt"),
                 field("pole_rabkw", draft_.discount).unit(draft_.currency).editable_when([this] {
                     return ctx.flags().sale_discount_editable();
                 })},
            },
            label("lab_vat", advance_vat).visible_when(in_polish()),
        };
    }

    // Three boxes stand for one answer: each is ticked only while draft_.handover equals its own
    // value, so ticking "TAK" clears "NIE" and "brak danych" without code of their own. Unticking
    // is passed on as well, and set_handover decides what then holds.
    Item handover_box(const QString& name, ui::Text caption, ActiveHandover answer) {
        return check(
            name, std::move(caption), [this, answer] { return draft_.handover == answer; },
            [this, answer](bool ticked) { draft_.set_handover(answer, ticked); });
    }

    // The person and the contract are read-only here and change only through their pickers, so
    // free text cannot get in.
    Item buyer_group() {
        return ui::grow(Group{
            ctx.pl_de("Wydanie pojazdu", "Fahrzeugübergabe"),
            label("pole_ktr_opis", buyer_name_).bold().wrapped(),
            Fields{
                {ctx.pl_de("Odbiera", "Kunde"), field("pole_odbiera", draft_.receiving_person)
                                                    .like(&Faktury::odbiera)
                                                    .shown_width(receiving_person_width)
                                                    .read_only()
                                                    .picker("Command10", [this] { pick_receiving_person(); })},
                {"Kontrakt", field("pole_kontr", draft_.contract)
                                 .like(&Faktury::kontr_kat)
                                 .shown_width(screens::contract_code_width)
                                 .read_only()
                                 .picker("bt_kn", [this] { pick_contract(); })},
            },
            label("", pl_de("Aktywne wydanie:", "Aktiveubergabe")),
            Row{handover_box("ch_tak", pl_de("TAK", "JA"), ActiveHandover::Yes),
                handover_box("ch_nie", pl_de("NIE", "NEIN"), ActiveHandover::No),
                handover_box("ch_brak", pl_de("brak danych", "Daten nicht vorliegend"), ActiveHandover::NoData)},
        });
    }

    Item summary() {
        // One condition governs the box and both texts. The texts do not depend on the tick, so
        // they can be typed before or after it.
        const auto allowed = [this] { return draft_.may_be_summary; };
        const auto text_line = [&](const QString& name, QString& text) -> Item {
            return field(name, text).like(&Faktury::opis_1).shown_width(40).stretch().enabled_when(allowed);
        };
        return Group{
            check("ch_zb", pl_de("wystaw jako fakturę zbiorczą o treści:", "setze als Gesamtrechnung wie folgt"),
                  draft_.summary)
                .enabled_when(allowed),
            text_line("pole_u1", draft_.summary_1),
            text_line("pole_u2", draft_.summary_2),
        };
    }

    Item remarks() {
        std::vector<Item> buttons;
        for (int n = 1; n <= prepared_remark_count; ++n) {
            // Copied in each pass and captured by value, because the button's lambdas run long
            // after the loop has ended. For n = 1 this is f_uwg[1], behind the button bt_1
            // captioned "U-1"; a blank text leaves its button disabled.
            const QString text = prepared_.f_uwg[n];
            buttons.push_back(button("bt_" + str(n), "U-" + str(n), [this, text] { draft_.append_remark(text); })
                                  .small()
                                  .tooltip(text.left(remark_tip_length))
                                  .enabled_when([text] { return !is_blank(text); }));
        }
        return Group{
            ctx.pl_de("Uwagi na fakturze", "Hinweise auf Rechnung"),
            memo("pole_uwagi", draft_.remarks).lines(3),
            Row(buttons),
            label("lab_unia", draft_.request.reverse_charge ? ctx.settings.std_.std_unia : QString())
                .wrapped()
                .visible_when(in_polish())
                .visible_when([this] { return draft_.request.reverse_charge; }),
        };
    }

    Item faults() {
        // A reference into draft_, which the lambdas below capture; it holds because the draft
        // lives as long as the form.
        FaultDecision& decision = draft_.decision;
        // ch_b and ch_t show the same flag from opposite sides, so exactly one of them is ticked:
        // refusing sets other_date to false, and clearing the refusal sets it to true. The date,
        // the time and the two reasons are enabled only while it is true. Switching to a refusal
        // disables them but does not empty them, so their values stay in the draft.
        const auto postponed = [&decision] { return decision.other_date; };
        return Group{
            ctx.pl_de("Nieusunięte usterki wymagające naprawy", "Sicherheitsmangel die nicht behoben sind"),
            memo("pole_usterki", draft_.faults).lines(3),
            check(
                "ch_b", pl_de("klient nie wyraża zgody", "Kunde stimmt nicht zu"),
                [&decision] { return !decision.other_date; },
                [&decision](bool refuses) { decision.other_date = !refuses; }),
            Row{check("ch_t", pl_de("ustalono inny termin", "Andere Termin"), decision.other_date),
                field("pole_newd", decision.date).enabled_when(postponed),
                field("pole_newg", decision.time).time().enabled_when(postponed)},
            Row{check("ch_wk", pl_de("decyzja klienta", "Kundenentcheidung"), decision.by_client)
                    .enabled_when(postponed),
                check("ch_ws", pl_de("z winy serwisu", "Service Fehler"), decision.by_service).enabled_when(postponed)},
        };
    }

    Item recommendations() {
        return Group{ctx.pl_de("Zalecenia", "Verordnen"), memo("pole_zalecenia", draft_.recommendations).lines(3)};
    }

    // Closing the picker without a choice leaves the earlier person in place. The name is joined
    // from its filled parts, so a missing first name or surname leaves no gap.
    void pick_receiving_person() {
        if (const auto chosen = screens::get_ktnt(ctx, PartyKind::Client, draft_.request.buyer, buyer_name_))
            draft_.receiving_person = join_filled({chosen->person.imie, chosen->person.nazwisko});
    }

    // Keeps the chosen contract's category, trimmed, as the contract's code; without a choice the
    // old one stays.
    void pick_contract() {
        if (const auto chosen = screens::get_knot(ctx, PartyKind::Client, draft_.request.buyer, buyer_name_))
            draft_.contract = chosen->category.trimmed();
    }

    // The checks stand on both sides of the question: undecided advances are caught before the
    // user is asked, completeness only after the answer is yes. A check that throws, like the
    // answer no, ends the method before accept(), so the form stays open with its data.
    void register_document() {
        draft_.require_advances_decided();
        const QString question = ctx.pl_de("Czy na pewno chcesz już zarejestrować ten dokument?",
                                           "Willst du wirklich diesen dokument speichern?");
        if (!ui::ask(question, "PYTANIE...")) return;
        draft_.require_complete(ctx);
        // Only a Refusal is handled here. It leaves `result` empty and still closes the form, so
        // the caller sees no sale; any other exception passes through and skips accept().
        try {
            result = register_sale(ctx, draft_);
        } catch (const Refusal& refusal) {
            // What this form was opened with no longer holds, so a new attempt starts from the closing form.
            ui::say(refusal.message);
        }
        accept();
    }

    SaleDraft draft_;
    FUwgSettings prepared_;
    QString buyer_name_;
};

/// The document is registered whatever happens here, and the caller must learn of it.
void send_receipt(Context& ctx, SaleResult& sale) {
    // A failure can come in two ways: as a problem in the returned result, which is simply said,
    // or as a thrown Failure, where the user must also learn that the document exists but is not
    // marked as fiscalised. Neither reaches the caller, so the sale's result is not lost.
    try {
        if (const FiscalResult sent = fiscalise_sale(ctx, sale); sent.problem) ui::say(*sent.problem);
    } catch (const Failure& failure) {
        ui::say("Dokument został zarejestrowany, ale nie jest oznaczony jako sfiskalizowany.\n" + failure.message(),
                "Sprawdź drukarkę fiskalną...");
    }
}

}  // namespace
}  // namespace vuk::documents

// Runs the form first and sends the receipt only after it has closed with a registered sale. The
// result goes to send_receipt by reference and is returned afterwards, so whatever fiscalising
// changes in it reaches the caller. An empty result means that nothing was registered, and then no
// receipt is sent.
std::optional<vuk::documents::SaleResult> vuk::screens::zaliczki(Context& ctx, const documents::SaleRequest& request) {
    documents::SaleForm form(ctx, request);
    form.run();
    if (form.result) documents::send_receipt(ctx, *form.result);
    return form.result;
}
