/*
 * Turns one CRM record into the texts of a detail panel: the task, its completion, its history,
 * the party and the vehicle. Each function takes the record as stored and formats it without
 * changing it; those that need a name or a register entry look it up through the Context. A failed
 * lookup gives a placeholder, an empty text or a Party with found unset, so the caller needs no
 * error handling for it.
 */
#include "crm/rules/details.h"

#include "lib/codes.h"
#include "lib/parties.h"
#include "lib/users.h"
#include "lib/vehicle_cards.h"
#include "platform/base/text.h"

namespace vuk::crm {

namespace {

constexpr int vin_length = 17;
constexpr int minutes_shown_as_hours = 60;

const QString unknown_user = "(użytkownik spoza listy)";

QString history_line(const Context& ctx, DateTime when, const QString& what, const QString& user) {
    return when.text() + what + user_name(ctx, user);
}

// A template because the client's and the supplier's rows use the same field names. The
// description has six lines even where fields are empty, so a line's position tells what it holds.
template <class Register>
Party described(const Register& row) {
    Party party;
    party.found = true;
    const QStringList keys{row.klucz_1, row.klucz_2, row.klucz_3, row.klucz_4, row.klucz_5};
    QString key_line;
    // Every key is followed by its separator, filled or not: with only the first key set to X the
    // line reads "X; ; ; ; ; ".
    for (const QString& key : keys) key_line += key.trimmed() + "; ";
    party.description = QStringList{row.nazwa_1.trimmed() + " " + row.nazwa_2.trimmed(),
                                    row.nazwa_3.trimmed() + " " + row.nazwa_4.trimmed(),
                                    row.nip.trimmed(),
                                    key_line,
                                    row.tel_2.trimmed(),
                                    row.e_mail.trimmed()}
                            .join('\n');
    party.zgoda = row.zgoda;
    party.zgoda_2 = row.zgoda_2;
    party.not_flup = row.not_flup;
    return party;
}

}  // namespace

QString satisfaction_word(const QString& poziom) {
    static const QStringList words{"bardzo niezadowolony", "niezadowolony", "obojętny", "zadowolony",
                                   "bardzo zadowolony"};
    // Text that is not a number converts to 0 and so falls outside the range, like a blank rating.
    // "4" picks words[3], "zadowolony".
    const int level = poziom.trimmed().toInt();
    return level >= 1 && level <= words.size() ? words[level - 1] : QString("nie dotyczy");
}

QString duration_part(int minutes) {
    if (minutes <= 0) return {};
    // Exactly 60 minutes still reads as minutes; hours begin at 61. 90 / 60 gives "1.5 h" and 100
    // / 60 rounds to "1.7 h". str pads to a width, hence the trim.
    if (minutes > minutes_shown_as_hours) {
        return "   Czas trwania: " + str((Decimal(minutes) / 60).round(1), 8, 1).trimmed() + " h";
    }
    return "   Czas trwania: " + QString::number(minutes) + " min";
}

QString task_box(const Crm& record) {
    return "Termin: " + record.termin.text() + "  Godzina: " + record.termin_g + duration_part(record.czas) + "\n" +
           record.tresc.trimmed();
}

QString completion_box(const Crm& record, SatisfactionShown shown) {
    // A record in any other status carries no valid rating or consents for this box, so its
    // completion text is returned as stored, without the two lines above it.
    if (record.status != CrmStatus::Done) return record.tresc_kon;
    QString consents = "Zgoda: ";
    if (record.zgoda == YesNo::Yes) consents += "A";
    if (record.zgoda_2 == YesNo::Yes) consents += " B";
    if (record.not_flup == YesNo::Yes) consents += ", f-up brak zgody";
    const QString level = shown == SatisfactionShown::Digit ? record.poziom : satisfaction_word(record.poziom);
    QString rating = "Wskaźnik realizacji: " + level;
    if (shown != SatisfactionShown::WordAlone) rating += "  (" + record.sub_poz.trimmed() + ")";
    return consents + "\n" + rating + "\n" + record.tresc_kon;
}

QString user_name(const Context& ctx, const QString& code) { return user_full_name(ctx, code).value_or(unknown_user); }

QString history(const Context& ctx, const Crm& record) {
    // The registration line is shown even for a blank user. The later steps appear only when their
    // user code is filled, in this fixed order and not sorted by time.
    QStringList lines{history_line(ctx, record.time_rej, "  Rejestrował: ", record.user_rej)};
    const auto add = [&](const QString& user, DateTime when, const QString& what) {
        if (!user.trimmed().isEmpty()) lines << history_line(ctx, when, what, user);
    };
    add(record.user_upd, record.time_upd, " Korygował: ");
    add(record.user_akt, record.time_akt, " Prowadzący: ");
    add(record.user_kon, record.time_kon, " Zrealizował: ");
    add(record.user_del, record.time_del, " Skasował: ");
    return lines.join('\n');
}

QString history_in_progress(const Context& ctx, bool correcting) {
    return ctx.now().text() + (correcting ? "  Koryguje: " : "  Rejestruje: ") + user_name(ctx, ctx.user.has_user);
}

Party party_of(const Context& ctx, const Crm& record) {
    // The number in kontrahent means nothing without typ_kontr, which says which register to
    // search. An unknown kind, or a number its register lacks, falls through to the empty Party at
    // the end.
    if (record.typ_kontr == PartyKind::Client) {
        if (const auto client = find_client(ctx, record.kontrahent)) return described(*client);
    } else if (record.typ_kontr == PartyKind::Supplier) {
        if (const auto supplier = find_supplier(ctx, record.kontrahent)) return described(*supplier);
    } else if (record.typ_kontr == PartyKind::Employee) {
        // The employee file has names and an e-mail only; the other lines stay empty.
        if (const auto employee = find_central_employee(ctx, record.kontrahent)) {
            // not_flup stays empty here, as the employee's row is read only for the two consents.
            Party party;
            party.found = true;
            party.description = QStringList{surname_first(*employee), "", "", "", "", ""}.join('\n');
            party.zgoda = employee->zgoda;
            party.zgoda_2 = employee->zgoda_2;
            return party;
        }
    }
    return {};
}

QString vehicle_lines(const Context& ctx, const Crm& record) {
    // The length is checked on the trimmed VIN before any lookup, so a partial number never
    // reaches the register. The text itself shows the VIN as stored.
    if (record.vin.trimmed().size() != vin_length) return {};
    const auto card = find_vehicle_by_vin(ctx, record.vin.trimmed());
    if (!card) return {};
    return join_filled({card->marka.trimmed(), card->model.trimmed(), card->wersja.trimmed()}) + "\n" + record.vin +
           "  " + card->nr_rej_pl;
}

}  // namespace vuk::crm
