// `plat2_ask`: which part of a document falls to the second payer.
#include "screens/documents.h"
#include "screens/screen.h"

namespace vuk::documents {
namespace {

// The chosen type steers the amount: has_own_contribution() decides both whether the amount can be
// typed and whether it is kept. The controls write into share, which plat2_ask() reads once the
// form is accepted.
class SecondPayerForm : public Screen {
public:
    explicit SecondPayerForm(Context& ctx) : Screen(ctx, "plat2_ask", "Typ płatnika numer 2") {
        layout(Column{
            Group{"Drugi płatnik pokrywa", radios("plt_typ", share.plt_typ)
                                               .options({{ShareType::WholeVat, "cały VAT"},
                                                         {ShareType::HalfVat, "połowa VAT-u"},
                                                         {ShareType::WholeVatAndOwn, "cały VAT + udział własny"},
                                                         {ShareType::HalfVatAndOwn, "połowa VAT-u + udział własny"},
                                                         {ShareType::Own, "udział własny"}})
                                               .vertical()
                                               .on_change([this] { type_chosen(); })},
            Fields{
                {"Kwota działu własnego", field("plt_kwt", share.plt_kwt).width(9, 2).unit("PLN").editable_when([this] {
                     return share.has_own_contribution();
                 })}},
            Buttons{button("bt_save", "&Zapisz", [this] { accept(); }).primary(), cancel_button()},
        });
    }

    SecondPayerShare share{.plt_typ = ShareType::Own};

private:
    void type_chosen() {
        if (share.has_own_contribution()) {
            focus("plt_kwt");
        } else {
            // An amount typed earlier must not outlive its type. If 150 is typed under a type with
            // an own contribution and the choice then moves to one without it, the result carries
            // 0 rather than 150.
            share.plt_kwt = 0;
        }
    }
};

}  // namespace
}  // namespace vuk::documents

std::optional<vuk::documents::SecondPayerShare> vuk::screens::plat2_ask(Context& ctx) {
    documents::SecondPayerForm form(ctx);
    // Leaving without accepting gives no value at all, which the caller can tell apart from a
    // share with an amount of 0.
    if (!form.run()) return std::nullopt;
    return form.share;
}
