// "pok_graf1": the card of one booking. It confirms, corrects and cancels the booking, notes the client's arrival,
// opens or links its work order, and prints the visit's papers.
#include "schedule/rules/visit_card.h"
#include "lib/codes.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "lib/visits.h"
#include "schedule/rules/bookings.h"
#include "schedule/rules/schedule_settings.h"
#include "schedule/rules/visit_papers.h"
#include "screens/hox.h"
#include "screens/orders.h"
#include "screens/registers.h"
#include "screens/schedule.h"
#include "screens/screen.h"

namespace vuk::schedule {

namespace {

using namespace std::chrono_literals;

// An adviser's button is green when the booking stands in that adviser's column and light grey
// otherwise.
const QColor chosen_colour(0, 255, 0);
const QColor unchosen_colour(240, 240, 240);
// The buttons A, B and C are red while their letter is among the booking's marks and grey while it
// is not.
const QColor mark_on_colour(255, 0, 0);
const QColor mark_off_colour(192, 192, 192);

// The card works on two copies: row_ is the booking as stored, edited_ the correction being typed,
// which is written only by save(). The other actions write at once by the record's number. Those
// that close the card leave row_ alone, and those that keep it open bring row_ up to date, since
// captions, colours and enabled states are read from it. A zero in row_.zlecenie means no work
// order, and in row_.pozycja no vehicle.
class VisitCard : public Screen {
public:
    // The booking is copied, so the caller's row need not outlive the constructor. A column that
    // belongs to no schedule counts as schedule 1. The timer is only created here;
    // check_campaigns() starts it.
    VisitCard(Context& ctx, const Schedul& row)
        : Screen(ctx, "pok_graf1", row.data.text()),
          row_(row),
          schedule_(schedule_of(row.pracownik).value_or(1)),
          campaigns_closing_(timer([this] { close_campaigns(); })) {
        without_close_box();
        // Has to run before the layout, which already uses what it fetches, such as the client's
        // mark and the label of the lent vehicle.
        load();
        layout(Column{
            advisers_row(),
            Row{Column{booking_group(), order_group()}, Column{person_group(), papers_group()}},
            // Beneath both halves: the four captions of the schedule's statuses are wide.
            box(status_row()),
            box(Column{memo("pole_akcje", campaigns_.text).read_only().lines(6),
                       Buttons{button("bt_zamknij", "zamknij info", [this] { close_campaigns(); })}},
                "panel_akcje")
                .visible_when([this] { return campaigns_shown_; }),
            Buttons{button(
                        "bt_pot",
                        [this] {
                            // One button serves both ways: confirm() toggles the stored state, and
                            // the caption tells which way the next press goes. Once an order is
                            // linked the button is off.
                            return QString(row_.status == visit_confirmed ? "Usuń potwierdzenie" : "Potwierdź wizytę");
                        },
                        [this] { confirm(); })
                        .enabled_when([this] { return row_.zlecenie == 0; }),
                    button(
                        "bt_przyj", [this] { return QString(order_.may_mark_arrival ? "klient przyjechał" : ""); },
                        [this] { arrived(); })
                        .enabled_when([this] { return order_.may_mark_arrival; }),
                    button("bt_kor", "S&koryguj", [this] { correct(); }).enabled_when([this] { return !editing(); }),
                    button("bt_zap", "&Zapisz", [this] { save(); }).enabled_when([this] { return editing(); }),
                    button("bt_usun", "&Usuń zapis", [this] { cancel_row(); }), Stretch(),
                    button(
                        "bt_zlec", [this] { return order_caption(); }, [this] { open_order(); })
                        .enabled_when([this] { return order_usable(); })
                        .tooltip([this] { return history_; }),
                    button("bt_zam", "Zam.&części", [this] { parts_request(); }).enabled_when([this] {
                        return row_.zlecenie != 0;
                    }),
                    button("bt_hst", "&Historia napraw", [this] { history(); }).enabled_when([this] {
                        return row_.pozycja != 0;
                    }),
                    cancel_button()},
        });
        set_size(1180, 560);
    }

private:
    // ---- Loading

