#include "exchange/rules/template_fill.h"

#include <QRegularExpression>

namespace vuk::exchange {

namespace {

/// Values that name each other can multiply without being circular, so their number is bounded as well.
constexpr int most_replacements = 10'000;

class Filler {
public:
    Filler(const db::TableDef& table, const db::Row& row) : table_(table), row_(row) {}

    QString fill(const QString& text) {
        static const QRegularExpression placeholder("@(P[XY])([0-9]{2})@");
        QString filled;
        qsizetype done = 0;
        for (const QRegularExpressionMatch& found : placeholder.globalMatch(text)) {
            filled += text.mid(done, found.capturedStart() - done);
            filled += value_of(found.captured(1).toLower() + "_" + found.captured(2)).value_or(found.captured());
            done = found.capturedEnd();
        }
        return filled + text.mid(done);
    }

private:
    std::optional<QString> value_of(const QString& name) {
        if (name.endsWith("00")) return "\t";
        const db::FieldDef* field = table_.find_field(name);
        if (!field || being_filled_.contains(name) || ++replacements_ > most_replacements) return std::nullopt;
        being_filled_ << name;
        const QString value = fill(field->get(row_).text().trimmed());
        being_filled_.removeLast();
        return value;
    }

    const db::TableDef& table_;
    const db::Row& row_;
    QStringList being_filled_;
    int replacements_ = 0;
};

}  // namespace

QString cnv_um(const QString& text, const db::TableDef& table, const db::Row& row) {
    return Filler(table, row).fill(text);
}

}  // namespace vuk::exchange
