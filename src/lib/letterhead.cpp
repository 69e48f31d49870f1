/*
 * Fills a report's data with the firm's lines, the logos, the document header, the user and the
 * time. letterhead_data takes the header from the settings in force, so take_station_letterhead
 * must run before it to have an effect on that print. The header and the logos are each set by a
 * function of their own under fixed keys, which lets a print replace either one afterwards.
 */
#include "lib/letterhead.h"

#include "lib/context.h"
#include "lib/firm.h"
#include "platform/base/text.h"

namespace vuk {
namespace {

constexpr int logo_count = 3;

Path logo_file(const Path& folder, int number) { return folder / QString("logo%1.jpg").arg(number); }

Path logo_folder(const Context& context, int station) {
    const LogoSettings& logo = context.settings.logo;
    const Path own = station > 0 ? context.path(logo.mb_logo_p.value(station)) : Path();
    // A station's folder that holds only logo2.jpg does not count, and the common folder is used
    // instead.
    if (logo_file(own, 0).is_file() || logo_file(own, 1).is_file()) return own;
    return is_blank(logo.mb_logo_pth) ? context.data_folder : context.path(logo.mb_logo_pth);
}

QString on_one_line(const QString& block) { return join_filled(split_lines(block), ", "); }

}  // namespace

report::Data letterhead_data(const Context& context, int station) {
    const Settings& settings = context.settings;
    const InstallationSettings& firm = settings.installation;
    const LogoSettings& logo = settings.logo;
    const QString name = firm.line_adr1.trimmed();

    report::Data data;
    data.set("line_adr1", name).set("line_adr2", firm.line_adr2.trimmed()).set("line_adr3", firm.line_adr3.trimmed());
    data.set("firm_address", join_filled({firm.line_adr2, firm.line_adr3}, ", "));
    data.set("firm_header", firm_header(context)).set("wub_cent_adr", settings.wub.wub_cent_adr);

    data.set("mb_logo1", name).set("mb_logo2", logo.mb_logo2.trimmed());
    // The third block repeats the firm's name, as the first does; neither has a setting of its own
    // here.
    data.set("mb_logo3", name).set("mb_logo4", logo.mb_logo4.trimmed()).set("mb_logo5", logo.mb_logo5.trimmed());
    data.set("mb_logo4_line", on_one_line(logo.mb_logo4)).set("mb_logo5_line", on_one_line(logo.mb_logo5));
    set_logos(data, logo_folder(context, station));
    set_document_header(data, {settings.std_.std_d_pth, settings.std_.std_d_u1, settings.std_.std_d_u2});

    // The clock is read once, so that the date and the hour belong to the same moment even around
    // midnight.
    const DateTime now = context.now();
    data.set("today", now.date()).set("printed_at", now.date().text() + " " + now.hhmm());
    return data.set("printed_by", context.user.full_name());
}

DocumentHeader document_header(const Context& context, int number) {
    const InfoDSettings& info = context.settings.info_d;
    // The station's folder entry alone decides. The three values are then taken together from one
    // source, so a station's folder is not combined with the general lines.
    if (!info.station_pth.has(number)) return {info.info_d_pth, info.info_d_u1, info.info_d_u2};
    return {info.station_pth[number], info.station_u1[number], info.station_u2[number]};
}

void take_station_letterhead(Context& context, int station) {
    if (context.settings.std_.std_os_def != 1) return;
    // Must come before document_header, which reads info_d from these same settings.
    context.reread_settings(&Settings::info_d);
    const DocumentHeader header = document_header(context, station);
    // This changes the context itself, so later calls of letterhead_data with it see the station's
    // header as well.
    context.settings.std_.std_d_pth = header.std_d_pth;
    context.settings.std_.std_d_u1 = header.std_d_u1;
    context.settings.std_.std_d_u2 = header.std_d_u2;
}

void set_document_header(report::Data& data, const DocumentHeader& header) {
    data.set("std_d_pth", header.std_d_pth).set("std_d_u1", header.std_d_u1).set("std_d_u2", header.std_d_u2);
}

void set_logos(report::Data& data, const Path& folder) {
    bool has_logo = false;
    for (int number = 0; number < logo_count; ++number) {
        const Path file = logo_file(folder, number);
        // Called for each of the three numbers whether or not the file exists, so that no key is
        // passed over. Any one file, logo2.jpg included, is enough for has_logo.
        data.set_picture(QString("src_l%1").arg(number), file);
        has_logo = has_logo || file.is_file();
    }
    data.set("has_logo", has_logo);
}

}  // namespace vuk
