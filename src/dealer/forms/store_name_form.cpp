/*
 * Asks for a store's name and keeps it in the settings of the data folder. mag_name() runs the
 * form and then reads the name back through store_name(), so a cancelled form yields the name
 * already kept.
 */
#include "dealer/forms/store_name_form.h"

#include "platform/base/text.h"

namespace vuk::dealer {

namespace {

class StoreNameForm : public Screen {
public:
    // An unnamed store is offered a ready name, "Magazyn nr: 03" for store 3, which is kept once
    // the user saves it.
    StoreNameForm(Context& ctx, int store)
        : Screen(ctx, "mag_name", "Podaj nazwę tego magazynu"),
          store_(store),
          name_(store_name(ctx, store).isEmpty() ? "Magazyn nr: " + strzero(store, 2) : store_name(ctx, store)) {
        without_close_box();
        layout(Column{
            label("lab_nr", "Magazyn nr: " + str(store, 2)).bold(),
            field("pole_nazwa", name_).width(40),
            Buttons{button("bt_ok", "&Gotowe", [this] { save(); }).primary(), cancel_button()},
        });
        without_close_box();
    }

    QString name() const { return name_; }

private:
    void save() {
        ctx.change_settings(
            &Settings::magazyny, [this](MagazynySettings& stored) { stored.nmg_[store_] = name_; }, ctx.data_folder);
        accept();
    }

    int store_;
    QString name_;
};

}  // namespace

QString store_name(const Context& ctx, int store) {
    // A number outside the table of names gives "" before anything is read.
    if (!MagazynySettings().nmg_.has(store)) return {};
    return ctx.stored_settings(&Settings::magazyny, ctx.data_folder).nmg_[store].trimmed();
}

QString mag_name(Context& ctx, int store) {
    StoreNameForm form(ctx, store);
    form.run();
    return store_name(ctx, store);
}

}  // namespace vuk::dealer
