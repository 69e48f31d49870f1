/*
 * Turns record states, dates, month numbers and stored settings into colours, and font settings
 * into text. The numbered palette in standard_colour serves both check_kolor and INIT_KOLOR, and
 * channels writes a colour as text for them. The row and month colours do not use the palette:
 * they are fixed here or come from the loaded settings. INIT_KOLOR and INIT_FONT read their own
 * files in the data folder at each call and put a default in place of each missing name.
 */
#include "lib/colours.h"

#include "lib/codes.h"
#include "platform/base/settings_file.h"
#include "platform/base/text.h"

namespace vuk {

namespace {

// These three are places in the palette of standard_colour, counted from 1: its fifth entry,
// 255,0,0, is red.
constexpr int black = 2;
constexpr int red = 5;
constexpr int yellow = 7;

QColor standard_colour(int number) {
    static const Numbered<QColor, 16> colours{{{255, 255, 255},
                                               {0, 0, 0},
                                               {64, 64, 64},
                                               {192, 192, 192},
                                               {255, 0, 0},
                                               {128, 0, 0},
                                               {255, 255, 0},
                                               {128, 128, 0},
                                               {0, 255, 0},
                                               {0, 128, 0},
                                               {0, 255, 255},
                                               {0, 128, 128},
                                               {0, 0, 255},
                                               {0, 0, 128},
                                               {255, 0, 255},
                                               {128, 0, 128}},
                                              QColor()};
    // Numbers can come straight from COLORS.MEM, so one outside 1 to 16 must still give a colour.
    return colours.value(number, Qt::white);
}

QString channels(const QColor& colour) {
    return QString("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

}  // namespace

QColor fun_kol_stat(const QString& status, Date due, const QString& due_time, const QString& system, DateTime now) {
    if (status == CrmStatus::Waiting) {
        // The days are compared first, so the time of day counts only for a task due today.
        if (due < now.date()) return {255, 0, 0};
        if (due > now.date()) return {0, 255, 0};
        // The due time has no seconds: a task due at 10:00 turns amber once 10:00:00 has gone by.
        const QString due_moment = due_time.size() == 5 ? due_time + ":00" : due_time;
        // The times are compared as text, which works because both have two-digit parts from the
        // hour down: "09:30:00" sorts before "10:00:00". At 10:00:00 itself a task due at 10:00 is
        // still yellow. An empty due time sorts first and gives amber.
        return due_moment < now.time_text() ? QColor(192, 128, 0) : QColor(255, 255, 0);
    }
    if (status == CrmStatus::InProgress) return {0, 255, 255};
    if (status == CrmStatus::Deleted) return {192, 192, 192};
    // Finished records and those with an unknown status get here: white when another program made
    // them, light grey otherwise.
    const bool by_program = system == CrmSource::Workshop || system == CrmSource::VehicleSales;
    return by_program ? QColor(255, 255, 255) : QColor(240, 240, 240);
}

// The setting holds red, green and blue in one number; fromRgb ignores its alpha part, so the
// colour is opaque.
QColor fun_kol_mies(const Context& ctx, int month) { return QColor::fromRgb(ctx.settings.kolory.kol(month)); }

QColor fun_kol_miesR(const Context& ctx, int month, Date first, Date second) {
    return first > second ? QColor(255, 0, 0) : fun_kol_mies(ctx, month);
}

QString check_kolor(int number) { return channels(standard_colour(number)); }

ColourScheme INIT_KOLOR(const Context& ctx) {
    const SettingsFile file = SettingsFile::read(ctx.data_folder / "COLORS.MEM");
    const auto colour = [&](const char* name, int usual) {
        return standard_colour(file.find(name).value_or(usual).as<int>());
    };
    ColourScheme scheme;
    scheme.col_FORE = colour("text_1", black);
    scheme.col_BACK = colour("back_1", yellow);
    scheme.col_Fczyt = colour("text_2", black);
    scheme.col_Bczyt = colour("back_2", red);
    // The names count from 01 and the array from 0, so "wyn_01" goes to `wyn[0]`. A pair that the
    // file lacks becomes "".
    for (int pair = 1; pair <= std::ssize(scheme.wyn); ++pair)
        scheme.wyn[pair - 1] = file.find("wyn_" + strzero(pair, 2)).value_or("").text();
    // This has to come after the loop, since it replaces what the file gave as "wyn_02" and
    // "wyn_06". With the defaults, black on yellow gives "0,0,0,255,255,0".
    scheme.wyn[1] = channels(scheme.col_FORE) + "," + channels(scheme.col_BACK);
    scheme.wyn[5] = channels(scheme.col_Fczyt) + "," + channels(scheme.col_Bczyt);
    return scheme;
}

MenuFonts INIT_FONT(const Context& ctx) {
    const SettingsFile file = SettingsFile::read(ctx.data_folder / "FONTY.MEM");
    // Name and size fall back separately, so a file with just "size_1" still gives Arial in that
    // size.
    const auto font = [&](const QString& digit, int usual_size) -> QString {
        return "\"" + file.find("font_" + digit).value_or("Arial").text() + "\"," +
               str(file.find("size_" + digit).value_or(usual_size).number(), 2);
    };
    return {font("1", 14), font("2", 18)};
}

}  // namespace vuk
