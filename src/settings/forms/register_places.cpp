// Where the registers of clients, suppliers and employees are kept.
#include "screens/screen.h"
#include "screens/settings.h"
#include "settings/rules/options.h"
#include "settings/rules/settings_draft.h"

namespace vuk::settings {

namespace {

class RegisterPlacesForm : public Screen {
public:
    explicit RegisterPlacesForm(Context& ctx)
        : Screen(ctx, "par_cent", "Parametry kartotek kontrahentów"), draft_(ctx, &Settings::kart_cen) {
        without_close_box();
        KartCenSettings& places = draft_.edited = proposed_places(draft_.edited);
        // The running program takes the suppliers' proposed place at once, whether or not the form is then saved;
        // the employee file's empty place was already filled when the file was read.
        KartCenSettings& running = ctx.settings.kart_cen;
        if (running.cent_dtyp.isEmpty())
            std::tie(running.cent_dtyp, running.cent_dpth) = std::tie(running.cent_typ, running.cent_pth);
        const std::vector<ui::Option> of_parties{{"VUK", "VUK - lokalna"}, "HOX", "XOL"};
        layout(Column{
            Group{"Położenie i typ kartoteki odbiorców", place("cent_", of_parties, places.cent_typ, places.cent_pth)},
            Group{"Położenie i typ kartoteki dostawców",
                  place("cent_d", of_parties, places.cent_dtyp, places.cent_dpth)},
            Group{"Położenie i typ kartoteki pracowników",
                  place("cent_p", {"JAQ", "XOL"}, places.cent_ptyp, places.cent_ppth)},
            Buttons{Stretch(), button("bt_save", "&Zapisz", [this] { save(); }).primary(), cancel_button()},
        });
    }

private:
    Item place(const QString& name, const std::vector<ui::Option>& types, QString& type, QString& folder) {
        return Fields{
            {"Typ", radios(name + "typ", type).options(types)},
            {"Folder",
             field(name + "pth", folder).shown_width(folder_shown_width).whole().stretch().editable_when([&type] {
                 return type != "VUK";
             })},
        };
    }

    void save() {
        draft_.save(settled_places(draft_.edited));
        accept();
    }

    SettingsDraft<KartCenSettings> draft_;
};

}  // namespace

}  // namespace vuk::settings

void vuk::screens::par_cent(Context& ctx) { settings::RegisterPlacesForm(ctx).run(); }
