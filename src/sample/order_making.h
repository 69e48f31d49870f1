// What the sample's orders are made of: the jobs that clients bring, and an order of a vehicle with its lines.
#pragma once

#include <span>

#include "sample/steps.h"
#include "schema/vuk/main.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::sample {

struct Job {
    const char* complaint;
    std::vector<QString> operations;
    /// How the names of its parts begin.
    QStringList parts;
    /// What the workshop found once it began, and what it advises for later.
    const char* diagnosis = "";
    const char* advice = "";
};

/// The jobs of the sample workshop, taken in turn.
std::span<const Job> jobs();

struct Visit {
    int station;
    const char* type;
    const char* state;
    /// 0 while the client has not come.
    int hours_here;
    int minutes_left;
    int delay = 0;
};

/// An order of `card`, open, whose times follow the visit and the sample's clock. It has no number yet.
Zlecenia order_header(Sample& sample, const Visit& visit, const Job& job, const Main& card);
/// The job's operations, valued by the vehicle's model type, for `mechanic`.
void add_operations(const Context& ctx, db::Tx& tx, const Zlecenia& order, const Job& job, const Main& card,
                    int mechanic);
/// One piece of the first item of that name that a store has free, reserved for the order.
void reserve_part(const Context& ctx, db::Tx& tx, const Zlecenia& order, const QString& name);

}  // namespace vuk::sample
