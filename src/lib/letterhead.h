// The firm's face on paper: the values of the letterhead partials in reports/partials.
#pragma once

#include "platform/base/path.h"
#include "platform/report/data.h"

namespace vuk {

class Context;

/// What a layout's data starts from: the firm's lines, the letterhead blocks `mb_logo1` to `mb_logo5`, the logos
/// `src_l0` to `src_l2`, the document header in force, the user and the time of printing.
/// A station's own logo folder is used when it holds logo0.jpg or logo1.jpg.
report::Data letterhead_data(const Context& context, int station = 0);

/// A logo folder and two lines for the top of a document.
struct DocumentHeader {
    QString std_d_pth;
    QString std_d_u1;
    QString std_d_u2;
};
/// The header of a station (or of a document's logo number) from info_d.mem; the general one for 0.
DocumentHeader document_header(const Context& context, int number);

/// With a letterhead per station (`std_os_def` 1), reads info_d.mem again and puts the station's header in force,
/// where it stays after the print.
void take_station_letterhead(Context& context, int station);

/// Replaces the header's folder and lines. The logos stay: not every print takes them from the header's folder.
void set_document_header(report::Data& data, const DocumentHeader& header);
/// Replaces the logos with logo0.jpg, logo1.jpg and logo2.jpg of the folder, as far as they exist.
void set_logos(report::Data& data, const Path& folder);

}  // namespace vuk
