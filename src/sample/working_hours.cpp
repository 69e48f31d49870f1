// The working hours of the sample workshop's schedule: its work places and advisers from a week back to three weeks
// ahead, a full day from Monday to Friday and the morning on Saturday.
#include "sample/steps.h"
#include "schema/vuk/grafik.h"

namespace vuk::sample {

void add_working_hours(Sample& sample) {
    Context& ctx = sample.ctx;
    const GrfSettings& settings = ctx.settings.grf;
    std::vector<int> columns;
    for (int number = 1; number <= std::min(settings.grf_ile[1], 22); ++number)
        if (settings.grf_off[number] != 1) columns.push_back(number);
    for (int adviser = 1; adviser <= std::clamp(settings.grf_dor[1], 1, 8); ++adviser)
        columns.push_back(1000 + adviser);
    ctx.write([&](db::Tx& tx) {
        for (int offset = -7; offset <= 21; ++offset) {
            const Date day = ctx.today() + offset;
            if (day.weekday() == Qt::Sunday) continue;
            const bool saturday = day.weekday() == Qt::Saturday;
            for (const int column : columns) {
                // One mechanic in five has the day off.
                if (column < 1000 && sample.dice.chance(20)) continue;
                Grafik hours;
                hours.data = day;
                hours.pracownik = column;
                hours.godzina = column > 1000 ? "08:00" : saturday ? "08:00" : "07:00";
                hours.czas = saturday ? 240 : 480;
                tx.insert(ctx.table<Grafik>(), hours);
            }
        }
    });
}

}  // namespace vuk::sample
