// The eight photos of a work order, and the viewer that shows one picture large.
#include "vehicles/rules/side/order_photos.h"

#include <deque>

#include "lib/vehicle_cards.h"
#include "platform/ui/picture.h"
#include "screens/screen.h"
#include "screens/vehicles.h"

namespace vuk::vehicles {

namespace {

// Shows one picture large, either as a slot of a work order or as a plain file. One window serves
// successive photos: show_photo() swaps its whole content, and the presence of order_ decides
// whether the photo can be replaced or removed.
class PhotoViewer : public Screen {
public:
    explicit PhotoViewer(Context& ctx) : Screen(ctx, "pok_pic", "") {
        picture_.preferred_size(860, 580);
        picture_.on_double_click([this](const QPoint&) { close(); });
        const auto is_orders = [this] { return order_.has_value(); };
        layout(Column{
            grow(picture_),
            Buttons{button("bt_change", "Za&mień zdjęcie", [this] { replace(); }).enabled_when(is_orders),
                    button("bt_del", "&Usuń zdjęcie", [this] { remove(); }).enabled_when(is_orders), Stretch(),
                    cancel_button("&Zamknij")},
        });
    }

    void show_photo(const Path& file, db::RecNo order, int slot) {
        // Without a record number or a slot the file is only shown. The same holds when the order
        // is not found, since order_ then stays empty too.
        order_ = order == 0 || slot == 0 ? std::nullopt : ctx.table<Zlecenia>().get(order);
        slot_ = slot;
        picture_.load(file);
        set_title(order_ ? "Zlecenie: (" + str(order_->zlecenie) + ") z dnia: " + order_->data.text() + "    " +
                               order_->nr_rej_pl + "   Zdjęcie nr: " + str(slot)
                         : file.shown());
        // The buttons depend on order_, which may have just changed in a window already open.
        refresh();
        focus("bt_cancel");
    }

private:
    void replace() {
        const auto chosen = choose_photo(ctx, "Zmiana pliku ze zdjęciem");
        if (!chosen) return;
        // order_ has a value here because the button is enabled only then. The new picture is
        // loaded after the attachment, so an exception from attach_photo leaves the old one on
        // view.
        attach_photo(ctx, *order_, slot_, *chosen);
        picture_.load(*chosen);
    }

    void remove() {
        // The viewer may be handed another photo while the question waits.
        const Zlecenia order = *order_;
        const int slot = slot_;
        if (ui::ask("Czy mam usunąć zdjęcie ze zlecenia?", "Nic nie wybrałeś", ui::Default::No))
            detach_photo(ctx, order, slot);
        close();
    }

    ui::Picture picture_{"zdjecie"};
    std::optional<Zlecenia> order_;
    int slot_ = 0;
};

// Lays out a clickable picture for each slot of one order. Slots count from 1, their pictures from
// 0, so slot 3 is pictures_[2].
class OrderPhotosForm : public Screen {
public:
    OrderPhotosForm(Context& ctx, const Zlecenia& order)
        : Screen(ctx, "pok_pic_zl", "Zdjęcia pojazdu - zlecenie: " + str(order.zlecenie)), order_(order) {
        std::vector<Item> upper, lower;
        // The first half of the slots goes to the upper row: with eight, 1 to 4 above and 5 to 8
        // below. The boxes must be made in slot order, as each appends its picture to pictures_.
        for (int slot = 1; slot <= photo_slot_count; ++slot)
            (slot <= photo_slot_count / 2 ? upper : lower).push_back(slot_box(slot));
        layout(Column{grow(Row(upper)), grow(Row(lower)), Buttons{cancel_button()}});
        // Focus goes back to the cancel button every five seconds, except while a viewer is open,
        // which would otherwise have it taken away.
        every(5s, [this] {
            if (!find_screen<PhotoViewer>(this->ctx)) focus("bt_cancel");
        });
        for (int slot = 1; slot <= photo_slot_count; ++slot) show_slot(slot);
    }

private:
    Item slot_box(int slot) {
        ui::Picture& picture = pictures_.emplace_back("pic_" + str(slot));
        picture.on_click([this, slot](const QPoint&) { open_slot(slot); });
        return grow(Group{"Zdjęcie " + str(slot), grow(picture)});
    }

    void show_slot(int slot) {
        const Path file = photo_file(ctx, order_, slot);
        ui::Picture& picture = pictures_[slot - 1];
        picture.load(file);
        // Three cases: no file recorded invites a click, a file that exists needs no text, and a
        // recorded file that cannot be found is reported as unavailable.
        picture.empty_text(file.empty() ? "Kliknij, aby dodać zdjęcie" : file.is_file() ? "" : "Plik jest niedostępny");
    }

    void open_slot(int slot) {
        // Only a file that exists opens the viewer. An empty slot and one whose file is out of
        // reach both lead to choosing a new photo.
        if (const Path file = photo_file(ctx, order_, slot); file.is_file())
            return screens::pok_pic(ctx, file, order_.recno, slot);
        if (const auto chosen = choose_photo(ctx)) attach_photo(ctx, order_, slot, *chosen);
        show_slot(slot);
    }

    const Zlecenia order_;
    // A deque, because the layout and the click handlers keep references to the pictures while
    // more are appended; a vector would move them as it grows.
    std::deque<ui::Picture> pictures_;
};

}  // namespace

}  // namespace vuk::vehicles

void vuk::screens::pok_pic_zl(Context& ctx, int order) {
    const auto header = find_order(ctx, order);
    // Photos hang on a saved order, so an unknown number is refused before any window is built.
    if (!header) throw Refusal("Najpierw zapisz zlecenie...", "Nic z tego...", 4s);
    // Comes before the form, whose constructor already loads every slot.
    vehicles::forget_missing_photos(ctx, *header);
    vehicles::OrderPhotosForm form(ctx, *header);
    form.run();
}

void vuk::screens::pok_pic(Context& ctx, const Path& file, db::RecNo order, int slot) {
    // An open viewer is reused and given the new photo instead of a second window appearing.
    open_once<vehicles::PhotoViewer>(ctx).show_photo(file, order, slot);
}

void vuk::screens::close_photo_viewer(Context& ctx) {
    // Does nothing when no viewer is open, so callers need not check first.
    if (auto* viewer = find_screen<vehicles::PhotoViewer>(ctx)) viewer->close();
}
