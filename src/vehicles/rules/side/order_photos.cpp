/*
 * Finds, picks and clears the photo paths of a work order, where `photo_slot` turns a slot's
 * number into the column that holds its path.
 */
#include "vehicles/rules/side/order_photos.h"

#include <QDir>

#include "platform/os/desktop.h"

namespace vuk::vehicles {

namespace {

// A missing file proves nothing while its folder is missing or unreadable too, as with a
// disconnected drive, so all three tests must agree.
bool is_surely_gone(const Path& file) {
    return file.parent().is_folder() && QDir(file.parent().native()).isReadable() && !file.exists();
}

}  // namespace

Path photo_file(const Context& ctx, const Zlecenia& order, int slot) {
    return ctx.path(ctx.table<Zlecenia>().get(order.recno).value_or(Zlecenia()).*photo_slot(slot));
}

std::optional<Path> choose_photo(const Context& ctx, const QString& title) {
    return ctx.desktop().choose_file({.title = title,
                                      .filter = "JPG (*.jpg *.jpeg *.JPG)",
                                      .accept_caption = "To ten plik",
                                      .name_caption = "Nazwa pliku:"});
}

void detach_photo(Context& ctx, const Zlecenia& order, int slot) {
    correct_order(ctx, order, photo_slot(slot), QString());
}

void forget_missing_photos(Context& ctx, const Zlecenia& order) {
    for (int slot = 1; slot <= photo_slot_count; ++slot) {
        const auto path = photo_slot(slot);
        if ((order.*path).isEmpty() || !is_surely_gone(ctx.path(order.*path))) continue;
        ctx.write([&](db::Tx& tx) {
            tx.change(order, [&](Zlecenia& row) {
                // Clears the slot only while the stored row still holds the path that was tested,
                // so a photo put there in the meantime survives.
                if (row.*path == order.*path) (row.*path).clear();
            });
        });
    }
}

}  // namespace vuk::vehicles
