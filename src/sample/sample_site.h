// The sample site: an invented dealer's workshop to try the program on. The same day and scale give the same data.
#pragma once

#include "lib/new_site.h"

namespace vuk::sample {

inline constexpr char admin_login[] = "ADM";
inline constexpr char admin_password[] = "admin";
/// Of all the other users.
inline constexpr char staff_password[] = "demo";
inline constexpr char general_password[] = "1234";

struct Options {
    SiteOptions site;
    /// Multiplies the clients, vehicles, parts and other bulk.
    int scale = 1;
    /// Adds years of closed orders, their invoices, done CRM tasks and a longer price list, all of them growing with
    /// the scale.
    bool history = false;
    /// The data are dated around its day.
    Clock clock;
    /// Told each step's name as it begins.
    std::function<void(const QString&)> progress;
};

/// As `new_site`, filled with the sample data. Returns the data folder.
Path new_sample_site(const Path& root, const Options& options = {});

}  // namespace vuk::sample
