// The two pages of "Katalog pracowników", and the plan forms that the catalogue opens.
#pragma once

#include <memory>

#include "screens/screen.h"

namespace vuk::worktime {

/// A page of the catalogue, which reads its data again when it comes to the front.
class CataloguePage : public Pane {
public:
    using Pane::Pane;
    virtual void activated() = 0;
    virtual void left() {}
};

std::unique_ptr<CataloguePage> employee_pane(Context& ctx);
std::unique_ptr<CataloguePage> clock_records_pane(Context& ctx);

/// "Planowane obroty doradców".
void plan_obr(Context& ctx, int year);

}  // namespace vuk::worktime
