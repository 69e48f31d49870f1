// The file in which the registration-document scanner leaves what it has read.
#pragma once

#include "lib/context.h"
#include "schema/vuk/main.h"

namespace vuk::vehicles {

struct ScannedDocument {
    QString vin;
    QString make, model, registration, fuel;
    Date first_registered;
    int year = 0;
    int capacity = 0;
    std::optional<QString> owner;
    /// Two lines, when the document has an address.
    QStringList address;
};

bool has_scanner(const Context& ctx);
/// Nothing when the text holds no VIN.
std::optional<ScannedDocument> parse_scan(const QString& text);
/// Reads and deletes the scanner's file. A file that does not begin as a scan does is left alone.
std::optional<ScannedDocument> take_scan(const Context& ctx);

std::optional<Main> find_scanned_vehicle(const Context& ctx, const ScannedDocument& scan);
/// Fills a new card, and leaves the owner in the name buffer for the client picker.
void fill_from_scan(Context& ctx, const ScannedDocument& scan, Main& card);

}  // namespace vuk::vehicles
