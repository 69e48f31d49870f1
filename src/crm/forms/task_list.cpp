// "Zapisy CRM dla: ": the task list of a client or an employee, and the work on its tasks.
#include "crm/forms/sales_forms.h"
#include "screens/screen.h"

namespace vuk::crm {

void show_task_list(Context&, std::vector<Crm>, const TaskListWanted&) {
    throw Refusal("Ta wersja programu nie zawiera jeszcze okna crm_one.", "OPCJA CHWILOWO NIEDOSTĘPNA !!!");
}

}  // namespace vuk::crm
