/*
 * Formats the firm's heading and the amount in words, and checks an operation's date against one
 * lower limit, which the question and the refusal both take from the settings.
 */
#include "lib/firm.h"

#include "lib/amount_in_words.h"

namespace vuk {

namespace {

// A setting that does not parse as a date gives a default Date, and that value is then the limit.
Date earliest_operation(const Context& ctx) { return Date::parse(ctx.settings.rtc.rtc_min_dat).value_or(Date()); }

}  // namespace

QString firm_header(const Context& ctx) {
    const InstallationSettings& firm = ctx.settings.installation;
    return "   " + firm.line_adr1.trimmed() + "   " + firm.line_adr2.trimmed() + "  " + firm.line_adr3.trimmed();
}

bool has_german_documents(const Context& ctx) { return (ctx.data_folder / "LANG.GER").exists(); }

QString slownie(const Context& ctx, Decimal amount, const QString& currency) {
    return slownie(amount, currency, has_german_documents(ctx) ? Spelling::GermanDigits : Spelling::Polish);
}

Date sdate(const Context& ctx) { return ctx.glob_dzis; }

bool is_dat_ok(const Context& ctx, Date date) { return date >= earliest_operation(ctx); }

void require_dat_ok(const Context& ctx, Date date) {
    if (!is_dat_ok(ctx, date))
        throw Refusal("Minimalna data operacji to: " + earliest_operation(ctx).text(), "Problem!", 3s);
}

}  // namespace vuk
