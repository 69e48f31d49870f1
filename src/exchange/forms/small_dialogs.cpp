// The two small dialogs of the shared procedures, and the client picker as the invoicing program opens it.
#include "lib/dates.h"
#include "screens/exchange.h"
#include "screens/registers.h"
#include "screens/screen.h"

namespace vuk::exchange {

namespace {

/// "Od" and "do" of one day.
class TimeRangeForm : public Screen {
public:
    // Only the first five characters of each time are kept, so "08:30:00" is edited as "08:30".
    TimeRangeForm(Context& ctx, Date day, const QString& from, const QString& to)
        : Screen(ctx, "get_godz", ""), from_(from.left(5)), to_(to.left(5)) {
        stay_on_top();
        layout(Column{
            label("lab_dzien", day.text() + " - " + dzien(day).trimmed()).font(12, true),
            Fields{{"Od &godz.", field("pole_od", from_).time(), "&do godz.", field("pole_do", to_).time()}},
            Buttons{button("bt_ok", "&OK", [this] { accept(); }).primary()},
        });
    }

    // Two times in ten characters without a separator: "08:30" and "16:00" give "08:3016:00". Each
    // half is padded to five, so the second one starts at position 5 even when the first is short
    // or empty.
    QString result() const { return from_.left(5).leftJustified(5) + to_.left(5).leftJustified(5); }

private:
    QString from_;
    QString to_;
};

/// The first and last day of the financial year, which the export to the accounting program works in.
class FinancialYearForm : public Screen {
public:
    explicit FinancialYearForm(Context& ctx)
        : Screen(ctx, "def_rbl", "Definiowanie zakresu roku bilansowego"), zof_(ctx.reread_settings(&Settings::zof)) {
        stay_on_top();
        // An empty first day brings in the whole calendar year for both dates, replacing a last
        // day that may be stored. It is only a proposal until save() runs.
        if (zof_.zof_rbl_od.empty()) {
            zof_.zof_rbl_od = Date(ctx.today().year(), 1, 1);
            zof_.zof_rbl_do = Date(ctx.today().year(), 12, 31);
        }
        layout(Column{
            Fields{{"&Pierwszy dzień roku", field("pole_od", zof_.zof_rbl_od)},
                   {"&Ostatni dzień roku", field("pole_do", zof_.zof_rbl_do)}},
            Buttons{button("bt_save", "&Zapisz", [this] { save(); }).primary(), cancel_button()},
        });
    }

private:
    void save() {
        // Both days must be filled and in order. Equal days pass, and the length of the year is
        // not checked. The refusal is thrown before anything is written.
        if (zof_.zof_rbl_od.empty() || zof_.zof_rbl_do.empty() || zof_.zof_rbl_do < zof_.zof_rbl_od) {
            throw Refusal("Podaj pierwszy i ostatni dzień roku bilansowego...", "Nic z tego...", 4s).at("pole_od");
        }
        // Only the two dates are copied into the stored record. Writing back the whole of zof_
        // would also return its other settings to what they were when the window opened.
        ctx.change_settings(&Settings::zof, [this](ZofSettings& stored) {
            stored.zof_rbl_od = zof_.zof_rbl_od;
            stored.zof_rbl_do = zof_.zof_rbl_do;
        });
        accept();
    }

    ZofSettings zof_;
};

}  // namespace

}  // namespace vuk::exchange

// The result is taken from the fields however the window was closed, so untouched times come back
// as given, cut or padded to five characters each.
QString vuk::screens::get_godz(Context& ctx, int year, int month, int day, const QString& from, const QString& to) {
    exchange::TimeRangeForm form(ctx, Date(year, month, day), from, to);
    form.run();
    return form.result();
}

void vuk::screens::def_rbl(Context& ctx) { exchange::FinancialYearForm(ctx).run(); }

std::optional<vuk::screens::ChosenParty> vuk::screens::znajdz_kli(Context& ctx, const QString& kind) {
    return get_kli(ctx, kind);
}
