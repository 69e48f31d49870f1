// The options of the link to the warehouse program: eight slots and the external price list.
#include "screens/screen.h"
#include "screens/settings.h"
#include "settings/rules/options.h"
#include "settings/rules/settings_draft.h"

namespace vuk::settings {

namespace {

// Edits the warehouse link settings in one draft, which both the slot table and the price list
// group work on. Nothing reaches the stored settings until save() runs; cancelling just drops the
// draft.
class WarehouseLinkForm : public Screen {
public:
    explicit WarehouseLinkForm(Context& ctx)
        : Screen(ctx, "hox_opc",
                 "Definiowanie parametrów współpracy z systemem WIN_HOX - magazyny do pobierania części"),
          draft_(ctx, &Settings::hox) {
        const QString note =
            "Uwaga: ewentualne rezerwacje dopisane przez system HOX z magazynów niezdefiniowanych powyżej będą traktowane\n"
            "jako pochodzące z systemu zdefiniowanego pod pozycją oznaczoną numerem 1, z magazynu podanego w rezerwacji";
        layout(Column{
            Group{"Magazyny systemu HOX", slot_table(), note},
            Group{"Ofertowy cennik zewnętrzny", price_list()},
            Buttons{button("bt_save", "&Gotowe", [this] { save(); }).primary(), cancel_button()},
        });
    }

private:
    Item slot_table() {
        HoxSettings& hox = draft_.edited;
        std::vector<Fields::Line> lines{{Item(), "Nazwa skrócona", "Ścieżka do danych systemu WIN_HOX", "Kod systemu",
                                         "Numer magazynu", "Automatyczne RW", "RW tylko jako koszt"}};
        // Slots count from 1, and the number ends each field's name: slot 3 gives hox_n3, hox_p3,
        // hox_s3 and so on. The same number indexes the setting, so element 0 is not shown.
        for (int slot = 1; slot <= slot_count; ++slot) {
            const QString n = str(slot);
            lines.push_back({n, field("hox_n" + n, hox.hox_n[slot]).shown_width(18).whole(),
                             field("hox_p" + n, hox.hox_p[slot]).shown_width(folder_shown_width).whole().stretch(),
                             field("hox_s" + n, hox.hox_s[slot]).width(1).range(0, 9),
                             field("hox_m" + n, hox.hox_m[slot]).width(2).range(0, 99),
                             check("hox_r" + n, "zezwolić", hox.hox_r[slot]),
                             check("hox_k" + n, "", hox.hox_k[slot]).read_only()});
        }
        return Fields(lines);
    }

    Item price_list() {
        HoxSettings& hox = draft_.edited;
        // The format is forced to capitals because price_list_file compares the letter exactly.
        // The file name is computed from that letter and not typed: M shows CENY_MB. The lambda's
        // reference leads to the draft, a member of the form, so it stays valid after this method
        // returns.
        return Fields{
            {"Ścieżka do katalogu z cennikiem zewnętrznym", field("hox_zpth", hox.hox_zpth).stretch()},
            {"Format cennika",
             field("hox_zfrm", hox.hox_zfrm).width(1).upper().unit("dostępne: M,/D  P,  C, N, S, Z, V, U, E")},
            {"Nazwa pliku", field("hox_zplk", [&hox] { return price_list_file(hox.hox_zfrm); }).shown_width(16)},
        };
    }

    void save() {
        // The name must be derived before the draft is saved, or the stored name could belong to
        // the previous letter. A letter that is not in the table stores "niezdefiniowany".
        draft_.edited.hox_zplk = price_list_file(draft_.edited.hox_zfrm);
        draft_.save();
        // Reached only when the save has succeeded; if it throws, glob_mag keeps its value and the
        // form is not accepted.
        ctx.glob_mag = 0;
        accept();
    }

    SettingsDraft<HoxSettings> draft_;
};

}  // namespace

}  // namespace vuk::settings

// The temporary form lives to the end of this statement, hence until run() returns.
void vuk::screens::hox_opc(Context& ctx) { settings::WarehouseLinkForm(ctx).run(); }
