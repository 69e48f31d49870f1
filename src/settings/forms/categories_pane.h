// "Kategorie zleceń" of the service options: the order categories, and the default categories of parts issues.
#pragma once

#include "screens/screen.h"
#include "settings/rules/order_categories.h"

namespace vuk::settings {

class CategoriesPane : public Pane {
public:
    /// The default categories of parts issues are edited in `stations`, which the numbering saves.
    CategoriesPane(Context& ctx, VukSettings& stations);

private:
    Item details();
    Item issue_categories(VukSettings& stations);
    ui::Check& type_box(QChar order_type, const QString& caption);
    void show_current();
    void add();
    void correct();
    void save();
    void archive();

    ui::Grid<Deks> list_{"grid_kat"};
    CategoryDraft draft_;
};

}  // namespace vuk::settings
