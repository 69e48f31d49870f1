#include "hox/forms/store/external_panel.h"

#include "lib/dates.h"

namespace vuk::hox {

namespace {

/// Records are read this many at a time, and this many pages are kept.
constexpr int page_rows = 120;
constexpr std::size_t pages_kept = 8;

}  // namespace

ExternalPanel::ExternalPanel(Context& ctx)
    : Pane(ctx, "cennik_zew"), caption_(ctx.today().text() + " - " + dzien(ctx.today()).trimmed() + " ") {
    list_.min_rows(4);
    list_.empty_text("");
    layout(Column{
        Row{label("lab_cz", [this] { return caption_; }).bold(), "Szukaj",
            field("pole_seek2", sought_)
                .shown_width(24)
                .upper()
                .backspace_moves_on()
                .steers(list_)
                .enabled_when([this] { return prices_.has_value(); })
                .on_edit([this] { search(); }),
            Stretch{}},
        list_,
    });
}

void ExternalPanel::reopen() {
    // Every showing reads the settings again, and the list when its file has changed.
    prices_ = ExternalPrices::open(ctx, shown_external_formats);
    format_ = ctx.settings.hox.hox_zfrm;
    list_.clear();
    list_.clear_columns();
    if (!prices_) return;
    caption_ = "Cennik zewnętrzny";
    table_columns_ = prices_->read(0, 0).columns;
    layout_ = external_layout(format_);
    pages_ = std::make_shared<Pages>(*prices_, table_columns_.size());
    set_up_columns();
    // The whole list can be browsed: a row costs only its place until it is shown.
    std::vector<Entry> rows(prices_->size());
    for (int place = 0; place < prices_->size(); ++place) rows[place].place = place;
    list_.set_rows(std::move(rows));
}

const formats::Record& ExternalPanel::Pages::record(int place) {
    const int page = place / page_rows;
    auto found = read_.find(page);
    if (found == read_.end()) {
        if (read_.size() >= pages_kept) read_.clear();
        formats::Table table;
        try {
            table = prices_.read(page * page_rows, page_rows);
        } catch (const Failure&) {
            // Replaced meanwhile: the next showing of the page reads the new file.
        }
        found = read_.emplace(page, std::move(table)).first;
    }
    const auto& rows = found->second.rows;
    const int at = place - page * page_rows;
    return at < static_cast<int>(rows.size()) && rows[at].size() == blank_.size() ? rows[at] : blank_;
}

void ExternalPanel::set_up_columns() {
    const formats::Table shape{table_columns_, {}};
    for (const ExternalColumn& column : layout_) {
        auto& added = list_.column(column.caption, [shape, column, pages = pages_](const Entry& row) {
            return external_value(shape, pages->record(row.place), column);
        });
        if (column.field == "nazwa") added.stretch();
        // A code or a name at its field's full width is shown whole.
        if (column.kind == ExternalColumn::Kind::Field) added.whole();
        if (column.kind == ExternalColumn::Kind::GrossPrice) added.right();
        // A number keeps the decimals of its field, and stands to the right.
        const auto field = formats::find_column(table_columns_, column.field);
        if (column.kind == ExternalColumn::Kind::Field && field &&
            table_columns_[*field].type == formats::Column::Type::Number)
            added.right().decimals(table_columns_[*field].decimals);
    }
}

void ExternalPanel::search() {
    if (!prices_) return;
    const std::optional<int> place = prices_->seek(sought_);
    if (!place || !list_.select(Entry{*place})) list_.select_none();
}

}  // namespace vuk::hox
