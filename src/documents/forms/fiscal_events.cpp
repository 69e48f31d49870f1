// "Ewidencja dodatkowych zdarzeń fiskalnych": a receipt of free lines, and the fiscal printer's reports and tests.
#include "documents/rules/free_receipt.h"
#include "platform/base/text.h"
#include "screens/documents.h"
#include "screens/screen.h"

namespace vuk::documents {

namespace {

// Asked both before a receipt is sent and before a periodic report.
const QString are_you_sure = "Jesteś pewien? Sprawdziłeś dokładnie wpisane dane?";

/// Forty capitals are wider than forty letters of a sentence: the texts of a receipt are drawn with room for them.
constexpr int text_room = 44;

bool think_it_over(const QString& question) { return ui::ask(question, "Przemyśl to..."); }

/// The grosses of the free lines and their total, with commas between the thousands.
QString gross_text(Decimal gross) { return transform(gross, "9,999,999.99").trimmed(); }

// Success is silent; only a result that carries a problem brings up a message.
void report(const FiscalResult& result) {
    if (result.problem) ui::say(*result.problem);
}

// Collects a receipt of free lines in receipt_ and sends it, and gives the printer's separate
// commands. The printer mode, read once at opening into queue_ and driver_, decides which controls
// are active.
class FiscalEventsForm : public Screen {
public:
    explicit FiscalEventsForm(Context& ctx)
        : Screen(ctx, "fisk_dod", "Ewidencja dodatkowych zdarzeń fiskalnych"),
          receipt_(ctx),
          queue_(ctx.settings.fisk.fisk_opc == FiscalMode::Queue),
          driver_(ctx.settings.fisk.fisk_opc == FiscalMode::Driver),
          from_(ctx.today()),
          to_(ctx.today()) {
        const QString printer = fiscal_printer_name(ctx.settings.fisk);
        layout(Column{
            Group{label("lab_druk", "Drukarka fiskalna: " + printer),
                  Row{"Opis dokumentu:",
                      field("pole_opis", receipt_.description).width(40).shown_width(text_room).whole()},
                  lines(), payment()},
            Group{label("lab_druk2", queue_ || driver_ ? printer : "Drukarka nieaktywna"), commands()},
            Buttons{button("bt_fisk", "&Fiskalizuj", [this] { send(); }).primary().enabled_when([this] {
                        return receipt_.can_be_sent();
                    }),
                    cancel_button()},
        });
    }

private:
    Item lines() {
        std::vector<Fields::Line> rows{{label("lab_op", "Opis zdarzenia:"), label("lab_kw", "Kwota netto:"),
                                        label("lab_il", "Ilość:"), label("lab_vat", "VAT %"),
                                        label("lab_br", "Kwota brutto:").right()}};
        // The number is taken before the row is added, and the heading is already there, so the
        // first line gets 1 and its controls are pole_op1, pole_kw1 and so on. Each row keeps a
        // reference to its line, so receipt_.lines must not be resized while the form is open.
        for (FreeLine& line : receipt_.lines) rows.push_back(line_row(line, str(rows.size())));
        // Uses the same test as the send button, so a total is shown exactly when the receipt can
        // be sent.
        const auto total = [this] { return receipt_.can_be_sent() ? gross_text(receipt_.total()) : "błędne dane"; };
        rows.push_back({Item(), Item(), Item(), "Razem brutto:", label("lab_razem", total).bold().right().width(13)});
        return Fields(rows);
    }

