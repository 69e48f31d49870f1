// `zlec_opc`: what the order's print form proposes, and the standing texts of the work order.
#include "orders/forms/prints/print_forms.h"
#include "platform/base/text.h"
#include "screens/screen.h"
#include "settings/rules/settings_draft.h"

namespace vuk::orders::prints {
namespace {

// Indexed by document number, like format_hint, document_suffix and the zdrk_ arrays, so the order
// of the captions must follow the numbering in order_print.
const Numbered<QString, 9> row_caption{
    {"zlecenie warsztatowe", "protokół przyjęcia pojazdu", "karta pracy", "karta materiałowa", "protokół odbioru",
     "załącznik do zlecenia", "karta czasów pracy", "karta terminów", "zgoda na przetwarzanie "},
    ""};
// Five documents have hints of their own; the rest take the last argument, "S...". These are
// reminders beside the field and do not limit what can be typed.
const Numbered<QString, 9> format_hint{{"S, P, C, N, M, D, R, U...", "S, 1...", "S, M, R...", "S...", "S, D..."},
                                       "S..."};
// A paper's title or a tick box's caption typed in capitals, as wide as the longest default title and then some.
constexpr int caption_shown_width = 40;

// Edits a draft of the print settings on two pages: the documents with their paper, and the texts
// with the files. The fields are bound straight to the draft, so nothing has to be collected on
// saving, and cancelling simply discards it.
class OptionsForm : public Screen {
public:
    explicit OptionsForm(Context& ctx) : Screen(ctx, "zlec_opc", "Opcje wydruku zleceń"), draft_(ctx, &Settings::zdrk) {
        without_close_box();
        // Cleared before the boxes are built, so this document opens unticked whatever was stored.
        // Saving without ticking it leaves it off.
        options_.zdrk_c[order_print::zal] = 0;
        layout(Column{
            pages("strony", {{"page_documents", "Dokumenty", Column{Group{documents()}, paper(), Stretch{}}},
                             {"page_texts", "Teksty i pliki", Column{texts(), Row{tick_boxes(), ui::grow(files())}}}}),
            Buttons{button("bt_save", "&zapisz", [this] { save(); }).primary(), cancel_button()},
        });
    }

private:
    Item documents() {
        std::vector<Fields::Line> lines{{"Drukuj", "Ilość", "Format", "Użyj drukarki domyślnej", "Opis na wydruku"}};
        // Runs over consecutive numbers from zw to zg. A document added between them needs an
        // entry in row_caption, in document_suffix and in the settings arrays as well.
        for (int document = order_print::zw; document <= order_print::zg; ++document) {
            const QString& suffix = document_suffix[document];
            // The five cells of a line share the suffix in their names and the document number as
            // their index, which keeps the tick, copies, format, printer and title of one document
            // together. The printer box has a blank caption because the column heading already
            // explains it.
            lines.push_back({
                check("zdrk_c" + suffix, row_caption[document], options_.zdrk_c[document]),
                field("zdrk_p" + suffix, options_.zdrk_p[document]).width(1).range(0, 9),
                field("zdrk_f" + suffix, options_.zdrk_f[document]).width(1).upper().unit(format_hint[document]),
                check("zdrk_pr" + suffix, " ", options_.zdrk_pr[document]),
                field("zdrk_n" + suffix, options_.zdrk_n[document]).shown_width(caption_shown_width).stretch(),
            });
        }
        return Fields(lines);
    }

    // Settings of the work order alone. The top margin is counted in lines, from 0 to 99, and can
    // be typed whether or not preprinted paper is ticked; the caption tells when it counts.
    Item paper() {
        return Group{
            "Zlecenie warsztatowe",
            Row{check("zdrk_pap", "papier do nadruku zamiast czystych kartek", options_.zdrk_pap),
                label("lab_pap", "(dla formatów: N, P, C...)"), "- margines górny jeśli 'tak'",
                field("zdrk_top", options_.zdrk_top).width(2).range(0, 99).unit("linii"), Stretch{}},
            check("zdrk_ceng", "ceny nominalne usług i materiałów również na zlec.gwar.", options_.zdrk_ceng),
            check("zdrk_sop", "tryb SOP dla formatu P", options_.zdrk_sop),
        };
    }

    Item texts() {
        return Row{
            ui::grow(Group{"Komentarz na wydruku zlecenia", memo("zdrk_info", options_.zdrk_info).lines(9)}),
            ui::grow(Group{"Formułka o przetwarzaniu danych", memo("zdrk_zgoda", options_.zdrk_zgoda).lines(9)})};
    }

    // Takes its bounds from the array, so a change in the number of boxes needs nothing here. The
    // fields hold the captions to be printed, not ticks.
    Item tick_boxes() {
        std::vector<Item> captions;
        for (int box = options_.zdrk_ch.first; box <= options_.zdrk_ch.last; ++box)
            captions.push_back(field("zdrk_ch" + str(box), options_.zdrk_ch[box]).shown_width(caption_shown_width));
        return Group{"Pola wyboru do zaznaczenia", Column(captions)};
    }

    // The files are kept as typed paths; nothing here checks that they exist or have one of the
    // listed formats.
    Item files() {
        return Group{
            "Poczta i pliki",
            "Wnioski gwarancyjne wysyłaj na adres",
            field("zdrk_gw_mail", options_.zdrk_gw_mail).stretch(),
            "Na odwrocie zlecenia typu P lub C wydrukuj plik (JPG, BMP, PNG, wymagany duplex sprzętowy)",
            field("zdrk_plk_graf", options_.zdrk_plk_graf).shown_width(folder_shown_width).whole().stretch(),
            "Plik załącznika",
            field("zdrk_plk_zal", options_.zdrk_plk_zal).shown_width(folder_shown_width).whole().stretch(),
            Stretch{},
        };
    }

    // Writes the draft first and then closes the form, so an exception while saving leaves
    // accept() uncalled.
    void save() {
        draft_.save();
        accept();
    }

    // Saving writes only what was changed here, so that what another workstation saved meanwhile stays.
    settings::SettingsDraft<ZdrkSettings> draft_;
    // Refers into draft_, so draft_ has to be declared before it. The fields built in the
    // constructor write through this reference.
    ZdrkSettings& options_ = draft_.edited;
};

}  // namespace

void zlec_opc(Context& ctx) { OptionsForm(ctx).run(); }

}  // namespace vuk::orders::prints
