#include "screens/common.h"
#include "worktime/forms/panes.h"

void vuk::worktime::plan_obr(Context&, int) { screens::blokada(); }
