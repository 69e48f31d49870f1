// "Określ typ ceny": picks the price kind of an order's goods.
#include "hox/rules/price_kinds.h"
#include "lib/codes.h"
#include "screens/hox.h"
#include "screens/screen.h"

namespace vuk::hox {

namespace {

/// Where the form stands from the calling button's corner: below it and to its left.
constexpr QPoint offset(-200, 60);

// The choice leaves the form through ctx.glob_cen: a button writes its code there and accepts, and
// get_cen() reads it once run() has returned.
class PriceKindForm : public Screen {
public:
    PriceKindForm(Context& ctx, QPoint at, QStringList allowed)
        : Screen(ctx, "get_cen", "Określ typ ceny"), allowed_(std::move(allowed)) {
        setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
        // A button corner at (900, 300) puts the form at (700, 360).
        move(at + offset);
        layout(Column{
            Group{"Cena", Fields{{kind(PriceKind::Retail), label("", "detaliczna")},
                                 {kind(PriceKind::Wholesale), label("", "hurtowa")}}},
            Group{"Grupa rabatowa", Fields{{kind("1"), kind("2"), kind("3")},
                                           {kind("4"), kind("5"), kind("6")},
                                           {kind("7"), kind("8"), kind("9")}}},
        });
    }

private:
    // One code serves as name, caption, shortcut and result: "1" gives bt_1 and "&1". The lambdas
    // copy it, as they outlive the call. A code outside allowed_ shows as a disabled button.
    Item kind(const QString& code) {
        const auto choose = [this, code] {
            ctx.glob_cen = code;
            accept();
        };
        return button("bt_" + code.toLower(), "&" + code, choose).enabled_when([this, code] {
            return allowed_.contains(code);
        });
    }

    QStringList allowed_;
};

}  // namespace

}  // namespace vuk::hox

std::optional<QString> vuk::screens::get_cen(Context& ctx, QPoint at, const QString&, int client, int second_client) {
    hox::PriceKindForm form(ctx, at, hox::allowed_price_kinds(ctx, client, second_client));
    // Closing without a choice gives no value, so whatever glob_cen held before is not mistaken
    // for an answer.
    if (!form.run()) return std::nullopt;
    return ctx.glob_cen;
}
