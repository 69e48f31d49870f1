/*
 * Builds the advisers' day as a grid of 5-minute slots, turns it into HTML and writes it to the
 * folder in the settings. publish_schedule_page() drives it all: page_day() picks the date,
 * schedule_page() fills the grid from working hours and bookings, and schedule_page_html() renders
 * it. The writers append to one string and must run in their order, since the body and the table
 * are opened in one and closed in another. A slot's marks are matched to columns by position
 * alone, so each slot holds as many marks as the page has columns.
 */
#include "schedule/rules/schedule_page.h"

#include <QLoggingCategory>

#include "lib/dates.h"
#include "lib/program.h"
#include "lib/visits.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "schedule/rules/wall_board.h"
#include "schema/vuk/grafik.h"

namespace vuk::schedule {

Q_LOGGING_CATEGORY(page_log, "vuk.schedule.page")

namespace {

int minutes_of(const QString& hhmm) { return timetosec(hhmm.trimmed()) / 60; }

/// The slots whose times lie from `start` to `start + minutes`, both ends included.
std::pair<int, int> span(int start, int minutes) {
    // The start is rounded up to a slot and the end down. From 07:02 for 30 minutes, (422 - 360 +
    // 4) / 5 gives slot 13, 07:05, and 92 / 5 gives slot 18, 07:30. A start before 06:00 is moved
    // to slot 0.
    const int first = std::max(0, (start - page_first_slot + page_slot_minutes - 1) / page_slot_minutes);
    const int end = start + minutes - page_first_slot;
    // The test for a negative end is needed because integer division rounds towards zero: an end
    // at 05:57 would give -3 / 5 = 0 and mark 06:00. With -1 the callers' loops do not run, nor do
    // they for a start after 21:55, where first exceeds last.
    const int last = end < 0 ? -1 : std::min(page_slot_count - 1, end / page_slot_minutes);
    return {first, last};
}

const char* cell_colour(const PageSlot& slot) {
    // A booking hides the working colour, so a booked slot looks the same inside and outside the
    // adviser's hours.
    if (slot.booked) return "Khaki";
    return slot.working ? "LightGrey" : "WhiteSmoke";
}

/// The bare file name of a picture as set, for the page's image element.
QString picture_name(const QString& photo) {
    const QString trimmed = photo.trimmed();
    // lastIndexOf() gives -1 when there is no separator, and the added 1 then keeps the whole
    // name. Both kinds of slash count: "c:\foto\jan.jpg" gives "jan.jpg".
    return trimmed.mid(std::max(trimmed.lastIndexOf('\\'), trimmed.lastIndexOf('/')) + 1);
}

// Double quotes are converted too, so the result also fits inside a quoted attribute.
QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// Called for each row found, it adds the adviser's column only the first time. An adviser with
// neither hours nor a live booking thus gets none.
void add_column(SchedulePage& page, int adviser, const Context& ctx) {
    for (const PageColumn& column : page.columns) {
        if (column.adviser == adviser) return;
    }
    const GrfSettings& grf = ctx.settings.grf;
    page.columns.push_back({adviser, grf.grf_dor_names[adviser].left(50), grf.grf_pdor[adviser].left(120)});
    // Each slot must grow along with the columns, or the indexing in schedule_page() would run
    // past the end of its marks.
    for (auto& slot : page.slots) slot.emplace_back();
}

void write_head(QString& html, const SchedulePage& page, const PageHeading& heading) {
    html += "<html><head><title>GRAFIK VUK - " + page.day.text() + "</title>";
    // The charset named here has to match the code page in which publish_schedule_page() encodes
    // the file, or Polish letters would show wrongly.
    html += R"(<meta http-equiv="Content-Type" content="text/html; charset=windows-1250" />)";
    // value(0) gives an empty string when there are no firm lines, where indexing would fail.
    html += R"(<meta name="copyright" content=")" + escaped(heading.firm_lines.value(0).trimmed()) + R"(" />)";
    html += R"(<meta name="author" content=")" + escaped(ap_name) + R"(" />)";
    html += R"(<meta http-equiv="Content-Language" content="pl">)";
    html += R"(<meta http-equiv="refresh" content=")" + QString::number(heading.refresh_seconds) + R"(">)";
    html += "</head>";
    html += R"(<style type="text/css">)";
    const std::pair<int, const char*> sizes[] = {{6, "8px"},   {7, "9.3px"}, {8, "11px"},  {9, "12px"},
                                                 {10, "13px"}, {11, "15px"}, {12, "16px"}, {14, "19px"},
                                                 {16, "21px"}, {18, "24px"}, {20, "27px"}};
    // Each size becomes a class, "ws" and its number, which the font elements further down refer
    // to.
    for (const auto& [name, size] : sizes) {
        html += ".ws" + QString::number(name) + " {font-size: " + size +
                R"(;font-family: "Arial";font-style: normal;font-weight: normal;})";
    }
    html += "</style>";
}

void write_heading(QString& html, const SchedulePage& page, const PageHeading& heading) {
    QStringList firm;
    for (const QString& line : heading.firm_lines) firm << line.trimmed();
    html += R"(<body><font class="ws12" color="gray">)" + escaped(firm.join(' ')) + "</font></br>";
    html += R"(<font class="ws20">GRAFIK WIZYT - )" + page.day.text() + "</font></br>";
    html += R"(<font class="ws7" color="gray">Wygenerowano dnia: <font color="red">)" + heading.written.text() +
            "</font> przy pomocy programu Tebral-WIN_VUK " + escaped(heading.version) + "</font></br></br>";
    html += R"(<font class="ws8">Aktywnych doradców: )" + QString::number(page.columns.size()).rightJustified(2) +
            "</font>";
}

void write_columns(QString& html, const SchedulePage& page, int width) {
    const QString wd = QString::number(width);
    html += R"(<table border="1" rules="cols"><thead>)";
    html += R"(<tr valign="top" style="height: 1px;" bgcolor="WhiteSmoke" >)";
    // Two empty cells stand above the hour and minute columns, so that the pictures line up with
    // the advisers' names in the next row.
    for (int blank = 0; blank < 2; ++blank)
        html += R"(<td><div align="center"><font class="ws9">   </font></div></td>)";
    for (size_t column = 0; column < page.columns.size(); ++column) {
        html += R"(<td width=")" + wd + R"("><div id="image)" + QString::number(column + 1) +
                R"(" align="center" style="position: relative; overflow: hidden; left: 5px; top: 5px; width: )" +
                QString::number(width - 10) + "px; height: " + QString::number(width - 10) + R"(px; z-index: 0;">)";
        // Only the bare file name is used, because the picture is copied into the page's own
        // folder. With three advisers the column is 300 wide, the box 290 and the picture 280
        // high.
        html += "\t\t<img src=\"" + escaped(picture_name(page.columns[column].photo)) + R"(" border="1" height=")" +
                QString::number(width - 20) + R"(">)";
        html += "</div></td>";
    }
    html += "</tr>";
    html += R"(<tr valign="top" style="height: 1px;" bgcolor="Gray" >)";
    html += R"(<td><div align="center"><font class="ws9">Godzina</font></div></td>)";
    html += R"(<td><div align="center"><font class="ws9">Minuta</font></div></td>)";
    for (const PageColumn& column : page.columns) {
        html += R"(<td width=")" + wd + R"("><div align="center"><font class="ws11">)" + escaped(column.name) +
                "</font></div></td>";
    }
    html += "</tr></thead>";
}

