/*
 * Picks the CRM table that belongs to the running program, copies one employee's records of a day
 * out of it and turns them into coloured spans on a time bar. day_records gathers the list;
 * day_bar then walks it and asks small helpers for the start, length, colour and tooltip of each
 * record that falls on the bar's day. The client's name is looked up only for the fullest kind of
 * tooltip. The functions only read, and share nothing but the Context passed in.
 */
#include "crm/rules/day_bar.h"

#include "lib/codes.h"
#include "lib/crm_texts.h"
#include "lib/parties.h"
#include "schema/jaq/crm.h"
#include "schema/jaq/odbiorcy.h"

namespace vuk::crm {

namespace {

// Floor for the drawn length and for the end hour in the tooltip: a task stored with 0 minutes at
// 08:00 is drawn 10 minutes long and ends at 08:10.
constexpr int shortest_planned = 10;

bool under_showroom(const Context& ctx) { return ctx.glob_sys == CrmSource::VehicleSales; }

void copy_day(const db::Table<Crm>& table, int employee, Date day, const QString& mark, std::vector<Crm>& into) {
    for (Crm record : table.match(Crm::by::crm8, {employee, day}).all()) into.push_back(czyt_crm(record, mark));
}

// An hour that cannot be read counts as minute 0, which lies ahead of the axis, since that begins
// at minute 360.
int start_minute(const Crm& record) { return minutes_of_day(record.termin_g).value_or(0); }
int planned_minutes(const Crm& record) { return std::max(record.czas, shortest_planned); }

QString as_lines(const QString& text, bool trimmed = true) {
    // The pair \r\n has to be replaced before the lone \r; in the other order one such pair would
    // become two line breaks. The warehouse's entry stores lone \r breaks.
    QString lines = trimmed ? text.trimmed() : text;
    return lines.replace("\r\n", "\n").replace(u'\r', u'\n');
}

}  // namespace

std::optional<db::Table<Crm>> own_crm(const Context& ctx) {
    if (!under_showroom(ctx)) return ctx.table<Crm>();
    const auto showroom = ctx.jaq();
    if (!showroom || !showroom->has_table("crm")) return std::nullopt;
    return showroom->table_as<Crm, jaq::Crm>();
}

std::optional<db::Table<Crm>> workshop_crm_beside(const Context& ctx) {
    if (!under_showroom(ctx) || !ctx.test_vuk) return std::nullopt;
    return ctx.table<Crm>();
}

std::vector<Crm> day_records(const Context& ctx, int employee, Date day) {
    std::vector<Crm> records;
    // An empty optional adds no rows here, so an unreachable showroom gives a shorter list and not
    // an error.
    if (const auto own = own_crm(ctx)) copy_day(*own, employee, day, CrmSource::VehicleSales, records);
    if (const auto workshop = workshop_crm_beside(ctx))
        copy_day(*workshop, employee, day, CrmSource::Workshop, records);
    return records;
}

QColor day_bar_colour(const Crm& record, Date today) {
    // Only the day is compared, so a task whose hour has already passed today is still green and
    // turns red tomorrow.
    if (record.status == CrmStatus::Waiting) return record.termin < today ? QColor(255, 0, 0) : QColor(0, 255, 0);
    if (record.status == CrmStatus::InProgress) return {0, 255, 255};
    return {255, 255, 255};
}

std::optional<QString> crm_client_name(const Context& ctx, int client) {
    if (under_showroom(ctx)) {
        const auto showroom = ctx.jaq();
        if (!showroom) return std::nullopt;
        const auto found = showroom->table<jaq::Odbiorcy>().match(jaq::Odbiorcy::by::odbior1, {client}).first();
        if (!found) return std::nullopt;
        return found->nazwisko.trimmed() + " " + found->imie.trimmed();
    }
    const auto found = find_client(ctx, client);
    if (!found) return std::nullopt;
    return found->nazwa_1.trimmed() + " " + found->nazwa_2.trimmed();
}

QString day_bar_tooltip(const Context& ctx, const Crm& record, BarTips tips) {
    // The end hour wraps at midnight: 23:50 is minute 1430, 30 minutes more give 1460, and 1460 %
    // 1440 = 20 is shown as 00:20.
    const int start = start_minute(record);
    const QString timing = record.termin_g + "   Planowany czas: " + QString::number(record.czas) +
                           " min  tj.do: " + hhmm((start + planned_minutes(record)) % (24 * 60));
    if (tips == BarTips::TimeOnly) return "\n" + timing + "\n\n---\n";
    if (tips == BarTips::TextOnly || tips == BarTips::StoredText) {
        const QString text = as_lines(record.tresc, tips == BarTips::TextOnly);
        return "\n" + QStringList{timing, "", "---", text, "---"}.join(u'\n') + "\n";
    }
    QStringList lines{timing, "", "---", as_lines(record.tresc), "", "---"};
    // A record without a client, or with one that the client file lacks, loses just this line; the
    // contact line still follows.
    if (record.kontrahent != 0) {
        const auto name = crm_client_name(ctx, record.kontrahent);
        if (name) lines << "Kontrahent: [" + QString::number(record.kontrahent) + "] - " + *name;
    }
    lines << "Kontakt: " + record.osoba.trimmed() + " tel: " + record.tel_osoba.trimmed();
    return "\n" + lines.join(u'\n') + "\n";
}

DayBar day_bar(const Context& ctx, const std::vector<Crm>& records, Date day, BarTips tips) {
    DayBar bar;
    bar.axis = {6 * 60, 22 * 60};
    // The tasks' colours say their state, so they are painted as they are, each framed in black; the full hours are
    // marked along the bar's top. The agenda's band is narrower than the entry forms'.
    bar.exact_colours = true;
    bar.hour_marks = false;
    bar.ticks_above = true;
    // A task that starts in the day's last minutes reaches past the bar's end; room is kept there to draw it whole.
    bar.room_after = TimeAxis::shortest_drawn;
    bar.inset = tips == BarTips::WithParty ? DayBar::Inset{6, 14, 1} : DayBar::Inset{5, 5, 2};
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Crm& record = records[i];
        // A record of another day is not on this bar; the caller's list holds only this day's.
        if (record.termin != day) continue;
        // The id counts positions in the caller's list, not in the spans: if record 0 is skipped,
        // the first span has id 1.
        bar.spans.push_back({start_minute(record), planned_minutes(record), day_bar_colour(record, ctx.today()),
                             day_bar_tooltip(ctx, record, tips), static_cast<int>(i)});
    }
    return bar;
}

}  // namespace vuk::crm