    void load() {
        // The remarks box ends with the line on the work order, and a saved correction keeps it in the remarks.
        edited_ = {row_.data,         row_.godzina, row_.czas,      row_.opis.trimmed(), row_.oznaczenie,
                   remarks_box(row_), row_.osoba,   row_.tel_osoba, row_.znak,           row_.time_stamp};
        edited_.order = row_.zlecenie;  // a linked order's number stands under "Zlecenie"
        // Starts as the booking's client but may part from it: pick_client() changes client_ and
        // leaves row_.klient as it was.
        client_ = row_.klient;
        vehicle_ = find_vehicle(ctx, row_.pozycja);
        lent_ = lent_vehicle(ctx, row_.pracownik);
        contact_ = contact_details(ctx, row_.klient, row_.time_stamp);
        load_client(row_.klient);
        order_ = order_state(ctx, row_);
        history_ = order_history(ctx, row_.pozycja);
        end_ = visit_end(ctx, row_);
    }

    // A client who is not in the register gives an empty text and mark, and lines_ and nip_ are
    // left as they stand. Whether the client was found is remembered, because the VIP and "@"
    // boxes depend on it.
    void load_client(int code) {
        const auto client = find_client(ctx, code);
        client_found_ = client.has_value();
        client_text_ = client ? client->nazwa_1.trimmed() + " " + client->nazwa_2.trimmed() : QString();
        client_mark_ = client ? client_mark(*client) : QString();
        if (client) {
            lines_ = {client->nazwa_1, client->nazwa_2, client->nazwa_3, client->nazwa_4};
            nip_ = client->nip;
        }
    }

    // The line on the work order comes last, after a line break, and show_stored() counts on that:
    // it finds the old line at the end of the box and exchanges it.
    static QString remarks_box(const Schedul& row) { return row.uwagi.trimmed() + "\n" + order_line(row); }

    // ---- The layout

    Item advisers_row() {
        // Four a line in columns of equal width, so that eight advisers' names show whole at their full width.
        constexpr int per_line = 4;
        std::vector<Fields::Line> lines;
        for (int index = 1; index <= advisers_per_schedule; ++index) {
            // The index counts within the schedule, while this number is the column as a booking
            // stores it, so it can be compared with row_.pracownik.
            const int number = adviser_number(schedule_, index);
            // Opens a new line before every fourth button: with eight advisers, indexes 1 and 5
            // start one. Only the first line has a caption, and the other gets an empty cell so
            // that the buttons stay in columns.
            if ((index - 1) % per_line == 0) lines.push_back({index == 1 ? Item("Dor.") : Item{}});
            // Buttons are made for all the slots and those beyond the schedule's count are hidden.
            // The colour is asked for anew, so the green moves as soon as move_to_adviser()
            // changes row_.
            lines.back().push_back(
                button("bt_dor" + str(index), column_name(ctx.settings.grf, number),
                       [=, this] { move_to_adviser(number); })
                    .visible_when([=, this] { return index <= adviser_count(ctx.settings.grf, schedule_); })
                    .background([=, this] { return row_.pracownik == number ? chosen_colour : unchosen_colour; })
                    .exact_colours());
        }
        // The whole box is hidden for a booking that stands in a column other than an adviser's,
        // such as a workstation's.
        return box(Fields(lines)).visible_when([this] { return is_adviser(row_.pracownik); });
    }

