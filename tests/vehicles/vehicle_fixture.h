// A site with a few cards, for the tests of the vehicle register's screens.
#pragma once

#include <QLabel>
#include <QLineEdit>

#include "kit/site/screen_test.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "screens/vehicles.h"

namespace vuk::test {

/// The fields, labels and list cells of the front window whose text does not fit where it is shown.
inline QStringList cut_texts(const ui::Form& form) {
    QStringList cut;
    const auto check = [&](const QWidget& shown, const QString& text, int room) {
        const int needed = shown.fontMetrics().horizontalAdvance(text);
        if (needed > room) cut << shown.objectName() + " [" + text + "] " + str(needed) + " > " + str(room);
    };
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        if (edit->isVisible())
            check(*edit, edit->text(), edit->contentsRect().marginsRemoved(edit->textMargins()).width() - 4);
    }
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        if (label->wordWrap()) {
            const QRect needed =
                label->fontMetrics().boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text());
            if (needed.height() > label->contentsRect().height())
                cut << label->objectName() + " [" + label->text() + "]";
            continue;
        }
        // A caption's access key is drawn underlined, without its "&".
        const QString shown = label->buddy() ? QString(label->text()).remove(u'&') : label->text();
        for (const QString& line : shown.split(u'\n')) check(*label, line, label->contentsRect().width());
    }
    for (const ui::GridView* grid : form.findChildren<ui::GridView*>()) {
        for (int column = 0; grid->isVisible() && column < grid->column_count(); ++column) {
            for (int row = 0; row < grid->row_count(); ++row)
                check(*grid, grid->cell_text(row, column), grid->cell_rect(row, column).width() - 4);
        }
    }
    return cut;
}

class VehiclesTest : public ScreenTest {
public:
    static constexpr char astra_vin[] = "W0L0AHL4885123456";
    static constexpr char unknown_vin[] = "WDB9066331S777888";

    VehiclesTest() {
        astra = describe(add_card(1, "OPEL", astra_vin, "WA 12345", "NOWAK", 12), "Astra", "1.6 Enjoy", "Z16XER 1043",
                         Date(2018, 5, 14));
        transit = describe(add_card(2, "FORD", "WF0XXXTTGXAB00777", "KR 900XY", "ZIELIŃSKI", 0), "Transit",
                           "2.2 TDCi Van 350 L3", "QVFA 80512", Date(2016, 9, 2));
        client = add_client(12, "NOWAK", "600100200");
    }

    Main add_card(int number, const QString& make, const QString& vin, const QString& plate = {},
                  const QString& surname = {}, int owner = 0) {
        return add<Main>([&](Main& card) {
            card.pozycja = number;
            card.marka = make;
            card.nr_nadwoz = vin;
            card.nr_rej_pl = plate;
            card.nazwisko = surname;
            card.wlasciciel = owner;
        });
    }
    /// What the register shows of a card beside its make and owner.
    Main describe(const Main& card, const QString& model, const QString& version, const QString& engine,
                  Date registered) {
        return change(card, [&](Main& row) {
            std::tie(row.model, row.wersja, row.nr_silnika) = std::tuple(model, version, engine);
            std::tie(row.dat_rej_pl, row.rok_prod) = std::tuple(registered, registered.year());
        });
    }
    Odbiorcy add_client(int code, const QString& name, const QString& telephone) {
        return add<Odbiorcy>([&](Odbiorcy& row) {
            row.kod = code;
            row.nazwa = row.nazwa_1 = name;
            row.tel_2 = telephone;
        });
    }
    Zlecenia add_order(int vehicle, int number, const QString& status = "Z") {
        return add<Zlecenia>([&](Zlecenia& order) {
            order.pozycja = vehicle;
            order.zlecenie = number;
            order.status = status;
            order.typ_zlec = "P";
            order.data = Date(2026, 1, 12);
            order.licznik = 84'200;
        });
    }
    /// The client of the first card, with names, address and e-mail at the full width of their fields.
    Odbiorcy widen_client() {
        return client = change(client, [](Odbiorcy& row) {
                   row.kod = 123'456;
                   row.nazwa_1 = "Przedsiębiorstwo Handlowo-Usługowe Auto-Serwis Moto-Centrum";
                   row.nazwa_2 = "Wiśniewski i Synowie Spółka Jawna, Oddział w Piasecznie nr 2";
                   row.nazwa_3 = "05-500 Piaseczno-Zalesie Górne, powiat piaseczyński, Polska";
                   row.nazwa_4 = "ul. Konstytucji Trzeciego Maja 140/142 lok. 12, budynek C";
                   row.nip = "PL1234567890";
                   row.e_mail = "serwis.piaseczno@przedsiebiorstwo-moto.pl";
               });
    }
    MainPage& open_page() { return show_page(screens::vehicles_page(ctx)); }
    void confirm_with(const QString& phrase) {
        user.answer(true);
        user.enter("pole_haslo", phrase);
    }

    Main astra, transit;
    Odbiorcy client;
};

}  // namespace vuk::test
