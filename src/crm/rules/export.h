// The export of CRM records to the spreadsheet "dane_crm": which records pass the user's boxes, and what each row
// holds. The export walks its own query, made from the one that the calling list shows, so the list stays as it was.
#pragma once

#include <array>
#include <functional>

#include "lib/context.h"
#include "platform/formats/table.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

inline constexpr int export_category_boxes = 11;

/// A category box: its caption and the category number that it lets through. A box without a category has 0.
struct CategoryBox {
    QString caption = ".....";
    int category = 0;
    bool offered() const { return category != 0; }
};
/// The boxes' captions and codes: the program's categories 1 to 11, or the warehouse's active ones where the warehouse
/// enters its tasks in its own way.
std::array<CategoryBox, export_category_boxes> export_categories(const Context& ctx);

/// What the form's boxes say. Every box is ticked at first unless said otherwise.
struct ExportChoice {
    QString folder = "c:\\raporty";
    std::array<bool, 4> statuses{true, true, true, true};  ///< "NEW", "AKT", "OLD", "DEL"
    std::array<bool, export_category_boxes> categories;
    bool other_categories = true;
    std::array<bool, 4> subjects{true, true, true, true};  ///< `dotyczy` "1" to "4"
    std::array<bool, 5> sources{true, true, true, true, true};
    std::array<bool, 5> channels{true, true, true, true, true};
    std::array<bool, 5> priorities{true, true, true, true, true};
    std::array<bool, 5> ratings{true, true, true, true, true};
    bool all_destinations = true;
    std::array<bool, 4> destinations{true, true, true, true};  ///< "HOX", "VUK", "JAQ", "ZOF"
    bool one_employee = false;
    int employee = 0;
    Date created_from;
    Date created_to;
    Date due_from;
    Date due_to = Date(2099, 12, 31);
    bool without_list_filter = true;
    bool unsorted = false;
    bool with_client_data = false;

    /// As the form opens on that day.
    explicit ExportChoice(Date today) : created_to(today) { categories.fill(true); }
    /// "Zeruj znaczniki wyboru": every box of the groups, but not the switches, dates, folder or employee.
    void clear_boxes();
};

/// The records that the export walks: the list's own, or with the list's filter or order left out.
db::Query<Crm> export_walk(const Context& ctx, const db::Query<Crm>& listed, const ExportChoice& choice);

/// The row of the file for a record, or nothing when the boxes leave it out. Codes outside their sets are counted as
/// their fallbacks, in the test and in the row; the record keeps its own.
std::optional<formats::Record> export_row(const Context& ctx, const Crm& record, const ExportChoice& choice,
                                          const std::array<CategoryBox, export_category_boxes>& boxes);
/// The file's 37 columns, or 50 with the client's data.
formats::Columns export_columns(bool with_client_data);

/// Writes "dane_crm.xls" into the folder, making the folder first. `visited` is told of each record read. Gives
/// where the file is, as a message shows it, without ".xls", once the file is written.
QString export_crm(const Context& ctx, const db::Query<Crm>& listed, const ExportChoice& choice,
                   const std::function<void()>& visited = {});

/// "branża" of a showroom client: the group, " - " and the industry of the code; "" for a code not in the list.
QString industry_text(const QString& code);

}  // namespace vuk::crm