    // Fields marked in_edit() are bound to edited_ and wait for save(). The read-only ones show
    // row_ or the vehicle that was loaded.
    Item booking_group() {
        // The VIP and "@" boxes are for clients who are not in the register. One who is has the
        // mark found by load_client() instead.
        const auto offered = [this] { return !client_found_; };
        return Group{
            Fields{
                // A client picked for the papers does not become the booking's, so the field keeps the booking's.
                {"Klient", Row{field("pole_klient", row_.klient)
                                   .read_only()
                                   .width(6)
                                   .blank_zero()
                                   .picker(
                                       "bt_kli", [this] { pick_client(); },
                                       [this] { return editing() && (row_.klient == 0 || row_.klient == 9999); }),
                               // Empty for a client who is not in the register.
                               // A long name takes a second line rather than being cut.
                               memo("pole_kln_opis", [this] { return client_text_; })
                                   .read_only()
                                   .lines(1, true)
                                   .taller_for_its_text(3)
                                   .wrapped(),
                               label("lab_vip", client_mark_).bold().colour(QColor(255, 0, 0)),
                               check(
                                   "ch_vip", "VIP", [this] { return row_.vip == 1; },
                                   [this](bool on) { set_vip(on              ? 1
                                                             : row_.vip == 1 ? 0
                                                                             : row_.vip); })
                                   .visible_when(offered),
                               check(
                                   "ch_lewus", "@", [this] { return row_.vip == -1; },
                                   [this](bool on) { set_vip(on               ? -1
                                                             : row_.vip == -1 ? 0
                                                                              : row_.vip); })
                                   .visible_when(offered)}},
                {"Pojazd", Row{field("pole_pozycja", row_.pozycja).read_only().width(6).blank_zero(),
                               // The column's 40 characters in capitals, beside the registration date.
                               field("pole_poj_opis", row_.poj_opis).read_only().shown_width(48).stretch().whole(),
                               label("lab_dat", [this] { return vehicle_ ? vehicle_->dat_rej_pl.text() : ""; })}},
                {"Num.rej.",
                 Row{field("pole_ozn", edited_.registration).upper().width(10).in_edit(), "VIN",
                     field("pole_vin", [this] { return vehicle_ ? vehicle_->nr_nadwoz : ""; }).read_only().width(20),
                     Stretch()}},
                {"Data", Row{field("pole_data", edited_.day).in_edit(), "Godzina",
                             field("pole_godzina", edited_.start).time().in_edit(), "Czas",
                             field("pole_czas", edited_.minutes).width(5).in_edit().unit("min"),
                             "Koniec:", label("lab_koniec", [this] { return end_.text().left(16); }), Stretch()}},
                {"Zakres",
                 memo("pole_opis", edited_.scope).lines(3, true).taller_for_its_text(5).max_length(250).in_edit()},
                {"Uwagi",
                 memo("pole_uwagi", edited_.remarks).lines(3, true).taller_for_its_text(7).max_length(250).in_edit()},
                {"Kod wizyty", Row{field("pole_kod", row_.wizyta).read_only().width(15), Stretch(), marks()}},
            },
        };
    }

    // These buttons do not depend on the correction mode: a press is stored straight away by
    // toggle_mark().
    Item marks() {
        std::vector<Item> items;
        for (const QChar letter : QStringView(u"ABC"))
            items.push_back(
                button("bt_" + QString(letter).toLower(), QString(letter), [=, this] { toggle_mark(letter); })
                    .small()
                    .background([=, this] { return edited_.marks.contains(letter) ? mark_on_colour : mark_off_colour; })
                    .exact_colours());
        return Row(items);
    }

    // The label always shows the booking's present status with its colour. The buttons for
    // choosing another one appear only when the schedule does not take its colours from the work
    // orders.
    Item status_row() {
        std::vector<Item> items{"Status zapisu",
                                label("lab_status", [this] { return row_.typ; }).width(3).centred().background([this] {
                                    return status_colour(row_.typ);
                                })};
        for (int code = 0; code <= 3; ++code) {
            const QString status = str(code);
            // The code is captured by value, since the button is pressed after the loop has ended.
            // Choosing a status stores it and closes the card.
            items.push_back(button("bt_typ" + status,
                                   status + " - " + status_caption(ctx.settings.grf, schedule_, status),
                                   [=, this] { choose_status(status); })
                                .small()
                                .background([status] { return status_colour(status); })
                                .exact_colours()
                                .visible_when([this] { return !colours_by_order(ctx.settings.grf, schedule_); }));
        }
        items.push_back(Stretch());
        return Row(items);
    }

