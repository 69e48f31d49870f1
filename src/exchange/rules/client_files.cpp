/*
 * Exchanges party cards as small key-and-value text files, and writes a vehicle card with its
 * client as XML. On the way out, export_folder decides whether there is anywhere to write, and
 * party_file or XmlLines builds the whole content in memory before a file is touched. On the way
 * in, fimp_ktr walks the waiting files under a lock, keys_of turns the bytes into a map, and
 * import_party inserts a party that the registers lack. key_and_value and text_keys serve both
 * directions, so a change to them alters the written and the read format together.
 */
#include "exchange/rules/client_files.h"

#include <QFile>
#include <QHash>
#include <QUuid>

#include "lib/parties.h"
#include "lib/texts.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"
#include "platform/formats/text_files.h"
#include "schema/vuk/dostawcy.h"

namespace vuk::exchange {

namespace {

// The reader cuts lines at these same widths. A new key must fit into 10 characters; the longest
// now, such as KART_CENT, have 9.
const formats::Columns key_and_value{formats::Column::text("klucz", 10), formats::Column::text("wartosc", 250)};

/// The keys that are both written and read, in the file's order.
const std::pair<const char*, QString Odbiorcy::*> text_keys[] = {
    {"NAZWA", &Odbiorcy::nazwa},     {"NAZWA_1", &Odbiorcy::nazwa_1}, {"NAZWA_2", &Odbiorcy::nazwa_2},
    {"NAZWA_3", &Odbiorcy::nazwa_3}, {"NAZWA_4", &Odbiorcy::nazwa_4}, {"NIP", &Odbiorcy::nip},
    {"KLUCZ_1", &Odbiorcy::klucz_1}, {"KLUCZ_2", &Odbiorcy::klucz_2}, {"KLUCZ_3", &Odbiorcy::klucz_3},
    {"KLUCZ_4", &Odbiorcy::klucz_4}, {"KLUCZ_5", &Odbiorcy::klucz_5},
};

// A folder that cannot be made counts like one that is not set: the exports then do nothing and
// the user's work goes on without an error.
std::optional<Path> export_folder(const Context& ctx) {
    const Path folder = ctx.path(ctx.settings.frst.frst_pthe);
    if (folder.empty()) return std::nullopt;
    try {
        return folder.make_folder();
    } catch (const Failure&) {
        return std::nullopt;
    }
}

QByteArray party_file(const Context& ctx, const QString& kind, const Odbiorcy& party) {
    formats::Table table{key_and_value};
    const auto add = [&](const QString& key, const QString& value) { table.rows.push_back({key, value}); };
    add("CODE_PAGE", "1250");
    // This is the day of the export, not the party's own data_rej. import_party takes it as the
    // registration date, and rejects a file without it.
    add("DATA_REJ", ctx.today().text());
    add("GODZ_REJ", ctx.now().time_text());
    add("SYSTEM", "VUK");
    add("TYP_KTR", kind);
    add("KART_CENT", str(party.kod, 6));
    for (const auto& [key, member] : text_keys) add(key, party.*member);
    add("TELEFON", party.tel_2);
    add("E_MAIL", party.e_mail);
    add("USER", ctx.user.has_user);
    return formats::fixed_width_bytes(table);
}

/// Its writer has not yet ended its last line; the end-of-file mark of the older programs does not count.
bool still_being_written(QByteArray bytes) {
    while (bytes.endsWith('\x1a')) bytes.chop(1);
    return !bytes.isEmpty() && !bytes.endsWith('\n');
}

/// The file's keys and their last values; none when it is not made of lines.
QHash<QString, QString> keys_of(const Path& file, const QByteArray& bytes) {
    formats::Table lines;
    try {
        lines = formats::read_fixed_width({bytes, file.shown()}, key_and_value);
    } catch (const Failure&) {
        return {};
    }
    QHash<QString, QString> values;
    for (const formats::Record& row : lines.rows) values[row[0].text().trimmed()] = row[1].text().trimmed();
    return values;
}

// The map is taken by value because operator[] adds an empty entry for a key that is not there. A
// key absent from the file therefore reads as empty text, and the caller's map stays as it was.
void import_party(Context& ctx, QHash<QString, QString> values) {
    // The upper limit matches the six places that party_file gives the code. Zero or text without
    // a leading number fails the check, and the party is dropped without a message.
    const Decimal code = Decimal::leading(values["KART_CENT"]).trunc();
    if (values["DATA_REJ"].isEmpty() || values["SYSTEM"].isEmpty() || code <= 0 || code > 999'999) return;

    Odbiorcy party;
    party.kod = code.to_int();
    for (const auto& [key, member] : text_keys) party.*member = values[key];
    party.nip_0 = cnv_nip(party.nip);
    // A date that is filled but does not parse does not stop the import: the party goes in with an
    // empty date, and the time falls back to that date.
    party.data_rej = Date::parse(values["DATA_REJ"]).value_or(Date());
    party.time_rej = party.time_upd =
        DateTime::parse(QString(values["DATA_REJ"] + " " + values["GODZ_REJ"])).value_or(DateTime(party.data_rej));
    party.user = party.user_upd = values["USER"];
    party.system = values["SYSTEM"];
    // The kind comes from the file's content, not its extension; any value other than the client's
    // makes it a supplier.
    const bool is_client = values["TYP_KTR"] == PartyKind::Client;
    // Lookup and insert share one transaction. A code already in the register is left untouched:
    // the import adds parties and does not update them.
    ctx.write([&](db::Tx& tx) {
        if (is_client ? find_client(ctx, party.kod) : find_supplier(ctx, party.kod)) return;
        // The supplier register is addressed through the client's row type, so one filled `party`
        // serves both.
        tx.insert(is_client ? ctx.table<Odbiorcy>() : ctx.table_as<Odbiorcy, Dostawcy>(), party);
    });
}

/// One element to a line, indented by tabs.
class XmlLines {
public:
    void open(const QString& name, const QString& attribute = {}) {
        line("<" + join_filled({name, attribute}) + ">");
        // Pushed after the line is written, so the opening tag stands at its parent's depth and
        // its content one tab deeper.
        open_ << name;
    }
    void element(const QString& name, QString text, const QString& tail = {}) {
        // Characters below the blank include tabs and line breaks, so an element stays on its one
        // line; most of the others are not allowed in XML 1.0 at all.
        text.removeIf([](QChar c) { return c < u' '; });
        // The ampersand goes first. Replaced last, it would turn the "&lt;" made from "<" into
        // "&amp;lt;".
        text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;");
        line("<" + name + ">" + text + "</" + name + ">" + tail);
    }
    void empty(const QStringList& names) {
        for (const QString& name : names) element(name, {});
    }
    void line(const QString& markup) { text_ += QString(open_.size(), u'\t') + markup + "\r\n"; }
    // Closes from the innermost element outwards. takeLast runs before line counts the open
    // elements, so a closing tag lines up with its opening one.
    QString close_all() {
        while (!open_.isEmpty()) line("</" + open_.takeLast() + ">");
        return text_;
    }

private:
    QString text_;
    QStringList open_;
};

// Blanks around a removed sign stay: "A & B" becomes "A  B" with two blanks.
QString without_ampersand(const QString& text) { return text.trimmed().remove(u'&'); }

// The reader expects these very oddities: the blank after USERID, and the surname under FIRSTNAME.
void write_customer(XmlLines& xml, const Context& ctx, const Odbiorcy& client) {
    // CUSTOMER is left open on purpose of the layout: write_vehicle, called next, nests
    // PRESENTVEHICLE inside it, and close_all ends both.
    xml.open("CUSTOMER", QString(R"(CUSTID="%1")").arg(client.kod));
    xml.element("USERID", ctx.user.has_user.trimmed(), " ");
    xml.element("ADDEDCUSTOMERDATE", client.time_rej.text());
    xml.element("CUSTOMERTYPE", "Retail");
    xml.empty({"COMPANYNAME", "TITLE"});
    xml.element("FIRSTNAME", without_ampersand(client.nazwa_1));
    xml.element("SURNAME", without_ampersand(client.nazwa_2));
    xml.empty({"PHONENO"});
    xml.element("MOBILE", client.tel_2.trimmed());
    xml.empty({"WORKNO"});
    xml.element("EMAIL", client.e_mail.trimmed());
    xml.element("ADDRESS1", without_ampersand(client.nazwa_4));
    xml.empty({"ADDRESS2"});
    // nazwa_3 holds postcode and town in one text: "00-950 Warszawa" gives "00-950" from places 1
    // to 6 below, and "Warszawa" from place 8.
    xml.element("CITY", without_ampersand(substr(client.nazwa_3, 8, 50)));
    xml.empty({"COUNTY"});
    xml.element("POSTCODE", without_ampersand(substr(client.nazwa_3, 1, 6)));
    xml.element("COUNTRY", pad_right(client.kraj, 2));
    xml.element("STATUS", "Active customer");
    // Written as a raw line because element would give an opening and a closing tag instead of
    // this single one.
    xml.line("<PREFCONTACT/>");
    xml.empty({"BESTCONTACTTIME", "DPAPOSTAL", "DPATEL", "DPAEMAIL", "DPASMS"});
    xml.element("PREVCUST", "0");
    xml.empty({"CHANGECYCLE"});
    xml.element("SALESMANNAME", ctx.user.has_imie.trimmed() + " " + ctx.user.has_nazwisko.trimmed());
}

void write_vehicle(XmlLines& xml, const Main& card) {
    xml.open("PRESENTVEHICLE", QString(R"(ID="%1")").arg(card.pozycja));
    xml.empty({"PRESTRANSMISSION", "PRESSERVICEHISTORY", "PRESOWNERS", "PRESMAKEID"});
    xml.element("PRESMAKE", without_ampersand(card.marka));
    xml.empty({"PRESMODELID"});
    xml.element("PRESMODEL", card.model.trimmed());
    // Filled with zeros to ten places: 123 becomes "0000000123".
    xml.element("PRESDERIVATIVEID", strzero(card.nr_komis, 10));
    xml.element("PRESDERIVATIVESTRING", without_ampersand(card.wersja));
    xml.element("PRESFUEL", pad_right(card.paliwo, 10));
    xml.element("PRESMILEAGE", "0");
    xml.element("PRESCOLOUR", pad_right(card.kolor, 4));
    xml.element("PRESENGINENO", card.nr_silnika.trimmed());
    xml.empty({"PRESDATEOFREG", "PRESTIV", "PRESSIV", "PRESREPAIRCOST"});
    xml.element("PRESMODELYEAR", str(card.rok_prod, 4));
}

}  // namespace

void fexp_ktr(Context& ctx, const QString& kind, const Odbiorcy& party) {
    // Read afresh so that a folder changed since the settings were loaded is used for this export.
    ctx.reread_settings(&Settings::frst);
    const auto folder = export_folder(ctx);
    if (!folder) return;
    const bool is_client = kind == PartyKind::Client;
    const QByteArray bytes = party_file(ctx, is_client ? PartyKind::Client : PartyKind::Supplier, party);
    // Number 3725 for a client gives "S0003725.ODB".
    const auto file = [&](int number) { return *folder / ("S" + strzero(number, 7) + (is_client ? ".ODB" : ".DST")); };
    // The file is written whole under a name that no reader takes, and then given the first free number: a reader
    // never sees half a file, and no export replaces another's.
    const Path aside = *folder / ("S" + QUuid::createUuid().toString(QUuid::Id128) + ".tmp");
    aside.write(bytes);
    // Only a starting point: at 01:02:05 it is 3725, and a second export in that second finds the
    // name taken and moves on to 3726.
    int number = ctx.now().seconds_of_day();
    // QFile::rename does not replace an existing file but returns false, which is what makes the
    // search for a free number work.
    while (!QFile::rename(aside.native(), file(number).native())) {
        // Once the set-aside file is gone no number can succeed, and without this check the loop
        // would never end.
        if (!aside.exists()) throw Failure(Fault::WriteFailed, "Nie można zapisać pliku: " + file(number).shown());
        ++number;
    }
}

void fexp_xml(const Context& ctx, int card_number, int client_code) {
    // The format is tested first, so the folder is not created when XML is not the chosen export.
    const auto folder = ctx.settings.frst.frst_frm == "X" ? export_folder(ctx) : std::nullopt;
    if (!folder || client_code == 0) return;
    const auto client = find_client(ctx, client_code);
    const auto card = find_vehicle(ctx, card_number);
    if (!client || !card) return;
    XmlLines xml;
    xml.open("ResultSet");
    write_customer(xml, ctx, *client);
    write_vehicle(xml, *card);
    (*folder / (strzero(card_number, 6) + ".xml")).write(encode(xml.close_all()));
}

void fimp_ktr(Context& ctx) {
    const Path folder = ctx.path(ctx.settings.frst.frst_pthi);
    if (folder.empty()) return;
    // Held until the function returns. A second workstation does not wait for it but leaves the
    // files to the first.
    const auto lock = ctx.db.try_lock(ctx.own_container(), "crm_tmp");
    if (!lock) return;
    for (const Path& file : folder.files("*.ODB")) {
        QByteArray bytes;
        try {
            bytes = file.read();
        } catch (const Failure&) {
            continue;  // gone meanwhile, or held by its writer
        }
        const QHash<QString, QString> keys = keys_of(file, bytes);
        // The file stays for a later run, when its writer has ended the last line.
        if (!keys.isEmpty() && still_being_written(bytes)) continue;
        import_party(ctx, keys);
        // Comes after the import, so a write that throws leaves the file in place. A party already
        // registered has its file deleted too.
        file.remove();
    }
}

}  // namespace vuk::exchange
