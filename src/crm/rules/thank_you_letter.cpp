/*
 * Makes the text of a thank-you letter from a CRM task and prints it. letter_task reads the
 * record, letter_template picks one of four texts by the kind of letter and the addressee's sex,
 * filled_letter puts the data in, and print_letter sends the result to the printer. Lines are
 * parted by a carriage return in the built-in texts, and print_letter turns these into line feeds
 * for the report.
 */
#include "crm/rules/thank_you_letter.h"

#include "lib/letterhead.h"
#include "lib/parties.h"
#include "lib/showroom_rows.h"
#include "platform/report/print_service.h"
#include "schema/jaq/odbiorcy.h"
#include "schema/jaq/pojazdy.h"
#include "schema/jaq/prac.h"

namespace vuk::crm {

namespace {

constexpr int order_kind = 14;
// Bounds the filling when a value contains a placeholder: a town stored as "<<MIASTO>>" would
// otherwise be replaced by itself without end.
constexpr int most_passes = 1000;

const QString r = "\r";

// Surname, first name, town and street each take a line of the address; only the salutation
// depends on the addressee.
QString opening(Addressee to) {
    return "<<MIASTO>>; <<DATA>>" + r + r + "<<KL_NAZWISKO>>" + r + "<<KL_IMIE>>" + r + "<<KL_MIASTO>>" + r +
           "<<KL_ADRES>>" + r + r + r + r + (to == Addressee::Woman ? "Szanowna Pani," : "Szanowny Panie,") + r + r +
           r + r;
}

QString closing() {
    return "Szef Sprzedaży: Marek Wiśniewski" + r + r + "Doradca Handlowy: <<PR_IMIE>> <<PR_NAZWISKO>>";
}

// Polish needs three cases of the polite form here: "Pani/Pana" for whose order it is, "Pani/Panu"
// for whom the catalogue is sent to, "Panią/Pana" for whom the adviser keeps informed. One
// variable could not serve them, as the man's form differs in the second and the woman's in the
// third.
QString order_body(Addressee to) {
    const bool woman = to == Addressee::Woman;
    const QString yours = woman ? "Pani" : "Pana";
    return QString("Dziękujemy za złożenie zamówienia na samochód marki Mercator <<MODEL>>.") + r + "Zapewniamy, że " +
           yours + " zamówienie realizujemy z największą starannością." + r + r +
           QString(woman ? "Przesyłamy Pani" : "Przesyłamy Panu") +
           " katalog akcesoriów i wyposażenia dodatkowego, z którym warto zapoznać się przed odbiorem samochodu." + r +
           r + yours + " umowę prowadzi doradca handlowy <<PR_IMIE>> <<PR_NAZWISKO>> (tel.<<PR_TELEFON>>, " +
           "tel.kom.<<PR_KOMORKA>>, e-mail: <<PR_EMAIL>>), który będzie " + QString(woman ? "Panią" : "Pana") +
           " informował o postępach realizacji zamówienia." + r + r + "Z poważaniem" + r + r;
}

QString purchase_body(Addressee to) {
    const bool woman = to == Addressee::Woman;
    // The first literal is wrapped in QString because the operand after it is a plain character
    // pointer, and two of those cannot be added.
    return QString("Dziękujemy za zaufanie, jakim ") + (woman ? "obdarzyła Pani" : "obdarzył Pan") +
           " Salon Mercator Radom, wybierając samochód naszej marki." + r + r +
           "Życzymy wiele przyjemności i bezpieczeństwa w codziennym użytkowaniu samochodu." + r + r +
           "Zapraszamy na naszą stronę www.mercator-radom.pl, gdzie znajdzie " + (woman ? "Pani" : "Pan") +
           " telefony działów sprzedaży, serwisu, części i akcesoriów oraz aktualne promocje i imprezy." + r + r +
           "Wkrótce " + (woman ? "otrzyma Pani" : "otrzyma Pan") + " od nas ankietę zadowolenia klienta." + r +
           (woman ? "Pani" : "Pana") + " uwagi pomogą nam w doskonaleniu naszej obsługi." + r +
           "Mamy nadzieję na długą i owocną współpracę." + r + r;
}

}  // namespace

// A task can be read like an order because save_thank_you keeps the client, contact, vehicle and
// employee in the same fields that thank_you_for reads. A sub-category other than 14 makes it a
// purchase letter.
LetterTask letter_task(const Context& ctx, const Crm& record) {
    LetterTask letter;
    letter.order = record.sub_kat == order_kind;
    letter.task = thank_you_for(ctx, record);
    return letter;
}

QString letter_caption(const LetterTask& letter) {
    return letter.order ? "Podziękowanie za zamówienie" : "Podziękowanie za dokonanie zakupu";
}

// "Nowak Anna" gives a woman and "Nowak Jan" a man. An empty contact also counts as a man.
Addressee addressee_of(const QString& person) {
    return person.trimmed().toUpper().endsWith(u'A') ? Addressee::Woman : Addressee::Man;
}

QString built_in_template(bool order, Addressee to) {
    return opening(to) + (order ? order_body(to) : purchase_body(to)) + closing();
}

QString built_in_town() { return "Radom"; }

QString letter_template(const ListSettings& list, bool order, Addressee to) {
    const bool woman = to == Addressee::Woman;
    const QString& stored =
        order ? (woman ? list.list_tekst_k : list.list_tekst_m) : (woman ? list.list_tekst2_k : list.list_tekst2_m);
    // Storing an empty text is therefore the way back to the built-in template.
    return stored.isEmpty() ? built_in_template(order, to) : stored;
}

void set_letter_template(ListSettings& list, bool order, Addressee to, const QString& text) {
    const bool woman = to == Addressee::Woman;
    // The choice must stay a reference to the field itself; with a copy the assignment below would
    // not reach the settings. Keep its order the same as in letter_template, or a text would be
    // read back for another letter.
    QString& stored =
        order ? (woman ? list.list_tekst_k : list.list_tekst_m) : (woman ? list.list_tekst2_k : list.list_tekst2_m);
    stored = text;
}

// A client, vehicle or employee that is not found does not stop the letter: its placeholders are
// replaced by blanks.
QString filled_letter(const Context& ctx, const QString& templ, const LetterTask& letter) {
    const auto client = showroom_client(ctx, letter.task.client);
    const auto car = showroom_vehicle(ctx, letter.task.vehicle);
    // Names, phones and e-mail of one record of the family's employee file, the one that describes him on the form.
    const auto employees = ctx.central_employees();
    const auto salesman =
        employees ? employees->match(jaq::Prac::by::prac1, {letter.task.employee}).first() : std::nullopt;
    const QList<std::pair<QString, QString>> values{
        {"<<MIASTO>>", ctx.settings.list.list_miasto.trimmed()},
        {"<<DATA>>", ctx.today().text()},
        {"<<MARKA>>", car ? car->marka.trimmed() : ""},
        {"<<MODEL>>", car ? car->model.trimmed() : ""},
        {"<<KL_NAZWISKO>>", client ? client->nazwisko.trimmed() : ""},
        {"<<KL_IMIE>>", client ? client->imie.trimmed() : ""},
        {"<<KL_MIASTO>>", client ? client->kod_poczt.trimmed() + " " + client->miasto.trimmed() : " "},
        {"<<KL_ADRES>>", client ? client->adres.trimmed() : ""},
        {"<<PR_NAZWISKO>>", salesman ? salesman->nazwisko.trimmed() : ""},
        {"<<PR_IMIE>>", salesman ? salesman->imie.trimmed() : ""},
        {"<<PR_TELEFON>>", salesman ? salesman->telefon.trimmed() : ""},
        {"<<PR_KOMORKA>>", salesman ? salesman->komorka.trimmed() : ""},
        {"<<PR_EMAIL>>", salesman ? salesman->email.trimmed() : ""},
    };
    QString text = templ;
    // Each pass replaces at most one occurrence of each placeholder, so a name used three times
    // takes three passes, and a further one that finds nothing ends the loop. Matching is
    // case-sensitive, and a placeholder missing from the table stays in the text.
    for (int pass = 0; pass < most_passes; ++pass) {
        bool replaced = false;
        for (const auto& [placeholder, value] : values) {
            const auto at = text.indexOf(placeholder);
            if (at < 0) continue;
            text.replace(at, placeholder.size(), value);
            replaced = true;
        }
        if (!replaced) break;
    }
    return text;
}

bool print_letter(Context& ctx, const QString& text) {
    report::Data data = letterhead_data(ctx);
    // The campaign letters print through list_dr too and give "oznaczenie" the campaign's sign;
    // this letter has none, so it is set empty.
    data.set("dr_list", QString(text).replace(u'\r', u'\n'))
        .set("list", true)
        .set("oznaczenie", QString())
        .set("VIN", QString());
    const QString layout = ctx.settings.logo.mb_logo_fak == "T" ? "list_drl" : "list_dr";
    return ctx.prints().print({.parts = {{layout, data}}, .destination = report::Destination::Ask});
}

}  // namespace vuk::crm