    // The number can be typed only between the two presses of the link button: "?" opens the
    // field, "!" links the order. The button is off for a booking that has an order or has just
    // been given one.
    Item order_group() {
        return Group{
            "Zlecenie",
            Fields{
                {"Numer",
                 Row{field("pole_zlec", edited_.order).width(6).blank_zero().editable_when([this] { return linking_; }),
                     button(
                         "bt_link", [this] { return QString(linking_ ? "!" : "?"); }, [this] { link(); })
                         .small()
                         .enabled_when([this] { return row_.zlecenie == 0 && !linked_; }),
                     Stretch()}},
                {"Przyjęto",
                 Row{label("lab_przyj", order_.received), "Termin", label("lab_termin", order_.deadline), Stretch()}},
                {"", state_frame()},
                {"Depozyty:", label("lab_depozyt", "Brak dostępu do danych o depozytach")}},
        };
    }

    /// The order's state line, in a red frame once its deadline is at most half an hour away: the frame is the
    /// box's red showing round the line's white ground.
    Item state_frame() {
        const Column framed{label("lab_stan", order_.line)
                                .wrapped()
                                .colour([this] { return order_.line_red ? QColor(255, 0, 0) : QColor(Qt::black); })
                                .background([this] { return order_.frame_red ? QColor(Qt::white) : QColor(); })};
        // The frame is two pixels thick because of these margins: without them the white label
        // would cover the red of the box.
        framed.layout->setContentsMargins(2, 2, 2, 2);
        return box(framed, "box_stan").background([this] { return order_.frame_red ? QColor(255, 0, 0) : QColor(); });
    }

    Item person_group() {
        // Drawn a tenth wider than they hold: a contact's name, town or street at its full width in capitals is
        // wider than the letters of a sentence.
        const auto contact_field = [this](const QString& name, QString& value, int width) -> ui::Field& {
            // The tenth is a whole number, rounded down: 30 characters are drawn 33 wide and 50
            // are drawn 55, while a field of 5 or 6 gets nothing extra.
            return field(name, value).width(width).shown_width(width + width / 10);
        };
        // The person and the phone at the top belong to the correction. Everything from the
        // surname down belongs to contact_, which save() does not pass on; it reaches the printed
        // papers through papers().
        return Group{
            "Osoba - kontakt",
            Fields{
                {"Osoba", Row{field("pole_osoba", edited_.contact)
                                  .width(50)
                                  .in_edit()
                                  .picker(
                                      "bt_ktnt", [this] { pick_contact(); }, [this] { return editing(); })}},
                {"Telefon", field("pole_tel", edited_.phone).width(25).in_edit()},
                {"Nazwisko", contact_field("pole_nazwisko", contact_.surname, 30), "Imię",
                 contact_field("pole_imie", contact_.first_name, 20)},
                {"dane adresowe", contact_field("pole_kod_p", contact_.postal_code, 6), "",
                 contact_field("pole_miasto", contact_.town, 30)},
                {"", contact_field("pole_adres", contact_.street, 40).stretch()},
                {"Tel./kom.", contact_field("pole_telefon", contact_.phone, 30), "",
                 contact_field("pole_komorka", contact_.mobile, 30)},
                {"e-mail", contact_field("pole_email", contact_.e_mail, 50).stretch()},
                {"prawo jazdy", contact_field("pole_pj_kat", contact_.licence_category, 5), "",
                 Row{contact_field("pole_pj_num", contact_.licence_number, 10),
                     field("pole_pj_dat", contact_.licence_date)}},
                {"dowód osobisty", contact_field("pole_dw_num", contact_.id_number, 10), "",
                 field("pole_dw_dat", contact_.id_date)},
            },
        };
    }

