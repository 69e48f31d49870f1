/*
 * Finds labour times for one model by joining two catalogues: operation texts and time lines. The
 * constructor resolves the designation once into a text book, a time book and the name of the
 * column that holds this model's times. The lookups then reuse these three, and the texts decide
 * which operations exist, while the times only add hours to them.
 */
#include "orders/rules/lines/maker_times.h"

#include <map>

#include "platform/base/text.h"
#include "schema/vuk/baumust.h"
#include "schema/vuk/r_zeit.h"
#include "schema/vuk/std_text.h"

namespace vuk::orders {

namespace {

std::optional<Baumust> find_model(const Context& ctx, const QString& designation) {
    if (is_blank(designation)) return std::nullopt;
    return ctx.table<Baumust>().match(Baumust::by::baumust, {designation.left(6)}).first();
}

QString substitute_for(const Context& ctx, const QString& designation) {
    const TabBaumSettings& pairs = ctx.settings.tab_baum;
    for (int pair = 1; pair <= pairs.bmz_.last; ++pair) {
        // Both sides are padded to six characters, so trailing blanks make no difference.
        if (pad_right(pairs.bmz_[pair], 6) == pad_right(designation, 6)) return pairs.bmn_[pair];
    }
    return {};
}

/// By operation number.
std::map<QString, QString> texts_of(const db::Query<StdText>& rows) {
    // An operation's text may span several rows, which are joined in the order they are read.
    std::map<QString, QString> texts;
    for (const StdText& row : rows.all())
        texts[row.arbeitnum] += row.text_1.trimmed() + " " + row.text_2.trimmed() + " " + row.text_3.trimmed();
    return texts;
}

// The column holds tenths of an hour as text: "15" gives 1.5.
Decimal hours_in(const RZeit& row, const db::FieldDef& column) {
    return Decimal::leading(column.get(row).text().trimmed()) / 10;
}

}  // namespace

bool has_maker_times(const Context& ctx) { return ctx.table<RZeit>().record_count() > 10; }

QString construction_group(const QString& typed) {
    const QString code = typed.trimmed();
    // "4" is too short and "AB" has no number, so both are refused; "00" reads as zero but is let
    // through as a group.
    if (code.size() < 2 || (Decimal::leading(code).is_zero() && !code.startsWith("00"))) {
        throw Refusal("Żeby skorzystać z katalogu musisz podać co najmniej numer grupy konstrukcyjnej...",
                      "Nic z tego...", 4s)
            .at("pole_kod");
    }
    return code.left(2);
}

MakerTimes::MakerTimes(const Context& ctx, const QString& designation) : ctx_(ctx) {
    auto model = find_model(ctx, designation);
    // The substitute is tried once and is not itself replaced. A blank designation skips this step
    // and ends in the Refusal.
    if (!model && !is_blank(designation)) model = find_model(ctx, substitute_for(ctx, designation));
    if (!model) throw Refusal("Nieznany Baumuster...", "Nic z tego...", 4s);
    designation_ = model->baumuster;
    text_book_ = Decimal::leading(model->fahr_art.trimmed()) <= 9 ? "00" : "10";
    time_book_ = model->buch_1;
    // A model whose spalte_1 is "3" reads its times from the column r_zeit_03.
    time_column_ =
        RZeit::definition().find_field(QString("r_zeit_" + strzero(Decimal::leading(model->spalte_1.trimmed()), 2)));
}

std::optional<TimedOperation> MakerTimes::find(const QString& number) const {
    if (number.size() != 8 || Decimal::leading(number).is_zero()) return std::nullopt;
    // "01012302" splits into group "01", operation "0123" and time line "02".
    const QString group = number.left(2), operation = number.mid(2, 4), line = number.right(2);
    const auto texts = texts_of(ctx_.table<StdText>().match(StdText::by::std_text, {text_book_, group, operation}));
    // An operation without a text counts as unknown, even if it has a time.
    if (texts.empty()) return std::nullopt;
    const auto times = ctx_.table<RZeit>().match(RZeit::by::r_zeit, {time_book_, group, operation, line}).first();
    return TimedOperation{number, texts.begin()->second.trimmed(),
                          times && time_column_ ? hours_in(*times, *time_column_) : Decimal()};
}

std::vector<TimedOperation> MakerTimes::group(const QString& group) const {
    const auto texts = texts_of(ctx_.table<StdText>().match(StdText::by::std_text, {text_book_, group}));
    if (texts.empty()) throw Refusal("Nieznana grupa konstrukcyjna...", "Nic z tego...", 4s);
    std::map<QString, std::vector<RZeit>> lines;
    if (time_column_) {
        for (const RZeit& row : ctx_.table<RZeit>().match(RZeit::by::r_zeit, {time_book_, group}).all())
            lines[row.arbeitnum].push_back(row);
    }
    std::vector<TimedOperation> listed;
    for (const auto& [operation, text] : texts) {
        // Restarts for each operation, so place numbers only that operation's time lines.
        int place = 0;
        for (const RZeit& row : lines[operation]) {
            listed.push_back(
                {pad_right(operation, 4) + "-" + row.zeilenum, text, hours_in(row, *time_column_), place++});
        }
        // The lookup by operation leaves an empty list where no times were read, also when the
        // model has no time column, so the operation still appears once with 0 hours.
        if (lines[operation].empty()) listed.push_back({"-??", text, 0});
    }
    return listed;
}

}  // namespace vuk::orders
