/*
 * Lists a client's CRM records and names their leading status; both functions walk the same status
 * list, so the status agrees with the first record of the unfiltered list.
 */
#include "registers/rules/client_tasks.h"

#include "lib/crm_texts.h"

namespace vuk::registers {

namespace {

// This order is the order of the result, and a record with any other status is not found at all.
QStringList listed_statuses() { return {CrmStatus::InProgress, CrmStatus::Waiting, CrmStatus::Done}; }

db::Query<Crm> tasks_with_status(const Context& ctx, int client, const QString& status) {
    return ctx.table<Crm>().match(Crm::by::crm3, {status, client});
}

}  // namespace

std::vector<Crm> client_tasks(const Context& ctx, int client, TaskFilter filter) {
    std::vector<Crm> tasks;
    for (const QString& status : listed_statuses()) {
        auto found = tasks_with_status(ctx, client, status);
        // The two filters add up: with both set, a task must satisfy each.
        if (filter.only_mine) found = found.where(&Crm::pracownik, ctx.user.has_prac);
        if (filter.only_workshop) found = found.where(&Crm::przeznacz, CrmDestination::Workshop);
        for (const Crm& task : found.all()) tasks.push_back(czyt_crm(task));
    }
    return tasks;
}

QString leading_task_status(const Context& ctx, int client) {
    for (const QString& status : listed_statuses()) {
        if (tasks_with_status(ctx, client, status).exists()) return status;
    }
    return {};
}

}  // namespace vuk::registers