void write_slots(QString& html, const SchedulePage& page, int width, const PageHeading& heading) {
    const QString wd = QString::number(width);
    // Today's page begins two hours back; tomorrow's is whole.
    const bool today = page.day == heading.written.date();
    // At 09:10 this is 430, so the first row is 07:10. Before 08:00 it falls below the first slot,
    // or even below zero in the small hours, and no row is left out.
    const int earliest = today ? (heading.written.hour() - 2) * 60 + heading.written.minute() : 0;
    html += "<tbody >";
    int last_hour = -1;
    for (int slot = 0; slot < page_slot_count; ++slot) {
        const int minutes = page_first_slot + slot * page_slot_minutes;
        if (minutes < earliest) continue;
        html += R"(<tr valign="top" style="height: 1px;" bgcolor="WhiteSmoke">)";
        html += R"(<td width="50"><div align="right"><font class="ws12">)";
        // The hour is written only in the first row of each hour. Since last_hour starts at -1,
        // the first visible row shows it too, even if the page begins at 07:10.
        if (minutes / 60 != last_hour) html += strzero(minutes / 60, 2);
        last_hour = minutes / 60;
        html += R"(</font></div></td><td width="50"><font class="ws10">)" + strzero(minutes % 60, 2) + "</font></td>";
        for (const PageSlot& mark : page.slots[slot]) {
            html += R"(<td  width=")" + wd + R"(" style="background-color: )" + cell_colour(mark) +
                    R"("><font class="ws10">)" + escaped(mark.text) + "</font></td>";
        }
        html += "</tr>";
    }
    html += "</tbody></br></table></br></body></html>";
}

}  // namespace

