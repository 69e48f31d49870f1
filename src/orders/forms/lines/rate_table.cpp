// "Tabela stawek": picks a labour rate, and is the only editor of the rates.
#include "screens/orders.h"
#include "screens/screen.h"
#include "settings/rules/settings_draft.h"

namespace vuk::orders {

namespace {

constexpr int rates_per_column = 12;

class RateTableForm : public Screen {
public:
    explicit RateTableForm(Context& ctx) : Screen(ctx, "stw_cen", "Tabela stawek"), draft_(ctx, &Settings::wskc) {
        highlight_focus();
        layout(Column{
            Row{Group{rates_from(0)}, Group{rates_from(rates_per_column)}},
            Group{"Domyślna stawka dla:", defaults()},
            Buttons{
                button("bt_edit", "Edy&tuj", [this] { set_mode(ui::Mode::Correct); }).in_browse().enabled_when([this] {
                    return this->ctx.user.has_any({Right::Administrator, Right::Dispatcher});
                }),
                button("bt_save", "&Zapisz", [this] { save(); }).in_edit(), Stretch{}, cancel_button()},
        });
    }

private:
    Item rates_from(int first) {
        std::vector<Fields::Line> lines{{label("", "Kod"), label("", "Stawka"), label("", "Opis stawki")}};
        for (int index = first; index < first + rates_per_column; ++index) {
            const QString code(QLatin1Char{lista_stawek[index]});
            const QString suffix = code.toLower();
            lines.push_back({button("bt_" + suffix, "&" + code, [this, code] { choose(code); }).small().in_browse(),
                             field("wskc_" + suffix, rates_.wskc_[index])
                                 .width(7, 2)
                                 .range(0, 9999.99_d)
                                 .in_edit()
                                 .unit("zł / rbg"),
                             field("wskc_n" + suffix, rates_.wskc_names[index]).shown_width(28).in_edit()});
        }
        return Fields(lines);
    }

    Item defaults() {
        // A default is shown without the blank that means "none", and the blank stays in the file until a code is
        // typed: trimming the value itself would save it with every rate, over a default set meanwhile elsewhere.
        const auto code = [this](const QString& name, QString& value) -> ui::Field& {
            const auto shown = [&value] { return value.trimmed(); };
            const auto typed = [&value](const QString& letter) { value = letter; };
            return field(name, shown, typed).width(1).upper().in_edit();
        };
        return Fields{
            {"P - zleceń płatnych", code("wskc_zp", rates_.wskc_zp).read_only(), "G - zlecenia gwarancyjne typu G",
             code("wskc_zg", rates_.wskc_zg), "B - zlecenia wewnętrzne / bezpłatne", code("wskc_zb", rates_.wskc_zb)},
            {"S - zlecenia szybkiego serwisu", code("wskc_zs", rates_.wskc_zs), "C - zlecenia gwarancyjne typu C",
             code("wskc_zc", rates_.wskc_zc), "K - kosztorysy", code("wskc_zk", rates_.wskc_zk)},
        };
    }

    void choose(const QString& code) {
        ctx.glob_st_k = code;
        ctx.glob_st_w = rates_.rate(code);
        accept();
    }

    void save() {
        draft_.save();
        set_mode(ui::Mode::Browse);
    }

    // Saving writes only what was typed here, so that a rate saved meanwhile at another workstation stays.
    settings::SettingsDraft<WskcSettings> draft_;
    WskcSettings& rates_ = draft_.edited;
};

}  // namespace

}  // namespace vuk::orders

// The caller's code stands as the current rate code also when nothing is chosen.
std::optional<QString> vuk::screens::stw_cen(Context& ctx, const QString& current) {
    ctx.glob_st_k = current;
    if (!orders::RateTableForm(ctx).run()) return std::nullopt;
    return ctx.glob_st_k;
}
