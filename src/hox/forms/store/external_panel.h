// The store page's panel of the external price list, a maker's or supplier's offer of parts.
#pragma once

#include <map>
#include <memory>

#include "hox/rules/external_prices.h"
#include "screens/screen.h"

namespace vuk::hox {

class ExternalPanel : public Pane {
public:
    explicit ExternalPanel(Context& ctx);

    /// Opens the list that the settings name now, or empties the panel when there is none.
    void reopen();

private:
    /// A row of the grid is only its place in the list: its record is read when the row comes into view.
    struct Entry {
        int place = 0;
        bool operator==(const Entry& other) const { return place == other.place; }
    };
    /// The records of the pages of the list read last, so that a repaint does not read the file again.
    class Pages {
    public:
        Pages(const ExternalPrices& prices, std::size_t width) : prices_(prices), blank_(width) {}
        /// Blanks when the file no longer holds the record.
        const formats::Record& record(int place);

    private:
        ExternalPrices prices_;
        formats::Record blank_;
        std::map<int, formats::Table> read_;
    };

    void set_up_columns();
    void search();

    std::optional<ExternalPrices> prices_;
    QString format_;
    formats::Columns table_columns_;
    std::vector<ExternalColumn> layout_;
    std::shared_ptr<Pages> pages_;
    QString caption_;
    QString sought_;
    ui::Grid<Entry> list_{"Grid2"};
};

}  // namespace vuk::hox