// The change comes after 21:00:00, not at it: one second later the page is tomorrow's.
Date page_day(DateTime now) { return now.seconds_of_day() > 21 * 3600 ? now.date() + 1 : now.date(); }

// Slot 13 is 360 + 65 = 425 minutes, that is "07:05".
QString slot_time(int slot) {
    const int minutes = page_first_slot + slot * page_slot_minutes;
    return strzero(minutes / 60, 2) + ":" + strzero(minutes % 60, 2);
}

SchedulePage schedule_page(const Context& ctx, Date day) {
    SchedulePage page;
    page.day = day;
    for (int adviser = 1; adviser <= board_max_columns; ++adviser) {
        const int number = 1000 + adviser;
        for (const Grafik& hours : ctx.table<Grafik>().match(Grafik::by::grafik1, {number, day}).all()) {
            add_column(page, adviser, ctx);
            const auto [first, last] = span(minutes_of(hours.godzina), hours.czas);
            // Advisers are handled one after another, so the column just added or found is the
            // last one. Handling them in another way would need a lookup of the column here and
            // for the bookings below.
            for (int slot = first; slot <= last; ++slot) page.slots[slot][page.columns.size() - 1].working = true;
        }
        for (const Schedul& booking : ctx.table<Schedul>().match(Schedul::by::schedul3, {number, day}).all()) {
            // The test comes before add_column(), so a cancelled booking alone does not make an
            // adviser active.
            if (is_cancelled(booking)) continue;
            add_column(page, adviser, ctx);
            const auto [first, last] = span(minutes_of(booking.godzina), booking.czas);
            for (int slot = first; slot <= last; ++slot) {
                PageSlot& mark = page.slots[slot][page.columns.size() - 1];
                mark.booked = true;
                // Both ends of a span count, so 08:00 for 30 minutes also takes the 08:30 slot.
                // Where bookings share a slot, the one read later replaces the text, and clears it
                // unless the slot is its first.
                mark.text = slot == first ? booking.oznaczenie.trimmed().left(18) : QString();
            }
        }
    }
    return page;
}

QString schedule_page_html(const SchedulePage& page, const PageHeading& heading) {
    // Without an active adviser there are no columns, and so no width to share out.
    const int width = page.columns.empty() ? 0 : 900 / int(page.columns.size());
    QString html;
    write_head(html, page, heading);
    write_heading(html, page, heading);
    write_columns(html, page, width);
    write_slots(html, page, width, heading);
    return html;
}

bool publish_schedule_page(const Context& ctx) {
    const GrfSettings& grf = ctx.settings.grf;
    // A page that is not wanted counts as success; false is kept for a failed write.
    if (grf.grf_html != "T") return true;
    try {
        const Path folder = is_blank(grf.grf_pth_html) ? ctx.data_folder : ctx.path(grf.grf_pth_html);
        const SchedulePage page = schedule_page(ctx, page_day(ctx.now()));
        for (const PageColumn& column : page.columns) {
            const Path photo = ctx.path(column.photo);
            // A missing picture does not stop the page, which still names it in its image element.
            if (photo.empty() || !photo.is_file()) continue;
            // A copy that is there already stays, even when the picture has changed since.
            const Path copy = folder / photo.name();
            // Pictures are copied before the page is written, so a Failure here ends the attempt
            // with the page not yet written.
            if (!copy.exists()) photo.copy_to(copy);
        }
        const PageHeading heading{{ctx.settings.installation.line_adr1, ctx.settings.installation.line_adr2,
                                   ctx.settings.installation.line_adr3},
                                  ap_ver,
                                  ctx.now(),
                                  grf.grf_ref_html};
        (folder / (grf.grf_plk_html.trimmed() + ".html"))
            .write(encode(schedule_page_html(page, heading), CodePage::Windows1250));
        return true;
    } catch (const Failure& failure) {
        qCWarning(page_log).noquote() << "Strona grafiku nie została zapisana:" << failure.message();
        return false;
    }
}

}  // namespace vuk::schedule
