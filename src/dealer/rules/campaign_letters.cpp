/*
 * Turns the vehicles of a service campaign into a list of people to notify, fills their letters,
 * records the notices and exports the list. addressees() draws on the workshop's or the showroom's
 * tables and brings both to one row layout, which fill_letter() and the export share.
 * stamp_notification() dates the campaign entry and note_letter() adds the letter to the client's
 * contacts, each in its own write. The export builds one table and hands it to the writer of the
 * chosen format.
 */
#include "dealer/rules/campaign_letters.h"

#include "lib/codes.h"
#include "lib/lost_characters.h"
#include "lib/parties.h"
#include "platform/base/text.h"
#include "platform/formats/dbase.h"
#include "platform/formats/excel.h"
#include "platform/formats/text_files.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/jaq/prac.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/main.h"
#include "vehicles/rules/showroom.h"

namespace vuk::dealer {

namespace {

// A stop for fill_letter(): a value that contains its own placeholder would otherwise keep the
// replacing going for ever.
constexpr int most_passes = 1000;
/// `kategoria` and `sub_kat` of a campaign notice.
constexpr int contact_category = 2;
constexpr int campaign_notice = 7;

// Overwrites all the name fields and the tax number together, so a second call replaces the first
// client completely. The cuts to 15 and 50 characters match the column widths in
// addressee_table().
void take_client(Addressee& row, const Odbiorcy& client) {
    row.nazwa = client.nazwa.left(15);
    row.nazwa_1 = client.nazwa_1.left(50);
    row.nazwa_2 = client.nazwa_2.left(50);
    row.nazwa_3 = client.nazwa_3.left(50);
    row.nazwa_4 = client.nazwa_4.left(50);
    row.nip = client.nip.left(15);
}

std::optional<Addressee> workshop_addressee(const Context& ctx, const QString& vin) {
    auto card = is_blank(vin) ? std::nullopt : ctx.table<Main>().match(Main::by::main3, {vin.trimmed()}).first();
    // Second try with the shortened number, for cards not found under the full one. Numbers of
    // three characters or fewer are not tried again.
    if (!card && vin.trimmed().size() > 3) card = ctx.table<Main>().match(Main::by::main3, {short_vin(vin)}).first();
    if (!card) return std::nullopt;
    Addressee row;
    row.pojazd = card->pozycja;
    row.marka = card->marka;
    row.model = card->model;
    row.wersja = card->wersja.left(30);
    row.nr_rej = card->nr_rej_pl;
    if (const auto owner = find_client(ctx, card->wlasciciel)) take_client(row, *owner);
    row.klient = card->wlasciciel;
    const int user = card->uzytkownik;
    // The vehicle's user takes precedence over its owner, unless the code is 0, the one-off client
    // or the owner again. With owner 120 and user 345 the letter goes to 345.
    if (user != 0 && user != ClientCode::OneOffShort && user != card->wlasciciel) {
        row.klient = user;
        if (const auto client = find_client(ctx, user)) take_client(row, *client);
    }
    return row;
}

// Without the showroom's database or a known buyer the row still comes back, with the vehicle's
// data and no client. `pojazd` is left alone, as there is no workshop card to point to.
std::optional<Addressee> showroom_addressee(const Context& ctx, const QString& vin) {
    const auto vehicle = vehicles::find_showroom_vehicle(ctx, vin);
    if (!vehicle) return std::nullopt;
    Addressee row;
    row.marka = vehicle->marka;
    row.model = vehicle->model;
    row.wersja = vehicle->wersja.left(30);
    const auto showroom = ctx.jaq();
    const auto buyer =
        showroom ? showroom->table<jaq::Odbiorcy>().match(jaq::Odbiorcy::by::odbior1, {vehicle->odbiorca}).first()
                 : std::nullopt;
    if (buyer) {
        row.nazwa = buyer->nazwa.left(15);
        // Surname, first name, town and address go into `nazwa_1` to `nazwa_4` in this order
        // because fill_letter() reads them so. The post code shares the town's field.
        row.nazwa_1 = buyer->nazwisko;
        row.nazwa_2 = buyer->imie;
        row.nazwa_3 = (buyer->kod_poczt + " " + buyer->miasto).left(50);
        row.nazwa_4 = buyer->adres;
        row.nip = buyer->nip.left(15);
        row.klient = buyer->kart_cent;
    }
    return row;
}

/// The texts that a text file's code page cannot hold whole, as the dBase and Excel writers give them.
std::vector<formats::LostCharacters> lost_in_text_file(const formats::Table& table, CodePage page) {
    std::vector<formats::LostCharacters> lost;
    for (size_t row = 0; row < table.rows.size(); ++row) {
        for (size_t at = 0; at < table.columns.size(); ++at) {
            const QString text = table.rows[row][at].text();
            // A text is whole if it survives the way into the code page and back; a character that
            // the page lacks returns as something else. Rows are reported counting from 1.
            if (decode(encode(text, page), page) != text)
                lost.push_back({static_cast<int>(row) + 1, table.columns[at].name, text.trimmed()});
        }
    }
    return lost;
}

QString campaign_description(const AksList& campaign) {
    return campaign.opis_1.trimmed() + " " + campaign.opis_2.trimmed() + " " + campaign.opis_3.trimmed();
}

}  // namespace

std::vector<Addressee> addressees(const Context& ctx, const std::vector<CampaignVehicle>& vehicles,
                                  AddressSource source, bool skip_settled) {
    std::vector<Addressee> list;
    for (const CampaignVehicle& vehicle : vehicles) {
        // A filled `rozliczono` marks the entry as settled.
        if (skip_settled && !is_blank(vehicle.entry.rozliczono)) continue;
        std::optional<Addressee> row;
        const QString vin = vehicle.entry.nr_nadwoz.trimmed();
        // A vehicle known to both sides is taken from the workshop unless the showroom was asked
        // for. The choice is made by the vehicle's numbers, so a workshop search that finds
        // nothing does not go on to the showroom.
        if (vehicle.vuk != 0 && source != AddressSource::Showroom) {
            row = workshop_addressee(ctx, vin);
        } else if (vehicle.jaq != 0 && source != AddressSource::Workshop) {
            row = showroom_addressee(ctx, vin);
        }
        if (!row) continue;
        row->vin = vin;
        row->rekord = vehicle.entry.recno;
        // Counted from the rows already accepted, so skipped vehicles leave no gaps in the
        // numbering.
        row->licz_porz = static_cast<int>(list.size()) + 1;
        list.push_back(*row);
    }
    return list;
}

Signer signing_employee(const Context& ctx) {
    const User& user = ctx.user;
    const auto employees = ctx.central_employees();
    // Without an employee number or the employee table the letter is signed with the user's names
    // alone, and the remaining details keep their defaults.
    if (user.has_prac == 0 || !employees) return {user.has_imie, user.has_nazwisko};
    const jaq::Prac employee = employees->match(jaq::Prac::by::prac1, {user.has_prac}).first_or_blank();
    return {employee.imie, employee.nazwisko, employee.telefon, employee.komorka, employee.email, true};
}

QString fill_letter(const Context& ctx, const QString& text, const AksList& campaign, const Addressee& addressee,
                    const Signer& signer) {
    const std::vector<std::pair<QString, QString>> values{
        {"<<MIASTO>>", ctx.settings.aks.aks_miasto},
        {"<<DATA>>", ctx.today().text()},
        {"<<OPIS_AKCJI>>", campaign_description(campaign)},
        {"<<MARKA>>", addressee.marka},
        {"<<MODEL>>", addressee.model},
        {"<<WERSJA>>", addressee.wersja},
        {"<<NR_REJ>>", addressee.nr_rej},
        {"<<NR_VIN>>", addressee.vin},
        {"<<KL_NAZWISKO>>", addressee.nazwa_1},
        {"<<KL_IMIE>>", addressee.nazwa_2},
        {"<<KL_MIASTO>>", addressee.nazwa_3},
        {"<<KL_ADRES>>", addressee.nazwa_4},
        {"<<PR_NAZWISKO>>", signer.nazwisko},
        {"<<PR_IMIE>>", signer.imie},
        {"<<PR_TELEFON>>", signer.telefon},
        {"<<PR_KOMORKA>>", signer.komorka},
        {"<<PR_EMAIL>>", signer.email},
    };
    QString filled = text;
    // Each pass replaces the first occurrence of each placeholder, so a text that has one twice
    // needs two passes and a third that finds nothing. Inserted values are searched as well, which
    // fills placeholders inside a campaign's description.
    for (int pass = 0; pass < most_passes; ++pass) {
        bool replaced = false;
        for (const auto& [placeholder, value] : values) {
            const qsizetype at = filled.indexOf(placeholder);
            if (at < 0) continue;
            filled.replace(at, placeholder.size(), value.trimmed());
            replaced = true;
        }
        if (!replaced) break;
    }
    return filled;
}

void stamp_notification(Context& ctx, db::RecNo entry) {
    if (entry == 0) return;
    ctx.write([&](db::Tx& tx) {
        const auto row = ctx.table<AksPart>().get(entry);
        if (!row) return;
        tx.change(*row, [&](AksPart& stored) {
            // Takes the first of the three dates that is still empty and stops there: with
            // `data_1a` filled, `data_1b` gets today's date. If all three are filled, the row
            // stays as it is.
            for (Date* date : {&stored.data_1a, &stored.data_1b, &stored.data_1c}) {
                if (date->empty()) {
                    *date = ctx.today();
                    return;
                }
            }
        });
    });
}

void note_letter(Context& ctx, const Addressee& addressee, const QString& letter, DateTime registered) {
    // Without a client number there is nobody to attach the contact to.
    if (addressee.klient == 0) return;
    // A client no longer found still gets the note, with a blank name and blank consents.
    const Odbiorcy client = find_client(ctx, addressee.klient).value_or(Odbiorcy());
    Crm note;
    note.status = "OLD";
    note.termin = ctx.today();
    note.termin_g = ctx.now().hhmm();
    note.kontrahent = note.kontr_lok = addressee.klient;
    note.typ_kontr = "O";
    note.ktr_opis = join_filled({client.nazwa_1, client.nazwa_2});
    note.tresc = letter.trimmed();
    note.przeznacz = "VUK";
    note.kategoria = contact_category;
    note.kat_opis = "akcja serw.- zawiadomienie";
    note.sub_kat = campaign_notice;
    note.system = "VUK";
    note.zgoda = client.zgoda;
    note.zgoda_2 = client.zgoda_2;
    note.pracownik = ctx.user.has_prac;
    note.prac_opis = join_filled({ctx.user.has_imie, ctx.user.has_nazwisko});
    // Registered when the form was opened and never corrected, so the change time stays empty.
    note.user_rej = ctx.user.has_user;
    note.time_rej = registered;
    note.stamp_rej = registered.compact();
    ctx.write([&](db::Tx& tx) { tx.insert(ctx.table<Crm>(), note); });
}

formats::Table addressee_table(const std::vector<Addressee>& list) {
    using formats::Column;
    // The columns and the values pushed below are matched by position, so a new column needs its
    // value at the same place in both. The names keep within the ten characters that dBase allows.
    formats::Table table{
        {Column::text("VIN", 20), Column::number("pojazd", 6), Column::text("marka", 20), Column::text("model", 20),
         Column::text("wersja", 30), Column::text("nr_rej", 20), Column::text("nazwa", 15), Column::text("nazwa_1", 50),
         Column::text("nazwa_2", 50), Column::text("nazwa_3", 50), Column::text("nazwa_4", 50), Column::text("nip", 15),
         Column::number("klient", 6), Column::number("licz_porz", 6), Column::number("rekord", 10)},
        {}};
    for (const Addressee& row : list) {
        table.rows.push_back({row.vin, row.pojazd, row.marka, row.model, row.wersja, row.nr_rej, row.nazwa, row.nazwa_1,
                              row.nazwa_2, row.nazwa_3, row.nazwa_4, row.nip, row.klient, row.licz_porz,
                              static_cast<qint64>(row.rekord)});
    }
    return table;
}

Path export_addressees(const Context& ctx, const std::vector<Addressee>& list, const QString& folder,
                       const QString& name, ExportFormat format) {
    const QString file_name = name.trimmed();
    // Blanks around the name are trimmed away first; one inside it is refused.
    if (file_name.isEmpty() || file_name.contains(' '))
        throw Refusal("Błędna nazwa pliku, popraw...", "Nic z tego...", 4s).at("pole_plik");
    const Path target_folder = ctx.path(folder.trimmed());
    // A failure to create the folder is swallowed because the test below decides: it refuses if
    // the folder is not there, whatever the cause.
    try {
        target_folder.make_folder();
    } catch (const Failure&) {
    }
    if (!target_folder.is_folder())
        throw Refusal("Nie mogę utworzyć wskazanego foldera docelowego...", "Nic z tego...", 4s).at("pole_folder");
    const QString extension = format == ExportFormat::Text ? ".csv" : format == ExportFormat::Excel ? ".xls" : ".dbf";
    // A name with a dot is kept as typed, so "list" becomes "list.csv" but "list.txt" stays. The
    // writer is chosen by `format`, not by the ending.
    const Path file = target_folder / (file_name.contains('.') ? file_name : file_name + extension);
    const formats::Table table = addressee_table(list);
    if (format == ExportFormat::Text) {
        formats::write_delimited(file, table);
        // The Excel and dBase writers return the characters they lost; for the text file they are
        // worked out separately, with the code page of `formats::csv`.
        tell_lost_characters(ctx, lost_in_text_file(table, formats::csv.page));
    } else if (format == ExportFormat::Excel) {
        tell_lost_characters(ctx, formats::write_excel(file, table));
    } else {
        tell_lost_characters(ctx, formats::write_dbase(file, table));
    }
    return file;
}

}  // namespace vuk::dealer
