/*
 * Builds the queries behind the CRM lists and fills gaps in the completion stamps of done records.
 * list_order turns the ticked boxes into a tag; task_list walks that tag backwards and
 * first_of_day matches on it, so both follow one order. filtered lays the condition from passing
 * over task_list or, for the urgent kind, runs a query of its own, and hands out copies made by
 * czyt_crm. Only complete_missing_stamps writes.
 */
#include "crm/rules/lists.h"

#include "lib/codes.h"
#include "lib/crm_texts.h"
#include "lib/parties.h"
#include "platform/base/text.h"

namespace vuk::crm {

namespace {

constexpr int urgent_ahead = 7;
constexpr int urgent_behind = 10;

QChar flag(bool ticked) { return ticked ? '1' : '0'; }

db::Condition passing(const Filter& filter) {
    // Numeric keys may come padded to six characters, hence the trim. A key that is no number
    // compares as 0, and a day that does not parse as the empty date.
    const QString key = filter.key.trimmed();
    if (filter.kind == FilterKind::Day) return db::col(&Crm::termin) == Date::parse(key).value_or(Date());
    if (filter.kind == FilterKind::Category) return db::col(&Crm::kategoria) == key.toInt();
    if (filter.kind == FilterKind::Party) return db::col(&Crm::kontrahent) == key.toInt();
    if (filter.kind == FilterKind::Employee) return db::col(&Crm::pracownik) == key.toInt();
    return db::col(&Crm::kontr_kat) == key;
}

QString kind_caption(const QString& kind) {
    if (kind == FilterKind::Urgent) return "najpilniejsze";
    if (kind == FilterKind::Day) return "dzień: ";
    if (kind == FilterKind::Category) return "kategoria: ";
    if (kind == FilterKind::Party) return "kontrahent";
    if (kind == FilterKind::Employee) return "pracownik";
    return "kontrakt";
}

}  // namespace

QString StatusBoxes::flags() const { return QString() + flag(to_do) + flag(in_progress) + flag(done); }

db::Tag list_order(StatusBoxes boxes) {
    // The order of the tests decides when several boxes are ticked: to_do wins over in_progress,
    // and that over done.
    if (boxes.to_do) return Crm::by::crm5;
    if (boxes.in_progress) return Crm::by::crm6;
    if (boxes.done) return Crm::by::crm7;
    return Crm::by::crm4;
}

db::Query<Crm> task_list(const Context& ctx, StatusBoxes boxes) {
    return ctx.table<Crm>().order_by(list_order(boxes)).reversed();
}

std::optional<Crm> first_of_day(const Context& ctx, StatusBoxes boxes, Date day) {
    if (day.empty()) return std::nullopt;
    // The list walks the tag from its end, so the last match of the day is the one it shows first.
    return ctx.table<Crm>().match(list_order(boxes), {day}).last();
}

Crm complete_missing_stamps(Context& ctx, const Crm& record) {
    if (record.status != CrmStatus::Done) return record;
    if (!record.time_kon.empty() && !record.user_kon.trimmed().isEmpty()) return record;
    return ctx.write([&](db::Tx& tx) {
        // The record is read again inside the transaction; if it is gone, the caller gets back
        // what he passed in.
        const auto stored = ctx.table<Crm>().get(record.recno);
        if (!stored) return record;
        return tx.change(*stored, [](Crm& row) {
            if (row.time_kon.empty()) {
                // 875 minutes give 875 / 60 = 14 and 875 % 60 = 35, so 14:35; a due time that
                // cannot be read counts as 00:00.
                row.time_kon = DateTime(row.termin, minutes_of_day(row.termin_g).value_or(0) / 60,
                                        minutes_of_day(row.termin_g).value_or(0) % 60);
            }
            if (row.user_kon.trimmed().isEmpty()) row.user_kon = row.user_rej;
        });
    });
}

Filter Filter::party(int code, StatusBoxes boxes) { return {FilterKind::Party, str(code, 6), boxes}; }

bool Filter::same_view(const Filter& other) const {
    if (kind != other.kind) return false;
    // The boxes are not compared: views that differ only in them count as the same.
    return kind == FilterKind::Urgent || key == other.key;
}

QString filter_caption(const Context& ctx, const Filter& filter) {
    QString caption = "CRM - filtr: " + kind_caption(filter.kind) + " " + filter.key.trimmed();
    if (filter.kind == FilterKind::Party) {
        const auto client = find_client(ctx, filter.key.trimmed().toInt());
        caption += " - " + (client ? client->nazwa_1.trimmed() + " " + client->nazwa_2.trimmed() : QString(" "));
    }
    return caption;
}

std::vector<Crm> filtered(const Context& ctx, const Filter& filter) {
    std::vector<Crm> copies;
    if (filter.kind == FilterKind::Urgent) {
        // Both ends are included: on 20 March the view runs from 10 to 27 March.
        const Date today = ctx.today();
        const auto urgent = ctx.table<Crm>()
                                .where(db::col(&Crm::status) == CrmStatus::Waiting)
                                .where(db::col(&Crm::termin) <= today + urgent_ahead)
                                .where(db::col(&Crm::termin) >= today - urgent_behind)
                                .order_by(Crm::by::crm1)
                                .reversed();
        urgent.each([&](const Crm& record) { copies.push_back(czyt_crm(record)); });
        return copies;
    }
    task_list(ctx, filter.boxes).where(passing(filter)).each([&](const Crm& record) {
        copies.push_back(czyt_crm(record));
    });
    return copies;
}

}  // namespace vuk::crm
