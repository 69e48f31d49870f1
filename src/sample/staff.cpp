// The sample employees, their logins and their places in schedule A.
#include <map>

#include "lib/login.h"
#include "lib/texts.h"
#include "sample/sample_site.h"
#include "sample/steps.h"
#include "schema/jaq/prac.h"
#include "schema/vuk/kody.h"

namespace vuk::sample {

namespace {

// `kind` decides the place in the schedule: "M" gets a workplace, "D" an adviser's desk, and other
// kinds neither. An empty login means an employee record without an account.
struct Person {
    int code;
    QString first_name;
    QString surname;
    /// `prac.rodzaj`
    QString kind;
    QString position;
    /// Empty for those who only use the time clock.
    QString login;
    QString rights;
    QString stations;
    int highest_discount = 0;
};

// The codes must agree with `advisers` and `mechanics` in steps.h, from which orders take their
// people. The order of the rows is also the order of places and desks in the schedule.
const Person staff[] = {
    {1, "Adam", "Nowak", "D", "kierownik serwisu", admin_login, "ADSZKLBMRGO", "12", 99},
    {2, "Ewa", "Zielińska", "D", "doradca serwisowy", "EWA", "SKR", "12", 15},
    {3, "Piotr", "Wójcik", "D", "doradca serwisowy", "PIOT", "SDGK", "12", 25},
    {4, "Marta", "Krawczyk", "D", "doradca blacharni", "MART", "SK", "2", 10},
    {11, "Jan", "Kowalczyk", "M", "mistrz", "JAN", "M", "12"},
    {12, "Tomasz", "Mazur", "M", "mechanik"},
    {13, "Łukasz", "Dudek", "M", "mechanik"},
    {14, "Marek", "Sikora", "M", "mechanik"},
    {15, "Paweł", "Baran", "M", "elektryk"},
    {16, "Rafał", "Wróbel", "M", "diagnosta"},
    {17, "Grzegorz", "Pawlak", "M", "blacharz"},
    {18, "Michał", "Górski", "M", "lakiernik"},
    {storeman, "Robert", "Kaczmarek", "X", "magazynier", "ROB", "Z", "12"},
};

// Draws from the dice, so two calls for the same person give different records.
jaq::Prac employee_of(const Person& person, Sample& sample) {
    jaq::Prac row;
    row.kod = row.kod_mech = person.code;
    row.nazwa = without_polish_letters(person.surname + " " + person.first_name).toUpper();
    row.imie = person.first_name;
    row.nazwisko = person.surname;
    row.kod_poczt = "05-500";
    row.miasto = "Piaseczno";
    row.adres = sample.dice.fill("ul. Polna 19");
    row.rodzaj = person.kind;
    row.typ_prac = "AKT";
    row.stawka = "0";
    // Employment begins on the first of a month, that of a day 200 to 3000 days ago.
    row.data_od = (sample.ctx.today() - sample.dice.between(200, 3000)).first_of_month();
    row.baza_godz = 168;
    row.stanowisko = person.position;
    row.komorka = sample.dice.fill("600 555 999");
    row.email = row.e_mail =
        without_polish_letters(person.first_name + "." + person.surname).toLower() + "@dabrowa.example";
    return row;
}

// `password` is stored as it comes, so the caller must pass the digest and not the plain text.
Kody account_of(const Person& person, const QString& password) {
    Kody account;
    account.kod = person.login;
    account.imie = person.first_name;
    account.nazwisko = person.surname;
    account.pasword = password;
    account.acc_mod = person.rights;
    account.serwis = person.stations;
    account.nr_prac = account.nr_dor = person.code;
    account.kasa = 1;
    account.rabat_t = account.rabat_u = person.highest_discount;
    account.lang = "PL";
    account.folder = default_user_folder;
    return account;
}

// The two counters grow before use, so the entries start at 1. With the present staff there are 8
// places and 4 desks; the storeman appears in neither.
void fill_schedule(GrfSettings& schedule) {
    int places = 0;
    int desks = 0;
    for (const Person& person : staff) {
        if (person.kind == "M") {
            schedule.grf_naz[++places] = person.surname;
            schedule.grf_ops[places] = person.position;
            schedule.grf_rej[places].clear();
            // Name, position and code of one person share the same entry number and have to be
            // written together.
            schedule.grf_nrp[places] = person.code;
        } else if (person.kind == "D") {
            schedule.grf_dor_names[++desks] = person.first_name + " " + person.surname;
            schedule.grf_donr[desks] = person.code;
        }
    }
    // The totals go in after the loop, when both counters are final.
    schedule.grf_ile[1] = places;
    schedule.grf_dor[1] = desks;
}

}  // namespace

// The order matters: digests, then the rows, then the schedule and the login, which needs the
// administrator's account to be in the table.
void add_staff(Sample& sample) {
    Context& ctx = sample.ctx;
    // Every account gets a digest with a salt of its own, so equal passwords never show as equal digests. They are
    // made before the transaction, which they would hold up.
    std::map<QString, QString> digests;
    for (const Person& person : staff) {
        // The same condition guards the account below, so the lookup of a digest there always
        // finds one.
        if (!person.login.isEmpty())
            digests[person.login] = stored_password(person.login == admin_login ? admin_password : staff_password);
    }
    // The step cannot do without the central table, and it is fetched before anything is written.
    const db::Table<jaq::Prac> central = ctx.central_employees().value();
    ctx.write([&](db::Tx& tx) {
        for (const Person& person : staff) {
            // Made once and inserted twice, so that the central and the local table hold the same
            // values.
            const jaq::Prac employee = employee_of(person, sample);
            tx.insert(central, employee);
            tx.insert(ctx.table<Prac>(), employee);
            if (person.login.isEmpty()) continue;
            tx.insert(ctx.table<Kody>(), account_of(person, digests.at(person.login)));
        }
    });
    ctx.change_settings(&Settings::grf, fill_schedule);
    // Later steps read the user from the context: the advances take his login data, and the parts
    // requests his name.
    log_in(ctx, ctx.table<Kody>().where(&Kody::kod, admin_login).require());
}

}  // namespace vuk::sample