    Item papers_group() {
        std::vector<ui::Option> variants;
        // The descriptions are counted from 1 in the settings, and the same number is the option's
        // value, kept in variant_ and handed to the loan agreement.
        for (int variant = 1; variant <= 5; ++variant) variants.emplace_back(variant, ctx.settings.grf.grf_um[variant]);
        return Group{
            "Dokumenty",
            Row{"Pojazd zastępczy", label("lab_zast", lent_.label), Stretch()},
            // One under another, so that five long descriptions fit the card's width.
            radios("opt_umowa", variant_).options(variants).vertical(),
            Row{button("bt_pro", "Prot.&przyjęcia", [this] { print_visit_acceptance(ctx, papers(), client_text_); }),
                button("bt_prw", "Prot.&wydania", [this] { print_release_protocol(ctx, papers()); }),
                button("bt_um", "Um.u&życzenia", [this] { print_agreement(); }),
                button("bt_akcje", "&Akcje serw.", [this] { check_campaigns(); }).enabled_when([this] {
                    return row_.pozycja != 0;
                })},
        };
    }

    // ---- Actions that close the card

    void confirm() {
        // Nothing is copied back into row_, because the card closes at once. The same holds for
        // choosing a status.
        toggle_confirmation(ctx, row_.recno);
        accept();
    }

    void choose_status(const QString& status) {
        set_booking_status(ctx, row_.recno, status);
        accept();
    }

    void arrived() {
        mark_arrival(ctx, row_);
        // With a correction under way the card stays open, so that what has been typed is not
        // lost.
        if (!editing()) accept();
    }

    // The mode is switched before the focus is set, because the scope can be edited only during a
    // correction.
    void correct() {
        set_mode(ui::Mode::Correct);
        focus("pole_opis");
    }

    /// A start that cannot stand is refused with its message, and the card stays open for the user to correct it.
    void save() {
        // The correction names its contact by a stamp: that of the person picked on this card or,
        // if none was picked, the one the booking already had.
        edited_.contact_stamp = contact_stamp_.value_or(row_.time_stamp);
        save_correction(ctx, row_, edited_);
        accept();
    }

    void cancel_row() {
        // A "no" here changes nothing. The second question is asked only if the visit has other
        // standing rows, and a "no" to that one still removes this row while keeping the others.
        if (!ui::ask("Czy na pewno chcesz usunąć ten zapis?", "Chcę się upewnić...")) return;
        const bool whole =
            has_other_standing_rows(ctx, row_) &&
            ui::ask("Są jeszcze inne zapisy dotyczące tej wizyty - czy je też mam usunąć?", "Korekta grafika i CRM...");
        cancel_booking(ctx, row_.recno, whole);
        accept();
    }

    // ---- The work order

    QString order_caption() const {
        // A caption set by open_order() takes the place of the usual ones until the card closes,
        // and order_usable() then keeps the button off.
        if (order_caption_) return *order_caption_;
        return row_.zlecenie != 0 ? "&Edytuj zlecenie" : "&Otwórz zlecenie";
    }

    // An order already linked can be opened whatever the other fields hold. A new one needs a
    // vehicle and an empty zlec_time, which show_stored() may fill when another workstation was
    // first.
    bool order_usable() const {
        if (order_caption_) return false;
        if (row_.zlecenie != 0) return true;
        return row_.pozycja != 0 && row_.zlec_time.empty();
    }

    void open_order() {
        // The category is demanded only when the setting is 1, and a booking without a known
        // vehicle fails the test as well. The check stands before start_new_order(), so a refusal
        // leaves no mark on the booking to be taken off.
        if (ctx.settings.std_.std_cfc == 1 && (!vehicle_ || vehicle_->rodz_poj.trimmed().isEmpty()))
            throw Refusal("Pojazd ma niezdefiniowaną kategorię CFC - nie można otworzyć zlecenia...", "Nic z tego...",
                          5s);
        if (row_.pozycja == 0) return void(order_caption_ = "hi, hi, hi...");
        // A linked order goes on to the editor only if it was found and is still open. Otherwise
        // the button is switched off and the card stays.
        if (row_.zlecenie != 0 && !(order_.order && order_.order->status == OrderStatus::Open))
            return void(order_caption_ = "");
        if (row_.zlecenie == 0) {
            // Asked only for a booking without an order. If another workstation got there first,
            // the answer brings the row as it is stored now, and the card shows that instead of
            // opening an editor.
            const OrderStart start = start_new_order(ctx, row_.recno);
            if (!start.may_open) return show_stored(start.row);
        }
        std::optional<screens::SavedOrder> saved;
        try {
            // The order number is zero when a new order is to be opened, and the booking's number
            // goes along in both cases.
            saved = screens::new_zlec(ctx, {.vehicle = row_.pozycja, .order = row_.zlecenie, .booking = row_.recno});
        } catch (...) {
            drop_order_mark(ctx, row_.recno);  // no editor opened, so nobody is opening an order
            throw;
        }
        // Only a saved order is passed on here, but the card closes either way.
        if (saved) screens::zlec_drk(ctx, *saved);
        accept();
    }

