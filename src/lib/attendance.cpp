/*
 * Keeps users' entries and exits in a table that it defines itself and creates on first need.
 * Listing and registering both obtain the table through the same function, so either may run
 * first. A new passage is checked against the user's last row of the day and inserted in the same
 * write; a refusal comes back as text and leaves no row.
 */
#include "lib/attendance.h"

#include "lib/sign_in.h"
#include "platform/db/maintenance.h"

namespace vuk {

namespace {

// The numbers are positions in the tag list of Lob::definition, so a change of order there must be
// followed here.
constexpr db::Tag by_time{&Lob::definition, 0};
constexpr db::Tag by_user{&Lob::definition, 1};
constexpr int least_seconds_between = 60;

// Counts from the db::Row part of a real object, because that base need not lie at the object's
// start.
template <class T>
std::ptrdiff_t offset_of(T Lob::*member) {
    static const Lob blank{};
    return reinterpret_cast<const char*>(&(blank.*member)) -
           reinterpret_cast<const char*>(static_cast<const db::Row*>(&blank));
}

db::Condition is_today(const Context& ctx) { return db::col(&Lob::time_rej).between(ctx.today(), ctx.today()); }

QString objection(const std::optional<Lob>& last, const Lob& next) {
    // The gap is tested before the direction: 59 seconds are refused, 60 pass.
    if (last && next.time_rej - last->time_rej < least_seconds_between) {
        return "Pomiędzy zapisami tego samego użytkownika musi upłynąć co najmniej jedna minuta";
    }
    // The caller passes today's rows only, so everyone starts the day outside and the first
    // passage must be an entry.
    const bool is_inside = last && last->dir == Passage::In;
    if (next.dir == Passage::In) return is_inside ? "Żeby WEJŚĆ należy najpierw WYJŚĆ" : "";
    return is_inside ? "" : "Żeby WYJŚĆ należy najpierw WEJŚĆ";
}

}  // namespace

const db::TableDef& Lob::definition() {
    static const db::TableDef table{
        .name = "lob",
        .fields = {{"user", db::Storage::Text, 4, 0, offset_of(&Lob::user)},
                   {"time_rej", db::Storage::DateTime, 8, 0, offset_of(&Lob::time_rej)},
                   {"dir", db::Storage::Text, 1, 0, offset_of(&Lob::dir)}},
        .tags = {{.name = "lob1", .key = {db::KeyPart{"time_rej"}}},
                 {.name = "lob2", .key = {db::KeyPart{"user"}, db::KeyPart{"time_rej"}}}},
        .make_row = []() -> std::shared_ptr<db::Row> { return std::make_shared<Lob>(); },
    };
    return table;
}

db::Table<Lob> attendance_table(Context& ctx) {
    const db::Container& container = ctx.own_container();
    const auto is_missing = [&] { return !container.has_table(Lob::definition().name); };
    if (is_missing()) {
        ctx.write([&](db::Tx&) {
            // Asked again inside the write, because another program may have made the table since
            // the first check.
            if (is_missing()) db::create_table(container, Lob::definition());
        });
    }
    return container.table<Lob>();
}

std::vector<AttendanceLine> ref_ob(Context& ctx) {
    std::vector<AttendanceLine> lines;
    for (const Lob& row : attendance_table(ctx).order_by(by_time).where(is_today(ctx)).all()) {
        AttendanceLine& line = lines.emplace_back(AttendanceLine{.recno = row.recno});
        // A row whose user has no account is still listed, without a name.
        if (const auto account = find_account(ctx, row.user)) line.name = account->imie + " " + account->nazwisko;
        (row.dir == Passage::In ? line.entry : line.exit) = row.time_rej.time_text();
    }
    return lines;
}

QString rej_ob(Context& ctx, const QString& direction) {
    // Without a logged-in user nothing is stored, and the empty text is the same as after a
    // success.
    if (!ctx.user.logged_in) return {};
    const db::Table<Lob> table = attendance_table(ctx);
    Lob next;
    next.user = ctx.user.has_user;
    next.time_rej = ctx.now();
    next.dir = direction;
    return ctx.write([&](db::Tx& tx) {
        // The tag sorts a user's rows by time, so last() is his newest.
        const QString reason = objection(table.match(by_user, {next.user}).where(is_today(ctx)).last(), next);
        if (reason.isEmpty()) tx.insert(table, next);
        return reason;
    });
}

}  // namespace vuk
