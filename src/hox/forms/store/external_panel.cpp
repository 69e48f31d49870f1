#include "hox/forms/store/external_panel.h"

#include "lib/dates.h"

namespace vuk::hox {

namespace {

/// The grid shows this many rows of the list at a time, from a few before the one sought.
constexpr int window_rows = 300;
constexpr int rows_before = 40;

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
    set_up_columns();
    show_from(prices_->size() > 0 ? std::optional<int>(0) : std::nullopt);
}

void ExternalPanel::set_up_columns() {
    const formats::Table shape{table_columns_, {}};
    for (const ExternalColumn& column : layout_) {
        auto& added = list_.column(
            column.caption, [shape, column](const Entry& row) { return external_value(shape, row.values, column); });
        if (column.field == "nazwa") added.stretch();
        if (column.kind == ExternalColumn::Kind::GrossPrice) added.right();
    }
}

void ExternalPanel::search() {
    if (prices_) show_from(prices_->seek(sought_));
}

void ExternalPanel::show_from(std::optional<int> place) {
    if (!place) {
        list_.select_none();
        return;
    }
    const int first = std::max(0, *place - rows_before);
    const formats::Table table = prices_->read(first, window_rows);
    std::vector<Entry> rows;
    for (int at = 0; at < static_cast<int>(table.rows.size()); ++at) rows.push_back({first + at, table.rows[at]});
    list_.set_rows(std::move(rows));
    list_.select_where([&](const Entry& row) { return row.place == *place; });
}

}  // namespace vuk::hox
