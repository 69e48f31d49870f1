// The maker's service packages from "mbpak.txt".
#include "dealer/rules/labour_imports.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/formats/text_files.h"
#include "schema/vuk/pakiety.h"

namespace vuk::dealer {

namespace {

constexpr int longest_package_line = 250;  // in bytes of the file

/// What the file's line says, at its positions counted from 1.
struct PackageLine {
    explicit PackageLine(const QString& text) : text_(text) {}

    // A position past the end of a short line gives a shorter or empty text, so the fields need no
    // length check. at(14, 14) takes the letters with indexes 13 to 26.
    QString at(int from, int length) const { return text_.mid(from - 1, length); }
    QString package() const { return at(1, 10).trimmed(); }
    QString kind() const { return at(61, 1); }
    QString code() const { return at(14, 14).trimmed() + at(50, 6).trimmed(); }
    /// In the code page that the tables keep.
    QString name() const { return decode(encode(at(63, 52), CodePage::Windows1250)).trimmed(); }

private:
    QString text_;
};

/// The line as far as its first 250 bytes reach; a letter cut in two is dropped.
QString cut_line(const QString& line) {
    // The limit counts UTF-8 bytes while PackageLine counts letters: 250 letters, one of which
    // takes two bytes, come back as 249.
    QByteArray bytes = line.toUtf8();
    if (bytes.size() <= longest_package_line) return line;
    bytes.truncate(longest_package_line);
    QString cut = QString::fromUtf8(bytes);
    if (cut.endsWith(QChar::ReplacementCharacter)) cut.chop(1);
    return cut;
}

// The file's numbers carry no decimal point and `scale` puts it back: "12345" with scale 100 gives
// 123.45.
Decimal number_at(const PackageLine& line, int from, int length, int scale) {
    return Decimal::leading(line.at(from, length).trimmed()) / scale;
}

}  // namespace

int import_packages(Context& ctx, const Path& folder, const PackageProgress& progress) {
    const Path file = folder / "mbpak.txt";
    if (!file.is_file()) throw Refusal("W podanej lokalizacji nie ma pliku pakietów...", "Nic z tego...", 4s);
    return ctx.write([&](db::Tx& tx) {
        const auto table = ctx.table<Pakiety>();
        tx.clear(table);
        formats::LineReader reader(file, CodePage::Utf8);
        int packages = 0, rows = 0;
        QString package;
        Pakiety remembered;
        while (const auto read = reader.next()) {
            if (read->trimmed().isEmpty()) continue;
            check_line(file, reader.line_number(), *read);
            const PackageLine line(cut_line(*read));
            // A package is a run of neighbouring lines with the same code, so A, A, B, A counts as
            // three. The test for zero lets a first line with a blank code, which equals the
            // initial `package`, open one too.
            if (packages == 0 || line.package() != package) {
                package = line.package();
                // Without this reset, the rows of a package that has no "0" line would carry the
                // preceding package's data.
                remembered = Pakiety();
                ++packages;
            }
            const QString kind = line.kind();
            // Lines of other kinds store no row, yet their package has already been counted above.
            if (kind != "0" && kind != "1" && kind != "2") continue;
            Pakiety row;
            row.pakiet = package;
            row.flaga = line.at(13, 1);
            // A "0" line has to come before the other lines of its package, because they copy what
            // it leaves in `remembered`.
            if (kind == "0") {
                remembered.baum_od = line.at(29, 6).trimmed();
                remembered.baum_do = line.at(36, 6).trimmed();
                remembered.wmc = line.at(42, 3).trimmed();
                remembered.operacja = line.code();
                row.opis = line.name();
                row.cena = number_at(line, 151, 9, 100);
                row.typ_rek = "O";
            } else {
                row.kod_bis = line.code();
                // The quantity is written in thousandths: "001500" becomes 1.5.
                row.ilosc = kind == "2" ? 1_d : number_at(line, 29, 6, 1000);
                row.typ_rek = kind == "2" ? "U" : "T";
            }
            row.baum_od = remembered.baum_od;
            row.baum_do = remembered.baum_do;
            row.wmc = remembered.wmc;
            row.operacja = remembered.operacja;
            tx.insert(table, row);
            ++rows;
            if (progress && reader.line_number() % 10 == 0) progress(reader.percent(), package);
        }
        if (rows == 0) refuse_empty(file);  // a file of no package's lines would empty the table
        if (progress) progress(100, package);
        return packages;
    });
}

}  // namespace vuk::dealer
