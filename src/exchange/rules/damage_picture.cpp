/*
 * Draws an order's damage marks as crosses on a vehicle outline and stores the result as a new
 * JPEG in the working folder. outline_picture picks the outline, and fun_picture reads the marks
 * from the reception record, draws them and has the picture stored under a free name.
 */
#include "exchange/rules/damage_picture.h"

#include <QBuffer>
#include <QImage>

#include "exchange/rules/tablet_link.h"
#include "lib/codes.h"
#include "lib/vehicle_outlines.h"
#include "platform/base/text.h"

namespace vuk::exchange {

namespace {

constexpr int jpeg_quality = 80;
/// A picture's name holds four digits.
constexpr int picture_names = 10'000;
/// No print still needs a picture of this age, so its name may serve again.
constexpr int spent_after_seconds = 24 * 3600;

// For a mark at (100, 100) the rows run from 96 to 105 and the arms meet at row 100. Pixels
// outside the picture are skipped, so a mark at the edge is cut off.
void rys_cross(QImage& picture, QPoint mark) {
    for (int step = 1; step <= 10; ++step) {
        const int y = mark.y() - 5 + step;
        for (const int middle : {mark.x() - 5 + step, mark.x() + 5 - step}) {
            for (int x = middle - 1; x <= middle + 1; ++x) {
                if (picture.valid(x, y)) picture.setPixel(x, y, qRgb(0, 0, 0));
            }
        }
    }
}

Path store_under_free_name(const Context& ctx, const QByteArray& jpeg) {
    const Path folder = working_folder(ctx);
    const int start = ctx.now().seconds_of_day();
    // The last four digits wrap: 86399 gives 6399, then 6400. Ten thousand steps try each ending
    // once.
    for (int attempt = 0; attempt < picture_names; ++attempt) {
        const Path file = folder / ("pic_" + str(start + attempt, 10).right(4) + ".jpg");
        if (file.exists() && Clock().now() - file.modified() > spent_after_seconds) file.remove();
        if (file.create(jpeg)) return file;
    }
    throw Failure(Fault::WriteFailed, "Brak wolnej nazwy dla rysunku uszkodzeń w folderze " + folder.shown());
}

}  // namespace

Path outline_picture(const Context& ctx, const QString& vehicle_kind) {
    const Path folder = outline_folder(ctx);
    if (vehicle_kind == VehicleKind::Truck) return folder / "pic_cit.jpg";
    return folder /
           (vehicle_kind == VehicleKind::Van || vehicle_kind == VehicleKind::Other ? "pic_dot.jpg" : "pic_ost.jpg");
}

// Without a record or a readable outline the result is `base` itself, so a caller must not delete
// it as its own copy.
Path fun_picture(const Context& ctx, const Path& base, int order_number) {
    const Path record = working_folder(ctx) / (reception_record_name(order_number) + ".zlc");
    if (!record.is_file() || !base.is_file()) return base;
    // setPixel takes a colour only in a format like this one; in an indexed picture it would
    // expect a palette index.
    QImage picture = QImage::fromData(base.read()).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) return base;
    for (const QPoint mark : parse_reception_record(record.read()).damage_marks) rys_cross(picture, mark);
    QBuffer jpeg;
    if (!picture.save(&jpeg, "JPEG", jpeg_quality))
        throw Failure(Fault::WriteFailed, "Nie można zapisać rysunku uszkodzeń.");
    return store_under_free_name(ctx, jpeg.data());
}

}  // namespace vuk::exchange
