// The steps that fill the sample site. To add a topic, write its file, declare its function here and add it to the list
// in sample_site.cpp. A step opens its own transactions.
#pragma once

#include "lib/context.h"
#include "sample/dice.h"

namespace vuk::sample {

struct Sample {
    /// The administrator is logged in from the staff step on. A step may move the clock; it is put back afterwards.
    Context& ctx;
    int scale = 1;
    /// Each step has its own, so that a change to one step leaves the others' data alone.
    Dice dice;
};

// What later steps and tests may count on. Codes and card numbers run from 1 without gaps.
inline constexpr int stations = 2;
inline constexpr int stores = 2;  ///< store n is in slot n
inline constexpr int clients_per_scale = 60;
inline constexpr int vehicles_per_scale = 80;
inline constexpr int parts_per_scale = 120;
/// Employee codes. An adviser's number is his employee code.
inline constexpr std::array advisers{1, 2, 3, 4};
inline constexpr std::array mechanics{11, 12, 13, 14, 15, 16, 17, 18};
inline constexpr int storeman = 21;
/// Client codes.
inline constexpr int warranty_payer = 1;
inline constexpr int own_firm = 2;
inline constexpr int insurer = 3;

/// Sundays and the calendar's public holidays: the workshop books no work then.
bool workshop_shut(Date day);
/// The day that lies `days` working days before `day`; Saturdays count only when `saturdays` is set.
Date working_days_before(Date day, int days, bool saturdays = true);

void add_firm(Sample& sample);
void add_staff(Sample& sample);
void add_clients(Sample& sample);
void add_labour(Sample& sample);
void add_vehicles(Sample& sample);
void add_parts(Sample& sample);
void add_money(Sample& sample);
void add_open_orders(Sample& sample);
void add_time_clock(Sample& sample);
void add_store_link(Sample& sample);
void add_sales(Sample& sample);
void add_visits(Sample& sample);
void add_crm(Sample& sample);
void add_campaigns(Sample& sample);
/// Only on request: years of closed orders and their documents, for a site of a large dealer's size.
void add_history(Sample& sample);

}  // namespace vuk::sample
