// The store page's panel of the external price list, a maker's or supplier's offer of parts.
#pragma once

#include "hox/rules/external_prices.h"
#include "screens/screen.h"

namespace vuk::hox {

class ExternalPanel : public Pane {
public:
    explicit ExternalPanel(Context& ctx);

    /// Opens the list that the settings name now, or empties the panel when there is none.
    void reopen();

private:
    struct Entry {
        int place = 0;
        formats::Record values;
        bool operator==(const Entry& other) const { return place == other.place; }
    };

    void set_up_columns();
    void search();
    /// The rows around `place`; none at the end of the list.
    void show_from(std::optional<int> place);

    std::optional<ExternalPrices> prices_;
    QString format_;
    formats::Columns table_columns_;
    std::vector<ExternalColumn> layout_;
    QString caption_;
    QString sought_;
    ui::Grid<Entry> list_{"Grid2"};
};

}  // namespace vuk::hox
