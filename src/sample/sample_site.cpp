/*
 * Creates a site and fills it by running the listed steps in order on one shared context, so the
 * login made by the staff step serves the later ones. The history comes last, and only if asked
 * for.
 */
#include "sample/sample_site.h"

#include "lib/settings/loading.h"
#include "sample/steps.h"

namespace vuk::sample {

namespace {

struct Step {
    const char* name;
    void (*run)(Sample&);
};

/// A step may use what the steps above it have made.
constexpr Step steps[] = {
    {"firma", add_firm},
    {"pracownicy", add_staff},
    {"klienci", add_clients},
    {"operacje", add_labour},
    {"pojazdy", add_vehicles},
    {"części", add_parts},
    {"kursy i zaliczki", add_money},
    {"otwarte zlecenia", add_open_orders},
    {"sprzedaż", add_sales},
    {"zegar czasu pracy", add_time_clock},
    {"wizyty", add_visits},
    {"CRM", add_crm},
    {"akcje serwisowe", add_campaigns},
    {"magazyn", add_store_link},
};

void fill(const Path& data_folder, const Options& options) {
    // Read once, so that all steps work from the same moment however long the filling takes.
    const DateTime moment = options.clock.now();
    Context ctx({.data = data_folder, .drives = data_folder / "drives"});
    ctx.clock.set(moment);
    load_settings(ctx);
    for (const Step& step : steps) {
        if (options.progress) options.progress(step.name);
        // New dice for each step, made from its name, so renaming a step may change its data.
        Sample sample{ctx, options.scale, Dice(step.name)};
        step.run(sample);
        // add_sales moves the clock to past days, and the next step must not start there.
        ctx.clock.set(moment);
    }
    if (!options.history) return;
    if (options.progress) options.progress("historia");
    Sample sample{ctx, options.scale, Dice("historia")};
    add_history(sample);
}

}  // namespace

Path new_sample_site(const Path& root, const Options& options) {
    // Card numbers have six digits.
    constexpr int largest_scale = 10000;
    // Refused before new_site is called, so a bad scale leaves no folder behind.
    if (options.scale < 1 || options.scale > largest_scale) {
        throw Refusal(QString("Skala musi być liczbą od 1 do %1.").arg(largest_scale));
    }
    return new_site(root, options.site, [&](const Path& data_folder) { fill(data_folder, options); });
}

}  // namespace vuk::sample