    /// Another workstation was first: the card shows the order, or its opening, as they are now.
    void show_stored(const Schedul& stored) {
        // The old line has to be worked out before row_ changes below, or it would no longer match
        // the end of the box. If the user has altered that end, nothing is cut and the new line is
        // added after the text. An empty old line matches as well, and then nothing is cut off.
        const QString line = order_line(row_);
        if (edited_.remarks.endsWith(line)) edited_.remarks.chop(line.size());
        edited_.remarks += order_line(stored);
        row_.zlecenie = stored.zlecenie;
        row_.zlec_time = stored.zlec_time;
        edited_.order = stored.zlecenie;
        // Comes last because it works out the order's state from the row_ just updated.
        order_ = order_state(ctx, row_);
    }

    // The first press only opens the number field and the second one links. If link_order()
    // refuses, linking_ stays on, so the number can be corrected and tried again.
    void link() {
        if (!linking_) {
            linking_ = true;
            focus("pole_zlec");
            return;
        }
        if (!link_order(ctx, row_.recno, edited_.order)) return;
        linking_ = false;
        // This is what turns the link button off from now on, as row_.zlecenie is not changed
        // here.
        linked_ = true;
    }

    void parts_request() { screens::zam_cz(ctx, row_.pozycja, row_.zlecenie, row_.data, row_.godzina); }

    void history() {
        screens::hst_zlc(ctx, {.vehicle = row_.pozycja,
                               .except_order = row_.zlecenie,
                               .vehicle_text = row_.poj_opis,
                               .registration = row_.oznaczenie,
                               .with_values = false});
    }

    // ---- Actions that leave it open

    void move_to_adviser(int number) {
        // Stored first and shown second: if the write throws, the green button still marks the
        // column the booking really has. The buttons offer only advisers of this schedule, so
        // schedule_ stays right after the move.
        set_booking_column(ctx, row_.recno, number);
        row_.pracownik = number;
    }

    void toggle_mark(QChar letter) {
        QString marks;
        // The marks are rebuilt in the order A, B, C: the pressed letter is reversed and the
        // others are kept. With "AC", pressing B gives "ABC" and pressing A gives "C". Any other
        // character would be dropped.
        for (const QChar each : QStringView(u"ABC"))
            if (each == letter ? !edited_.marks.contains(each) : edited_.marks.contains(each)) marks += each;
        // The correction gets the new marks too; otherwise a later save() would hand over the old
        // ones.
        edited_.marks = marks;
        set_booking_marks(ctx, row_.recno, marks);
        row_.znak = marks;
    }

    // The value is 1 for VIP, -1 for "@" and 0 for neither, so ticking one box unticks the other.
    // Unticking clears only the box's own value: with -1 stored, a VIP box switched off passes -1
    // again and returns here without a write.
    void set_vip(int vip) {
        if (vip == row_.vip) return;
        set_booking_vip(ctx, row_.recno, vip);
        row_.vip = vip;
    }

    void pick_client() {
        const auto chosen = screens::get_kli(ctx, "O");
        // A choice with code zero counts as no choice, and everything stays as it was.
        if (!chosen || chosen->kod == 0) return;
        // The name lines and the tax number go to the papers through papers(), and the code lets
        // pick_contact() look for that client's people. Nothing is stored in the booking.
        client_ = chosen->kod;
        lines_ = {chosen->nazwa_1, chosen->nazwa_2, chosen->nazwa_3, chosen->nazwa_4};
        nip_ = chosen->nip;
    }

