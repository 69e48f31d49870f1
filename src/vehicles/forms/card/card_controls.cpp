/*
 * Builds the captioned groups of fields for a page of the vehicle card. The page hands over its
 * panel, the context, the card and whether the firm keeps machines; each group is then made of the
 * panel's widgets tied to that one card, so a change made in one control is seen by the others
 * that read the same member. The captions pass through caption(), which settles the wording for
 * machines and for German. What a group shows conditionally is given as a lambda, which outlives
 * the call that made it and so copies its local values.
 */
#include "vehicles/forms/card/card_controls.h"

#include "lib/codes.h"
#include "lib/vehicle_campaigns.h"

namespace vuk::vehicles {

using ui::Fields;
using ui::Item;
using ui::Row;

// The machine wording replaces only the Polish text. With no German text the same words serve both
// languages: "Num.VIN" becomes "Num.seryjny" for machines and is never translated.
Item CardControls::caption(const QString& polish, const QString& german, const QString& for_machines) const {
    const QString own = machines_ && !for_machines.isEmpty() ? for_machines : polish;
    const auto text = [&ctx = ctx_, own, german] { return german.isEmpty() ? own : ctx.pl_de(own, german); };
    Item label = panel_.label("", text).colour(ui::colours::label);
    label.is_label = true;
    return label;
}

// The VIN field is made by the page, which can attach its own check to it before it is placed
// here.
Item CardControls::identity(ui::Field& vin, const Item& model_type) const {
    // Nothing is shown for a number of full length; otherwise its length without outer blanks
    // appears in red. An empty number counts as 0 and is marked too.
    const auto odd_length = [&card = card_] {
        const auto length = card.nr_nadwoz.trimmed().size();
        return length == full_vin_length ? QString() : str(length, 2);
    };
    return Fields{
        {caption("Num.VIN", {}, "Num.seryjny"),
         Row{vin.upper().bold().shown_width(23),
             panel_.label("lab_vin", odd_length).width(2).colour(ui::colours::red).tooltip("Liczba znaków")}},
        {caption("Num.rejestrac.", "Kennzeichen", "Num.ewidenc."), entry("pole_nrj", &Main::nr_rej_pl).upper().bold()},
        {caption("Marka", "Automarke"), entry("pole_marka", &Main::marka)},
        {caption("Model", "Modell"), Row{entry("pole_model", &Main::model), model_type}},
        {caption("Wersja", "Version"), entry("pole_wersja", &Main::wersja).shown_width(40)},
        {caption("Num.silnika", "Num.Motors", "Numer typ.1"), entry("pole_sil", &Main::nr_silnika).upper()},
        {caption("Num.kabiny", "Num.Motors", "Numer typ.2"), entry("pole_kab", &Main::nr_kabiny).upper()},
        {caption("Num.skrz.bieg.", "Num.Schaltgetriebe", "Numer typ.3"), entry("pole_skrz", &Main::nr_skrzyni).upper()},
    };
}

Item CardControls::technical_data() const {
    // A machine has these fields too, for whatever the firm keeps in them.
    const auto vehicle_caption = [this](const char* polish, const char* german) {
        // An empty item takes the caption's place for machines, so the field stays but has no
        // name.
        return machines_ ? Item() : caption(polish, german);
    };
    return Fields{
        {caption("Data pierw.rej.", "Dat.Erstanm.", "Data ewidenc."), entry("pole_drj", &Main::dat_rej_pl),
         caption("Rok prod.", "Herstell.jahr"), entry("pole_rp", &Main::rok_prod)},
        {caption("Data.ost.przegl.", "Dat.letzen Insp."), entry("pole_dop", &Main::data_prz),
         caption("Poj.siln.(cm3)", "qcm", "Pojemność"), entry("pole_poj", &Main::pojemnosc)},
        {caption("Rodz.paliwa", "Kraftstoffsart", "Inne cechy:"), entry("pole_paliwo", &Main::paliwo),
         caption("Num.komis.", "Kommis.num."),
         entry("pole_kom", &Main::nr_komis).visible_when([machines = machines_] { return !machines; })},
        {vehicle_caption("Kod kluczyka", "Schlüsselcode"), entry("pole_kluczyk", &Main::kluczyk),
         vehicle_caption("Kod radia", "Radiocode"), entry("pole_radio", &Main::radio)},
        {vehicle_caption("Rozmiar opon", "Reifengröße"), entry("pole_opony", &Main::opony).shown_width(34).stretch()},
        {vehicle_caption("Rodzaj oleju", "Ölart"), entry("pole_olej", &Main::olej)},
    };
}

// The code can be typed or chosen by a radio button, and both write card.rodzaj. For machines only
// the typed code is visible.
Item CardControls::kind(bool with_motorcycles) const {
    std::vector<ui::Option> kinds{{VehicleKind::Passenger, ctx_.pl_de("osobowy", "PKW")},
                                  {VehicleKind::Truck, ctx_.pl_de("ciężarowy", "LKW")},
                                  {VehicleKind::Van, ctx_.pl_de("dostawczy", "Lieferwagen")}};
    // Added here so that "inne" remains the last choice.
    if (with_motorcycles) kinds.emplace_back(VehicleKind::Motorcycle, ctx_.pl_de("motocykl", "Motorrad"));
    kinds.emplace_back(VehicleKind::Other, ctx_.pl_de("inne", "sonstige"));
    // A code that is not in the list selects Other without changing the card. This includes a
    // motorcycle's when with_motorcycles is false.
    const auto option = [&card = card_, kinds] {
        const bool listed = std::ranges::count(kinds, Value(card.rodzaj), &ui::Option::value) > 0;
        return listed ? card.rodzaj : VehicleKind::Other;
    };
    return Row{entry("pole_rodz", &Main::rodzaj).upper(),
               panel_.radios("opc_rodz", option, [&card = card_](const QString& kind) { card.rodzaj = kind; })
                   .options(kinds)
                   .in_edit()
                   .visible_when([machines = machines_] { return !machines; })};
}

// These captions are plain text, the same in both languages and for machines.
Item CardControls::maker_codes() const {
    return Row{"Mod.", entry("p_mod", &Main::c_model).upper(), "Wer.", entry("p_wer", &Main::c_version).upper(),
               "Ser.", entry("p_ser", &Main::c_serie).upper()};
}

// Sets a least width, so the layout may widen the field but not squeeze it. Multiplying before
// dividing keeps the rounding under one pixel: 75 zeros of 8 pixels make 600, then 576, and 588
// with the margin.
ui::Field& CardControls::holds_name(ui::Field& field, int characters, bool without_blanks) const {
    QWidget& shown = *field.widget();
    const QString sample(characters, without_blanks ? u'N' : u'0');
    shown.setMinimumWidth(shown.fontMetrics().horizontalAdvance(sample) * 24 / 25 + 12);
    return field;
}

}  // namespace vuk::vehicles
