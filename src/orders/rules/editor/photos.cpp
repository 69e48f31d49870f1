/*
 * Moves photo files from a drop folder into the archive folder and records their paths in the
 * orders' photo fields. take_dropped_photos walks the folder twice, first for names that carry the
 * saved order's plate, then for names that carry an order number. Both passes hand a match to
 * move_into_order, which finds a slot through slot_for. The file name alone decides where a photo
 * goes, so the offsets below must agree with the mask.
 */
#include "orders/rules/editor/photos.h"

#include <algorithm>
#include <array>

#include "lib/texts.h"
#include "orders/rules/order.h"
#include "platform/base/text.h"

namespace vuk::orders {

namespace {

constexpr std::array photo_slots{&Zlecenia::pic_1, &Zlecenia::pic_2, &Zlecenia::pic_3, &Zlecenia::pic_4,
                                 &Zlecenia::pic_5, &Zlecenia::pic_6, &Zlecenia::pic_7, &Zlecenia::pic_8};

// A photo is named "QZ_IMG_kkkkkk_yyyymmdd...jpg", where the key is an order's number or a registration's beginning.
const QString photo_mask = "QZ_IMG_*.jpg";
constexpr int key_at = 7, key_length = 6;
constexpr int date_at = 14, date_length = 8;
constexpr int days_kept = 7;

/// The slot that holds this path already, else the first free one; null when all are taken.
QString Zlecenia::*slot_for(const Zlecenia& order, const QString& archived) {
    // The path itself is sought before a blank, so a photo sent again under the same name reuses
    // its slot instead of taking a second one.
    for (const QString& content : {archived, QString()}) {
        for (const auto slot : photo_slots) {
            if (order.*slot == content) return slot;
        }
    }
    return nullptr;
}

void move_into_order(Context& ctx, const Path& photo, int number) {
    const QString& archive = ctx.settings.std_.std_pth_img;
    const QString archived = fun_pth(archive) + photo.name();
    const auto order = find_open_order(ctx, number);
    if (!order || !slot_for(*order, archived) || archived.size() > db::field_of(&Zlecenia::pic_1).width) return;

    const Path copy = ctx.path(archive) / photo.name();
    if (copy != photo) photo.copy_to(copy);
    bool placed = false;
    // The slot is sought again in the row being changed, because the order was read before the
    // copy. The source goes only after its path is placed, so a failure on the way leaves it in
    // the drop folder.
    ctx.write([&](db::Tx& tx) {
        tx.change(*order, [&](Zlecenia& row) {
            const auto slot = slot_for(row, archived);
            placed = slot != nullptr;
            if (placed) row.*slot = archived;
        });
    });
    if (placed && copy != photo) photo.remove();
}

void for_each_photo(const Path& folder, const std::function<void(const Path&)>& handle) {
    for (const Path& photo : folder.files(photo_mask)) {
        try {
            handle(photo);
        } catch (const Failure&) {
            // The photo stays for the next save, and this one has succeeded all the same.
        }
    }
}

}  // namespace

int photo_count(const Zlecenia& order) {
    return static_cast<int>(std::ranges::count_if(photo_slots, [&](auto slot) { return !is_blank(order.*slot); }));
}

void take_dropped_photos(Context& ctx, const Zlecenia& saved) {
    const Path drop = ctx.path(ctx.settings.std_.std_pth_ftp);
    if (!drop.is_folder() || !ctx.path(ctx.settings.std_.std_pth_img).is_folder()) return;

    const QString plate = del_space(saved.nr_rej_pl.toUpper()).left(key_length);
    if (plate.size() == key_length) {
        for_each_photo(drop, [&](const Path& photo) {
            if (photo.name().mid(key_at).toUpper().startsWith(plate + "_")) move_into_order(ctx, photo, saved.zlecenie);
        });
    }
    // This pass comes second because it deletes by age before it looks at the key: a photo 7 days
    // old is still moved, one 8 days old is removed.
    for_each_photo(drop, [&](const Path& photo) {
        const Date taken = Date::parse(photo.name().mid(date_at, date_length)).value_or(Date());
        if (ctx.today() - taken > days_kept) return photo.remove();
        const int number = Decimal::leading(photo.name().mid(key_at, key_length)).to_int();
        if (number > 0) move_into_order(ctx, photo, number);
    });
}

}  // namespace vuk::orders
