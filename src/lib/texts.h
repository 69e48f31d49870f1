// Small functions on text: Polish letters, character filters, search keys, numbers with a comma, patterns.
#pragma once

#include <QByteArray>
#include <QString>
#include <span>

#include "platform/base/decimal.h"

namespace vuk {

/// Recodes the 18 Polish letters and leaves every other byte alone. The code pages go by their letters in the settings:
/// 'W' Windows-1250, 'M' Mazovia, 'L' CP852, 'N' plain letters. Any other source is CP852, any other target plain.
QByteArray cnv_pl(const QByteArray& bytes, QChar from, QChar to);
/// The text with plain letters for the Polish ones: "Łódź" is "Lodz".
QString without_polish_letters(const QString& text);
QString up_pl(const QString& text);
/// The trimmed text with only its letters, digits, blanks and , / ! ? . - "
QString only_pl(const QString& text);
/// "_" for each character that a fiscal printer may not take. `extra` lists further allowed ones; "N" means none.
QString only_asc(const QString& text, const QString& extra = {});
/// Takes each byte for a code point.
QByteArray utf8encode(const QByteArray& bytes);
QString s_xml(const QString& text);

/// The key of a tax number (`nip_0`): its letters and digits, padded or cut to 14 characters.
QString cnv_nip(const QString& tax_number);
/// The key of a telephone number: its last nine digits, backwards.
QString trans_9(const QString& telephone);
/// The last nine digits in their own order.
QString cnv_kom(const QString& telephone);
/// The digits, after Poland's "48" when there are nine.
QString to_tel(const QString& telephone);
/// What a document's suffix adds to its number: "/S-P", or nothing.
QString fk_dop(const QString& suffix);

/// How the part codes of one kind are shown. In `pattern`, "X" is the code's next character and "-./" are themselves.
struct PartCodePattern {
    QString key;
    QString pattern;
};
/// The part code by the last pattern that has `key`; without a key, padded or cut to 20 characters.
QString cnv_prod(const QString& code, const QString& key = {}, std::span<const PartCodePattern> patterns = {});
/// The notation of a tyre size: "1" for 205/55R16, "2" for 31x10.50R15, "3" for 27x8.50R14, otherwise "".
QString typ_ozn(const QString& designation);

/// The number with a decimal comma, trimmed.
QString kw_krop(Decimal number, int width, int decimals);
QString val_coma(Decimal number, int width, int decimals);
/// The number that the text begins with, written with a comma or a point.
Decimal vals(const QString& text);
/// The number with the decimals that it needs, up to four, but no fewer than `min_decimals`.
QString round_spec(Decimal number, int min_decimals);
/// Zeros for the leading blanks.
QString add_zero(QString text);
/// The number that up to eight bytes spell, the lowest first.
quint64 CharToBin(const QByteArray& bytes);

/// Without blanks and dots at the end; the first character always stays.
QString no_krop(QString text);
QString only_dig(const QString& text);
QString del_space(QString text);
QString del_znak(QString text, QChar unwanted);
QString rep_znak(QString text, QChar from, QChar to);
QString fill_space(QString text);
/// Exchange files keep a text on one line, with "|" for each carriage return. This undoes that.
QString cnv_kres(QString text);
/// Each line followed by a carriage return, without the blank lines at the end.
QString del_ch13(const QString& text);
/// Whether the first `length` characters fit a pattern in which "?" is any character.
bool comp_str(const QString& text, const QString& pattern, int length);
bool por_kod(const QString& code, const QString& pattern, int length);
/// True for a name made of ASCII letters and digits alone.
bool test_dos(const QString& text);
/// What follows the last "\" of a path.
QString ind_end(const QString& path);

/// Only the plain letters, digits, blanks and common signs, filled up to the former length with at most 100 blanks.
QString check_letters(const QString& text);
/// Hides the first `length` characters from a casual look, as four digits each. It is no protection for a secret.
QString szyfr_c(const QString& text, int length);
QString deszyfr_c(const QString& digits, int length);

}  // namespace vuk