    void pick_contact() {
        // Codes 0 and 9999 do not count as a client whose contacts could be listed. They are also
        // the two codes for which the client picker is offered during a correction, so picking a
        // client there clears the way.
        if (client_ == 0 || client_ == 9999)
            throw Refusal("Najpierw wskaż kontrahenta, dopiero potem osobę do kontaktów...", "Nic z tego...", 4s);
        const auto chosen = screens::get_ktnt(ctx, "O", client_, client_text_);
        if (!chosen) return;  // a picker left without a choice changes nothing
        edited_.contact = chosen->person.nazwisko.trimmed() + " " + chosen->person.imie.trimmed();
        edited_.phone = chosen->phone;
        // Kept apart from edited_ until save(), which prefers it to the booking's own stamp.
        contact_stamp_ = chosen->person.time_rej.compact();
        // The details below the phone follow the person just picked, so papers printed before
        // saving already name that person.
        contact_ = contact_details(chosen->person);
    }

    // ---- Papers and campaigns

    VisitPapers papers() const { return {row_, vehicle_, lent_, contact_, lines_, nip_, row_end(row_), end_}; }

    // The agreement is stored first, and the stored record is what gets printed. If storing fails,
    // no paper comes out.
    void print_agreement() {
        const Umowy contract = store_loan_agreement(ctx, papers(), variant_);
        print_loan_agreement(ctx, papers(), contract, variant_);
    }

    void check_campaigns() {
        // The check goes by the vehicle's VIN, and a booking without a known vehicle passes an
        // empty one.
        campaigns_ = campaign_check(ctx, vehicle_ ? vehicle_->nr_nadwoz : QString());
        campaigns_shown_ = true;
        // The panel closes by itself, after 20 seconds when campaigns were found and after 5 when
        // there were none. The button in the panel can close it sooner.
        campaigns_closing_.once(campaigns_.count > 0 ? 20s : 5s);
    }

    void close_campaigns() {
        // Reached both from the button and from the timer, so a second call has to do nothing:
        // otherwise the campaigns would be added to the remarks twice.
        if (!campaigns_shown_) return;
        campaigns_closing_.stop();
        campaigns_shown_ = false;
        // The remarks are touched only when there is a campaign to record; with a count of zero
        // the panel just disappears.
        if (campaigns_.count == 0) return;
        // Stored at once, without waiting for save(). The text that comes back is the whole of the
        // remarks and replaces both copies on the card.
        const QString remarks = add_campaigns_to_remarks(ctx, row_.recno, campaigns_.text);
        row_.uwagi = remarks;
        edited_.remarks = remarks.trimmed();
        refresh();
    }

    // The booking as last known to be stored. It changes only together with a write or when
    // show_stored() brings newer data.
    Schedul row_;
    const int schedule_;
    Correction edited_;
    // The client whose contacts and papers are meant, not necessarily the booking's own.
    int client_ = 0;
    bool client_found_ = false;
    QString client_text_;
    QString client_mark_;
    std::array<QString, 4> lines_;
    QString nip_;
    std::optional<Main> vehicle_;
    LentVehicle lent_;
    ContactDetails contact_;
    // Empty until a person is picked on this card, which save() takes to mean that the contact's
    // stamp is unchanged.
    std::optional<QString> contact_stamp_;
    OrderState order_;
    QString history_;
    DateTime end_;
    std::optional<QString> order_caption_;
    bool linking_ = false;
    bool linked_ = false;
    int variant_ = 1;
    CampaignCheck campaigns_;
    bool campaigns_shown_ = false;
    // A reference to the timer made by timer() in the constructor, so it must be set in the
    // initialiser list.
    ui::Timer& campaigns_closing_;
};

}  // namespace

}  // namespace vuk::schedule

// The booking is read anew at each opening. If the record is no longer there, no card appears and
// the caller is not told.
void vuk::screens::pok_graf1(Context& ctx, db::RecNo booking) {
    const auto row = ctx.table<Schedul>().get(booking);
    if (!row) return;
    schedule::VisitCard card(ctx, *row);
    card.run();
}
