/*
 * Gives the print layouts their fixed captions in Polish or German. One table holds each caption's
 * name with both texts, and `print_captions` walks through all of it, setting every name to the
 * text of the language asked for. The set of names is therefore the same in both languages, and a
 * layout can use them without knowing which one is printed.
 */
#include "documents/rules/print_captions.h"

namespace vuk::documents {

namespace {

// The three texts are told apart only by their position, so swapped languages would still compile.
// A row without its last text would leave a null pointer there, which `fromUtf8` turns into an
// empty caption.
struct Caption {
    const char* name;
    const char* polish;
    const char* german;
};

// The order of the rows has no effect, since captions are set by name, but each name should stand
// only once. A new row is enough to put a caption into the data. The names are keys, not texts: a
// renamed one is no longer found under the old name.
constexpr Caption captions[] = {
    {"issued", "Data wystawienia", "Rechnungsdatum"},
    {"sold", "Data sprzedaży", "Leistungsdatum"},
    {"order", "Zlecenie", "Auftrag"},
    {"client_order", "Zamówienie", "Bestellung"},
    {"seller", "SPRZEDAWCA", "VERKÄUFER"},
    {"buyer", "NABYWCA", "KÄUFER"},
    {"payer", "PŁATNIK", "ZAHLER"},
    {"second_payer", "DRUGI PŁATNIK", "ZWEITER ZAHLER"},
    {"tax_number", "NIP", "USt-IdNr."},
    {"vehicle", "Pojazd", "Fahrzeug"},
    {"plate", "Nr rejestracyjny", "Kennzeichen"},
    {"vin", "Nr VIN", "Fahrgestellnummer"},
    {"mileage", "Przebieg", "Kilometerstand"},
    {"position", "Lp.", "Pos."},
    {"name", "Nazwa towaru lub usługi", "Bezeichnung"},
    {"quantity", "Ilość", "Menge"},
    {"unit", "J.m.", "Einh."},
    {"piece", "szt", "Stk"},
    {"hours", "rbg", "Std"},
    {"price", "Cena netto", "Preis netto"},
    {"discount", "Rabat", "Rabatt"},
    {"final_price", "Cena po rabacie", "Preis nach Rabatt"},
    {"value", "Wartość netto", "Betrag netto"},
    {"vat", "VAT", "MwSt"},
    {"rate", "Stawka", "Satz"},
    {"vat_amount", "Kwota VAT", "MwSt-Betrag"},
    {"gross", "Wartość brutto", "Betrag brutto"},
    {"total", "Razem", "Summe"},
    {"labour", "Usługi netto", "Arbeit netto"},
    {"parts", "Części i materiały netto", "Teile und Material netto"},
    {"amount_discount", "Ceny zawierają rabat kwotowy", "Die Preise enthalten einen Wertrabatt von"},
    {"advances", "Rozliczone zaliczki", "Verrechnete Anzahlungen"},
    {"advance_vat", "w tym VAT", "darin MwSt"},
    {"advance_invoices", "Faktury zaliczkowe", "Anzahlungsrechnungen"},
    {"due", "Do zapłaty", "Zu zahlen"},
    {"refund", "Do zwrotu", "Zu erstatten"},
    {"in_words", "Brutto słownie", "Brutto in Worten"},
    {"payment", "Forma płatności", "Zahlungsart"},
    {"due_date", "Termin płatności", "Fällig am"},
    {"account", "Konto bankowe", "Bankverbindung"},
    {"second_payer_pays", "W tym drugi płatnik", "Davon zweiter Zahler"},
    {"in_currency", "Wartość w walucie", "Betrag in Währung"},
    {"exchange_rate", "kurs", "Kurs"},
    {"rate_table", "tabela", "Tabelle"},
    {"of_day", "z dnia", "vom"},
    {"reverse_charge", "odwrotne obciążenie", "Steuerschuldnerschaft des Leistungsempfängers"},
    {"not_an_invoice", "Ten dokument nie jest fakturą.", "Dieses Dokument ist keine Rechnung."},
    {"remarks", "UWAGI", "HINWEISE"},
    {"recommendations", "ZALECENIA", "EMPFEHLUNGEN"},
    {"corrected", "Dokument korygowany", "Korrigiertes Dokument"},
    {"reason", "Przyczyna korekty", "Grund der Korrektur"},
    {"before", "było", "vorher"},
    {"after", "jest", "nachher"},
    {"difference", "Różnica netto", "Differenz netto"},
    {"original", "ORYGINAŁ", "ORIGINAL"},
    {"copy", "KOPIA", "KOPIE"},
    {"duplicate", "DUPLIKAT", "DUPLIKAT"},
    {"list_of_lines", "SPECYFIKACJA", "AUFSTELLUNG"},
    {"to_document", "do dokumentu", "zum Dokument"},
    {"issuer_signs", "Podpis osoby upoważnionej do wystawienia", "Unterschrift des Ausstellers"},
    {"receiver_signs", "Podpis osoby upoważnionej do odbioru", "Unterschrift des Empfängers"},
};

}  // namespace

report::Data print_captions(bool german) {
    report::Data data;
    // For `buyer` this sets "KÄUFER" when `german` is true and "NABYWCA" when it is not. The table
    // holds plain bytes, and `fromUtf8` is needed for letters such as "Ä" or "ż" to come out
    // right.
    for (const Caption& caption : captions)
        data.set(caption.name, QString::fromUtf8(german ? caption.german : caption.polish));
    return data;
}

}  // namespace vuk::documents
