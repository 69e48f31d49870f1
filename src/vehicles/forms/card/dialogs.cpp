/*
 * Builds three windows that open over the vehicle card: an editor for thirty category slots, a
 * form that gives a vehicle a new driver, and a note that closes on a timer. The first two are run
 * from their entry functions and write in their save step alone, just before they accept. The note
 * stores nothing and is driven by its timer and by the events of its text field.
 */
#include "vehicles/forms/card/dialogs.h"

#include <QApplication>
#include <QEvent>

#include "lib/parties.h"
#include "screens/screen.h"
#include "settings/rules/settings_draft.h"
#include "vehicles/rules/drivers.h"

namespace vuk::vehicles {

namespace {

class CategoriesForm : public Screen {
public:
    explicit CategoriesForm(Context& ctx) : Screen(ctx, "def_kats", "Definiowanie kategorii pojazdów") {
        layout(Column{
            Row{categories(1, 15), categories(16, 30)},
            Buttons{button("bt_save", "&Zapis", [this] { save(); }).primary(), cancel_button()},
        });
    }

private:
    // Makes one block of lines for the slots from first to last, both included and counted from 1.
    // categories(16, 30) gives a caption line and fifteen slots, kod_16 to kod_30, so the three
    // kats arrays must be valid up to index 30.
    Item categories(int first, int last) {
        std::vector<Fields::Line> lines{{"Kod", "Opis kategorii", "Kod CFC"}};
        for (int slot = first; slot <= last; ++slot) {
            lines.push_back({field("kod_" + str(slot), edited_.kats_[slot]).width(2).shown_width(3).upper(),
                             field("opis_" + str(slot), edited_.kats_n[slot]).shown_width(44).whole(),
                             field("cfc_" + str(slot), edited_.kats_c[slot]).width(2).shown_width(3).upper()});
        }
        return Group{Fields(lines)};
    }

    void save() {
        draft_.save();
        accept();
    }

    // Saving writes only what was changed here, so that a category saved meanwhile at another workstation stays.
    settings::SettingsDraft<KatsSettings> draft_{ctx, &Settings::kats};
    // Refers into draft_, so it must stay declared after it. The fields made in the constructor
    // write into this copy, and nothing is stored before save().
    KatsSettings& edited_ = draft_.edited;
};

class DriverForm : public Screen {
public:
    DriverForm(Context& ctx, int vehicle) : Screen(ctx, "kier_ch", "Zmiana kierowcy"), vehicle_(vehicle) {
        set_up_lists();
        // One list above the other: side by side, names in capitals at their full widths would not both fit.
        layout(Column{
            Group{"Dostępni kierowcy",
                  Row{"&Szukaj",
                      field("pole_seek", sought_).width(15).upper().steers(drivers_).on_edit([this] { search(); })},
                  drivers_},
            Group{"Dotychczasowa historia", history_},
            Row{"kierowca", field("pole_kod", [this] { return chosen().kod; }),
                // First name and surname at their full widths, in capitals too.
                field("pole_opis", [this] { return first_name_first(chosen()); }).shown_width(68).whole(),
                "od dnia:", field("pole_data", from_), Stretch{},
                button("bt_save", "&Zapisz nowego kierowcę", [this] { save(); }).primary().enabled_when([this] {
                    return chosen().kod != 0;
                }),
                cancel_button()},
        });
        set_size(1100, 680);
    }

private:
    void set_up_lists() {
        history_.column("Od dnia", &Kierowcy::data);
        history_.column("Kod", &Kierowcy::kod);
        history_.column("Imie i nazwisko", &Kierowcy::opis).width(40).stretch().whole();
        history_.column("Data wpisu", &Kierowcy::time_rej);
        history_.column("Wpisał", &Kierowcy::user_rej);
        history_.set_query(driver_history(ctx, vehicle_));
        drivers_.column("Nazwa", &Prac::nazwa);
        drivers_.column("Kod", &Prac::kod);
        drivers_.column("Imię i nazwisko", [](const Prac& driver) { return first_name_first(driver); })
            .width(61)
            .stretch()
            .whole();
        drivers_.set_rows(available_drivers(ctx));
    }

    // With no row selected this is an empty Prac. Its kod of 0 is what keeps the save button
    // disabled.
    Prac chosen() const { return drivers_.current().value_or(Prac()); }

    // The driver's name is put in capitals here and the sought text by its field, so "NOW" finds a
    // nazwa that begins with "Now". When nothing matches, the selection is cleared, so that a
    // driver found by an earlier search cannot be saved by mistake.
    void search() {
        const auto begins = [this](const Prac& driver) { return driver.nazwa.toUpper().startsWith(sought_.trimmed()); };
        if (!drivers_.select_where(begins)) drivers_.select_none();
    }

    // If recording throws, accept() is not reached and the form stays open with its choice.
    void save() {
        record_driver(ctx, vehicle_, chosen(), from_);
        accept();
    }

    int vehicle_;
    ui::Grid<Kierowcy> history_{"Grid1"};
    ui::Grid<Prac> drivers_{"Grid2"};
    QString sought_;
    Date from_ = ctx.today();
};

/// It closes by itself, unless the pointer comes over the text; then it stays until the user clicks elsewhere.
class NotePopUp : public Screen {
public:
    NotePopUp(Context& ctx, const QString& caption, const QString& text)
        : Screen(ctx, "pok_info", caption), text_(text) {
        ui::Memo& note = memo("pole_info", text_).lines(7);
        note.widget()->installEventFilter(this);
        layout(note);
        // Wide enough for the whole caption, with room for the title bar's buttons; the screen's width limits it.
        set_size(
            std::max(520, QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(caption) + 160),
            200);
        closing_.once(2500ms);
    }

private:
    // Returning false lets the memo handle these events as well. The zero delay lets the focus
    // change finish before the window closes, and the is_closed() test keeps a window that is
    // already closing from starting its timer again.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Enter) closing_.stop();
        if (event->type() == QEvent::FocusOut && !is_closed()) closing_.once(0ms);
        return false;
    }

    QString text_;
    ui::Timer& closing_ = timer([this] { close(); });
};

}  // namespace

void def_kats(Context& ctx) { CategoriesForm(ctx).run(); }

void kier_ch(Context& ctx, int vehicle) { DriverForm(ctx, vehicle).run(); }

void pok_info(Context& ctx, const QString& caption, const QString& text) { open_anew<NotePopUp>(ctx, caption, text); }

}  // namespace vuk::vehicles