    Fields::Line line_row(FreeLine& line, const QString& number) {
        // An amount needs an active printer mode and a text in its line: with a blank description
        // the cell cannot be typed into. `line` is captured by reference so that the test follows
        // the text as it changes.
        const auto amount = [&](const QString& name, auto& value) -> ui::Field& {
            return field(name + number, value)
                .enabled_when([this] { return queue_ || driver_; })
                .editable_when([&line] { return !is_blank(line.text); });
        };
        // A gross of zero or less shows as dashes instead of a number.
        const auto gross = [this, &line] {
            return receipt_.gross(line) > 0 ? gross_text(receipt_.gross(line)) : "---.--";
        };
        // The text goes through set_text instead of straight into the line, so the receipt can
        // react to the change.
        return {field("pole_op" + number, line.text, [this, &line](QString text) { receipt_.set_text(line, text); })
                    .width(40)
                    .shown_width(text_room)
                    .whole(),
                amount("pole_kw", line.net).width(10, 2), amount("pole_il", line.quantity).width(5, 1),
                amount("pole_vat", line.vat).width(2), label("lab_br" + number, gross).right()};
    }

    Item payment() {
        const Fields fields{
            {"Płatność:", radios("opc_plat", receipt_.payment)
                              .options({{FiscalPayment::Cash, "gotówka"},
                                        {FiscalPayment::Card, "karta"},
                                        {FiscalPayment::Transfer, "kredyt (przelew)"},
                                        {FiscalPayment::Other, "inna"}})},
            {"Uwagi:", field("pole_uw1", receipt_.note_1).width(40).shown_width(text_room).whole()},
            {Item(), field("pole_uw2", receipt_.note_2).width(40).shown_width(text_room).whole()},
        };
        // The payment form and the remarks are offered only in driver mode; in queue mode the
        // whole box is hidden.
        return box(fields).visible_when([this] { return driver_; });
    }

    Item commands() {
        // `available` is copied into the predicate, so a command stays on or off for the life of
        // the form. The two reports need queue mode, the paper feed needs driver mode.
        const auto command = [this](const QString& name, bool available, ui::Action action) -> ui::Button& {
            return button(name, "Wyślij sekwencję", std::move(action)).enabled_when([=] { return available; });
        };
        return Column{
            Fields{
                {"Raport dobowy drukarki fiskalnej", Row{command("bt_dob", queue_, [this] { daily_report(); })}},
                {"Raport okresowy drukarki fiskalnej",
                 Row{command("bt_okr", queue_, [this] { periodic_report(); }), "od dnia:", field("pole_od", from_),
                     "do:", field("pole_do", to_)}},
                {"Testowy wysuw papieru o 3 linie",
                 Row{command("bt_wysuw", driver_, [this] { report(fisk_hd_feed_paper(ctx)); })}},
            },
            Row{"Linia", field("pole_linia", probe_).width(40).shown_width(text_room).whole(),
                button("bt_go", "Go", [this] { checked_probe_ = cnv_fisk(probe_.trimmed()); }).small(),
                field("pole_wynik", checked_probe_).width(42).shown_width(text_room + 2).whole().read_only()},
        };
    }

    // The limit is checked before the question, so nobody is asked to confirm a receipt that is
    // then turned down. Answering no returns to the form with everything typed still in place.
    void send() {
        receipt_.require_within_limit();
        if (!think_it_over(are_you_sure)) return;
        // A failure is said, and the form ends all the same: the receipt has been handed to the printer.
        report(receipt_.send());
        accept();
    }

    void daily_report() {
        if (think_it_over("Jesteś pewien, że chcesz  zrobić raport dobowy?")) report(fisk_fak_daily_report(ctx));
    }

    // Both dates start as today, so a period left untouched covers that one day.
    void periodic_report() {
        if (think_it_over(are_you_sure)) report(fisk_fak_periodic_report(ctx, from_, to_));
    }

    FreeReceipt receipt_;
    // Both are false when fisk_opc is neither Queue nor Driver; then the amounts and all printer
    // commands are disabled.
    const bool queue_, driver_;
    Date from_, to_;
    // The "Go" button puts what cnv_fisk makes of the trimmed probe_ into checked_probe_, so the
    // two can be compared on screen.
    QString probe_, checked_probe_;
};

}  // namespace

}  // namespace vuk::documents

// Returns nothing to the caller: problems are told to the user while the form is open.
void vuk::screens::fisk_dod(Context& ctx) { documents::FiscalEventsForm(ctx).run(); }
