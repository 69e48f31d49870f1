#include "exchange/rules/template_fill.h"

namespace vuk::exchange {

namespace {

/// A value that holds its own placeholder would be filled without end: the passes and the text are bounded.
constexpr int most_passes = 1'000;
constexpr qsizetype longest_text = 1'000'000;

}  // namespace

QString cnv_um(const QString& text, const db::TableDef& table, const db::Row& row) {
    QString filled = text;
    for (int pass = 0; pass < most_passes && filled.size() <= longest_text; ++pass) {
        bool replaced = false;
        for (const QString letters : {"PX", "PY"}) {
            for (int number = 0; number <= 99; ++number) {
                const QString digits = QString::number(number).rightJustified(2, '0');
                const qsizetype at = filled.indexOf("@" + letters + digits + "@");
                if (at < 0) continue;
                QString value = "\t";
                if (number != 0) {
                    const db::FieldDef* field = table.find_field(letters.toLower() + "_" + digits);
                    if (!field) continue;  // a number the record has no field for stays as it is
                    value = field->get(row).text().trimmed();
                }
                filled.replace(at, 6, value);
                replaced = true;
            }
        }
        if (!replaced) break;
    }
    return filled;
}

}  // namespace vuk::exchange
