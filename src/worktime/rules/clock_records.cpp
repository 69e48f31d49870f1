/*
 * Filters, searches, describes, corrects and exports the time-clock records. find_record() returns
 * a row together with the index tag that found it, and clock_records() accepts such a tag as its
 * sort order. The query that clock_records() builds can in turn go to export_records(), which
 * narrows it further by date. Only correct_record() writes to the table, and it asks for the
 * dispatcher's right first.
 */
#include "worktime/rules/clock_records.h"

#include <QRegularExpression>

#include "lib/dates.h"
#include "lib/lost_characters.h"
#include "lib/user.h"
#include "platform/base/text.h"
#include "platform/formats/excel.h"
#include "platform/formats/text_files.h"
#include "schema/file_table.h"

namespace vuk::worktime {

namespace {

/// The number that the text begins with, rounded, as a typed search means it.
std::optional<int> number_in(const QString& text) {
    // Only the start of the text has to be a number, so the date "2024.03.05" yields "2024.03" and
    // is then searched as 2024.
    static const QRegularExpression leading(R"(^\s*([+-]?\d+(?:[.,]\d*)?))");
    const auto match = leading.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const double value = match.captured(1).replace(u',', u'.').toDouble();
    // The cast cuts towards zero, so half is added away from zero first: "12,5" becomes 13 and
    // "-12,5" becomes -13.
    return static_cast<int>(value < 0 ? value - 0.5 : value + 0.5);
}

// The pattern demands the full form with nothing around it but blanks; the parser then decides
// whether such a day exists.
std::optional<Date> whole_date(const QString& text) {
    static const QRegularExpression pattern(R"(^\s*\d{4}\.\d{2}\.\d{2}\s*$)");
    if (!pattern.match(text).hasMatch()) return std::nullopt;
    const auto date = Date::parse(text.trimmed());
    return date && !date->empty() ? date : std::nullopt;
}

/// 8 blanks stand for an empty date in the file's name.
QString name_part(Date date) { return date.empty() ? QString(8, u' ') : date.compact(); }

}  // namespace

db::Query<ListaZl> clock_records(const Context& ctx, const RecordFilter& filter, db::Tag order) {
    auto rows = ctx.table<ListaZl>().order_by(order);
    // The flag decides, not the number: filter.mechanic is ignored unless by_mechanic is set. Both
    // conditions can apply together, and with neither all rows remain.
    if (filter.by_mechanic) rows = rows.where(&ListaZl::mechanik, filter.mechanic);
    if (filter.order) rows = rows.where(&ListaZl::zlecenie, *filter.order);
    return rows;
}

QString record_comment(const ListaZl& row) {
    if (is_blank(row.stop)) return "operacja niezakończona";
    const auto start = DateTime::parse(row.dnia.text() + " " + row.start);
    const auto stop = DateTime::parse(row.dnia.text() + " " + row.stop);
    // Both times are set on the row's single day. If either cannot be read, or the day is empty,
    // the result is 0 hours rather than an error. From 8:00 to 9:15 is 4500 seconds, shown as "=
    // 1.25 h".
    const qint64 seconds = start && stop && !row.dnia.empty() ? licz_time(*start, *stop) : 0;
    return "= " + (Decimal(seconds) / 3600).round(2).text(2).trimmed() + " h";
}

std::optional<Found> find_record(const Context& ctx, const QString& text) {
    const auto all = ctx.table<ListaZl>();
    if (const auto number = number_in(text)) {
        if (auto row = all.match(ListaZl::by::lista_z1, {*number}).first()) return Found{*row, ListaZl::by::lista_z1};
        if (auto row = all.match(ListaZl::by::lista_z2, {*number}).first()) return Found{*row, ListaZl::by::lista_z2};
    }
    if (const auto date = whole_date(text)) {
        if (auto row = all.match(ListaZl::by::lista_z4, {*date}).first()) return Found{*row, ListaZl::by::lista_z4};
    }
    return std::nullopt;
}

ListaZl correct_record(Context& ctx, db::RecNo record, const RecordCorrection& correction) {
    ctx.user.require(Right::Dispatcher, "Wymagane uprawnienia 'D'-dyspozytor...");
    return ctx.write([&](db::Tx& tx) {
        // The row is read again inside the transaction, so the correction starts from its present
        // state. A record that has gone meanwhile becomes an empty row with recno 0 and is
        // refused.
        const ListaZl row = ctx.table<ListaZl>().get(record).value_or(ListaZl());
        if (row.recno == 0) throw Refusal("Tego zapisu już nie ma...", "Nic z tego...", 4s);
        return tx.change(row, [&](ListaZl& changed) {
            changed.zlecenie = correction.zlecenie;
            changed.czynnosc = correction.czynnosc;
            changed.mechanik = correction.mechanik;
            changed.dnia = correction.dnia;
            changed.start = correction.start;
            changed.stop = correction.stop;
        });
    });
}

QString export_records(const Context& ctx, const db::Query<ListaZl>& shown, Date from, Date to, const QString& folder,
                       ExportFormat format) {
    const Path target = ctx.path(folder);
    try {
        // A failure here is not final, as the folder may already exist; the test that follows
        // decides.
        target.make_folder();
    } catch (const Failure&) {
    }
    if (!target.is_folder()) throw Refusal("Brak możliwości zapisu w podanej lokalizacji", "Nic z tego");
    auto rows = shown;
    // Both ends belong to the period, and an empty date leaves its end open.
    if (!to.empty()) rows = rows.where(db::col(&ListaZl::dnia) <= to);
    if (!from.empty()) rows = rows.where(db::col(&ListaZl::dnia) >= from);
    const formats::Table table = file_table(rows.all());
    const QString name = "RC_" + name_part(from) + "_" + name_part(to);
    if (format == ExportFormat::Xls) {
        // The Excel writer's result goes to tell_lost_characters(), so the user can learn of
        // characters that the file could not hold; the CSV branch has no such step.
        tell_lost_characters(ctx, formats::write_excel(target / (name + ".xls"), table));
    } else {
        formats::write_delimited(target / (name + ".csv"), table);
    }
    return (target / name).shown();
}

}  // namespace vuk::worktime
