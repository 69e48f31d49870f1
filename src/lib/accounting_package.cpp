/*
 * Turns a flat run of ledger entries into the nested text of a package and writes it, encoded,
 * beside the given file. Neighbouring entries of one document share a block, which holds their
 * postings and then the VAT rows with the document's number. All output passes through one
 * function that indents by the current level, so each raising of the level needs its lowering. The
 * writer gathers text as it goes and serves for one package.
 */
#include "lib/accounting_package.h"

#include "lib/dates.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"

namespace vuk {

namespace {

// The finance program reads these fields at their full width.
constexpr int symbol_width = 2;
constexpr int document_width = 12;
constexpr int account_width = 15;
constexpr int side_width = 2;
constexpr int currency_width = 3;

// Trailing blanks do not separate documents. Other head fields, such as kurs or data_plat, are not
// compared; where they differ, the first entry's values are written.
bool same_document(const PackageEntry& a, const PackageEntry& b) {
    return a.nr_dok == b.nr_dok && rtrim(a.symbol) == rtrim(b.symbol) && rtrim(a.dokument) == rtrim(b.dokument) &&
           a.z_dnia == b.z_dnia;
}

class PackageWriter {
public:
    PackageWriter(bool compact, std::span<const PackageVat> vat) : compact_(compact), vat_(vat) {}

    QString package(const QString& stem, std::span<const PackageEntry> entries) {
        line("PAKIET-START");
        // A stem of "AB240131" gives "AB    20240131"; the century is fixed.
        value("oznaczenie", stem.left(2) + "    20" + stem.mid(2, 6));
        ++level_;
        // Only neighbours are grouped, so documents in the order A, A, B, A give three blocks.
        // Without entries the package has just its frame and heading.
        for (auto first = entries.begin(); first != entries.end();) {
            // The search starts at the entry it compares with, which equals itself, so every group
            // has at least one entry and the loop moves on.
            const auto end = std::find_if(first, entries.end(),
                                          [&](const PackageEntry& entry) { return !same_document(*first, entry); });
            block("DOKUMENT", [&] { document({first, end}); });
            first = end;
        }
        --level_;
        line("PAKIET-STOP");
        return text_;
    }

private:
    void document(std::span<const PackageEntry> entries) {
        const PackageEntry& head = entries.front();
        // leftJustified pads but does not cut, so a longer value is written whole.
        value("symbol", head.symbol.leftJustified(symbol_width));
        value("dokument", head.dokument.leftJustified(document_width));
        value("z_dnia", dto_(head.z_dnia));
        optional_text("wskaznik", head.wskaznik);
        // The payment date decides for both lines: in compact form forma_plat is left out with an
        // empty date.
        if (!compact_ || !head.data_plat.empty()) {
            value("data_plat", dto_(head.data_plat));
            value("forma_plat", head.forma_plat);
        }
        // Unlike the optional texts, kurs and dok_id are left out when empty even if the package
        // is not compact.
        if (!head.kurs.is_zero()) value("kurs", head.kurs.text(6));
        if (!is_blank(head.dok_id)) value("dok_id", head.dok_id);
        for (const PackageEntry& entry : entries) block("DEKRET", [&] { posting(entry); });
        // Rows are joined by nr_dok alone and take the document's date, as they have none of their
        // own.
        for (const PackageVat& row : vat_) {
            if (row.nr_dok == head.nr_dok) block("VAT", [&] { tax(row, head.z_dnia); });
        }
    }

    void posting(const PackageEntry& entry) {
        value("konto", entry.konto.leftJustified(account_width));
        value("strona", entry.strona.leftJustified(side_width));
        value("kwota", entry.kwota.text(2));
        // Here ilosc decides for waluta too, so in compact form a zero quantity drops the currency
        // line.
        if (!compact_ || !entry.ilosc.is_zero()) {
            value("ilosc", entry.ilosc.text(2));
            value("waluta", entry.waluta.leftJustified(currency_width));
        }
        value("opis", entry.opis.trimmed());
        optional_text("opis_2", entry.opis_2);
        optional_text("kat_1", entry.kat_1);
        optional_text("kat_2", entry.kat_2);
        // Either text is enough to bring out all three lines, because together they identify the
        // counterpart document.
        if (!compact_ || !is_blank(entry.symbol_k) || !is_blank(entry.dokument_k)) {
            value("symbol_k", entry.symbol_k.trimmed());
            value("dokument_k", entry.dokument_k.trimmed());
            value("z_dnia_k", dto_(entry.z_dnia_k));
        }
        if (!is_blank(entry.nazwa) || !is_blank(entry.nazwa_1)) block("KONTRAHENT", [&] { party(entry); });
    }

    void party(const PackageEntry& entry) {
        value("konto", entry.konto.leftJustified(account_width));
        value("nazwa", entry.nazwa.trimmed());
        value("nazwa_1", entry.nazwa_1.trimmed());
        value("nazwa_2", entry.nazwa_2.trimmed());
        value("nazwa_3", entry.nazwa_3.trimmed());
        value("nazwa_4", entry.nazwa_4.trimmed());
        value("nip", entry.nip.trimmed());
    }

    void tax(const PackageVat& row, Date day) {
        value("data", dto_(day));
        value("stawka", str(row.stawka, 2));
        value("netto", row.netto.text(2));
        value("vat", row.vat.text(2));
        value("waluta", "PLN");
        value("netto_pln", row.netto_pln.text(2));
        value("vat_pln", row.vat_pln.text(2));
    }

    // The content runs one level deeper than its START and STOP lines. A DOKUMENT starts at 3
    // spaces, its DEKRET at 6 and the posting's values at 9.
    void block(const QString& name, const std::function<void()>& content) {
        line(name + "-START");
        ++level_;
        content();
        --level_;
        line(name + "-STOP");
    }

    void optional_text(const QString& key, const QString& text) {
        if (!compact_ || !is_blank(text)) value(key, text.trimmed());
    }

    // A line break inside a value would be read as the start of another line of the package.
    void value(const QString& key, QString text) { line(key + "=" + text.replace(u'\r', u' ').replace(u'\n', u' ')); }
    void line(const QString& text) { text_ += QString(3 * level_, u' ') + "<#" + text + "\r\n"; }

    bool compact_;
    std::span<const PackageVat> vat_;
    int level_ = 0;
    QString text_;
};

}  // namespace

Path gen_cZOF(std::span<const PackageEntry> entries, const Path& file, bool compact, std::span<const PackageVat> vat) {
    const Path target = file.parent() / (file.stem() + ".cZOF");
    target.write(encode(PackageWriter(compact, vat).package(file.stem(), entries)));
    return target;
}

}  // namespace vuk
