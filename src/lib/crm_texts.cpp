/*
 * Turns CRM category and contact-kind numbers into Polish texts, finds class and category texts
 * through the context, and marks a copied CRM record with its source. The numbers are positions in
 * fixed lists counted from 1, so the order of the strings is part of the data: inserting one in
 * the middle would rename the numbers after it. Captions and report names stand in parallel lists,
 * and a new number needs an entry in both.
 */
#include "lib/crm_texts.h"

#include "platform/base/text.h"
#include "schema/vuk/kategor.h"

namespace vuk {

namespace {

// Returns the first text whose opening three characters equal the code's. Both sides are brought
// to that width, so a short code needs blanks in the same places: "A" finds "A  x" but not "AB x".
template <class Texts>
QString text_with_code(const Texts& texts, const QString& code) {
    constexpr int code_length = 3;
    for (const QString& text : texts) {
        // Blank texts are passed over because an empty code pads to three blanks and would
        // otherwise match an unused entry.
        if (!is_blank(text) && pad_right(text, code_length) == pad_right(code, code_length)) return text;
    }
    return {};
}

}  // namespace

QString op_kat(int category) {
    static const QStringList captions{"follow-up (po sprzed.)",
                                      "kontakt",
                                      "oferta",
                                      "umowa",
                                      "REKLAMACJA",
                                      "jazda testowa",
                                      "wizyta w serwisie",
                                      "sprzedaż ",
                                      "wydanie pojazdu",
                                      "stracona sprzedaż",
                                      "inne",
                                      "wpłata zaliczki"};
    // Category 0 gives index -1 and 13 gives index 12; both lie outside the list, and
    // QStringList::value answers with an empty string instead of failing.
    return captions.value(category - 1);
}

QString kt_kat(int contact_kind) {
    static const QStringList captions{"rozmowa handlowa",
                                      "u klienta (wizyta)",
                                      "u nas (wizyta)",
                                      "kontakt po jeździe próbnej",
                                      "kontakt po ofercie",
                                      "kontakt po zdarzeniu - inne",
                                      "akcja serwisowa (zawiadomienie)",
                                      "mailing",
                                      "korespondencja",
                                      "ankieta",
                                      "impreza (zaproszenie)",
                                      "dni otwarte",
                                      "monit",
                                      "podziękowanie za zamówienie",
                                      "podziękowanie za zakup"};
    return captions.value(contact_kind - 1);
}

QString fun_crmk(int category) {
    // `Count` has to agree with the list in op_kat: a number within `Count` but beyond that list
    // would give brackets with no caption after them.
    if (category < 1 || category > CrmCategory::Count) return "niezdefiniowana";
    return " [" + str(category, 2) + "]  " + op_kat(category);
}

QString def_kat(int category) {
    static const QStringList names{"follow-up po sprzedaży",
                                   "kontakt",
                                   "oferta",
                                   "umowa",
                                   "reklamacja",
                                   "jazda testowa",
                                   "wizyta w serwisie",
                                   "sprzedaż",
                                   "wydanie pojazdu",
                                   "stracona sprzedaż",
                                   "inne",
                                   "wpłata zaliczki"};
    return names.value(category - 1, "brak definicji - " + str(category, 6));
}

QString def_skat(int contact_kind) {
    static const QStringList names{
        "rozmowa handlowa",      "wizyta u klienta",   "wizyta u nas", "kont.po jeździe próbn.", "kontakt po ofercie",
        "kontakt po zdarzeniu",  "akcja serwis.info.", "mailing",      "korespondencja",         "ankieta",
        "impreza (zaproszenie)", "dni otwarte",        "monit",        "podzięk.za zamów.",      "podzięk.za zakup"};
    return names.value(contact_kind - 1, "niezdefiniowany - " + str(contact_kind));
}

QString cnv_kls(const Context& ctx, const QString& code) { return text_with_code(ctx.settings.klasc.kls_, code); }

QString cnv_nzw(const Context& ctx, const QString& code) { return text_with_code(ctx.settings.pozc.nzw_, code); }

QString fun_ktrg(const Context& ctx, const QString& kind, const std::vector<int>& codes) {
    QString names;
    for (const int code : codes) {
        // A code without a row adds nothing; the others keep the order of `codes`, repeats
        // included. The last ", " stays on the result.
        if (const auto row = ctx.table<Kategor>().match(Kategor::by::kategor, {kind, code}).first())
            names += row->opis.trimmed() + ", ";
    }
    return names;
}

Crm czyt_crm(Crm record, const QString& source) {
    // `record` came in by value, so the caller's own stays as it was. Earlier values of `rekord`
    // and `typ_crm` are overwritten.
    record.rekord = record.recno;
    record.typ_crm = source;
    return record;
}

}  // namespace vuk
