// "Rabaty programu lojalnościowego": the discounts by a vehicle's age, and what they apply to.
#include "lib/codes.h"
#include "orders/rules/lines/loyalty_list.h"
#include "platform/base/text.h"
#include "schema/vuk/nis_par.h"
#include "screens/orders.h"
#include "screens/screen.h"
#include "settings/rules/settings_draft.h"

namespace vuk::orders {

namespace {

// Edits a draft of the loyalty settings. Fields and the covered_ choice change memory until save()
// hands the draft back, so leaving through the cancel button drops them. The parts list is
// separate from the draft: import_list() works on it at once, and the grid shows the NisPar table
// rather than anything held here.
class LoyaltyOptionsForm : public Screen {
public:
    explicit LoyaltyOptionsForm(Context& ctx)
        : Screen(ctx, "opc_loj", "Rabaty programu lojalnościowego"),
          draft_(ctx, &Settings::loj),
          covered_(options_.loj_lista == YesNo::No ? Goods::All : Goods::Listed) {
        highlight_focus();
        list_.column("Oznaczenie", &NisPar::partnr).stretch();
        list_.column("Kat.", &NisPar::servtype);
        list_.column("Indeks", &NisPar::indeks);
        show_list();
        layout(Column{
            Row{Group{tiers()}, ui::grow(Column{Group{"W programie uwzględnij usługi zawierające tekst:", texts()},
                                                Group{"W programie uwzględnij towary::", goods()}})},
            Buttons{button("bt_save", "&Zapisz rabaty", [this] { save(); }).primary(), cancel_button()},
        });
        set_size(960, 600);
    }

private:
    // The order matters: goods() uses std::min to cap a choice at Listed, so All has to stay below
    // Listed and Random above it.
    enum class Goods { All, Listed, Random };

    void opened() override { focus("loj_tekst1"); }

    // Builds one line per year of loj_u, with the service and goods discounts side by side. The
    // last line is marked ">" instead of a number, as it stands for all higher ages: with a last
    // index of 6 the lines read 1 to 5 and then ">".
    Item tiers() {
        std::vector<Fields::Line> lines{{label("", "Lata"), label("", "Rab.usługi"), label("", "Rab.towary")}};
        for (int year = 1; year <= options_.loj_u.last; ++year) {
            lines.push_back({year == options_.loj_u.last ? QString(">") : str(year),
                             field("loj_u" + str(year), options_.loj_u[year]).width(5, 1).range(0, 999.9_d).unit("%"),
                             field("loj_t" + str(year), options_.loj_t[year]).width(5, 1).range(0, 999.9_d).unit("%")});
        }
        return Fields(lines);
    }

    Item texts() {
        const auto text = [this](int number) -> Item {
            return field("loj_tekst" + str(number), options_.loj_tekst[number]).shown_width(16).stretch();
        };
        return Row{text(1), "lub", text(2), "lub", text(3)};
    }

    Item goods() {
        // Keeps both list buttons disabled, so their empty actions are not reached.
        const auto never = [] { return false; };
        // Choosing Random stores Listed, because min(Random, Listed) is Listed. covered_ therefore
        // holds just All or Listed, the two states that loj_lista can express.
        return Column{
            radios("opc_lista", covered_, [this](Goods chosen) { covered_ = std::min(chosen, Goods::Listed); })
                .options({{Goods::All, "wszystkie"},
                          {Goods::Listed, "według poniższej listy"},
                          {Goods::Random, "przypadkowe"}}),
            Row{"Listę części pobierz z foldera:",
                field("loj_pth", options_.loj_pth).shown_width(folder_shown_width).whole().stretch(),
                button("bt_import", "&Pobierz", [this] { import_list(); })},
            Row{label("", "(nazwa pliku: QX_PAR.dbf\")"), Stretch{}, label("lab_1", [this] { return counted_; }),
                label("lab_2", [this] { return count_; }).bold()},
            list_,
            Row{button("bt_add", "dodaj do listy", {}).enabled_when(never),
                button("bt_del", "usuń z listy", {}).enabled_when(never)},
        };
    }

    void show_list() { list_.set_query(ctx.table<NisPar>()); }

    // The two labels read counted_ and count_ through lambdas, so new values appear after the
    // refresh() here. The import calls this as its progress report.
    void show_count(const QString& what, int count) {
        counted_ = what;
        count_ = str(count, 6);
        refresh();
    }

    // Takes the folder as it stands in the draft, typed a moment ago or stored earlier; the rates
    // need not be saved first.
    void import_list() {
        ui::WaitNotice notice("Trwa import listy części programu lojalnościowego, czekaj...");
        // The labels count the rows left down at every row; the notice keeps its one line.
        const int matched =
            import_loyalty_list(ctx, options_.loj_pth, [&](int left) { show_count("pozostało", left); });
        show_count("pozycji zgodnych", matched);
        // Setting the query again makes the grid read the table as the import left it.
        show_list();
    }

    // The radio choice lives outside the draft, so it has to be turned into loj_lista before
    // draft_.save(). The form stays open afterwards.
    void save() {
        options_.loj_lista = yes_no(covered_ != Goods::All);
        draft_.save();
        ui::say("Rabaty zostały zapamiętane...", "Już !");
    }

    // Saving writes only what was changed here, so that what another workstation saved meanwhile stays.
    settings::SettingsDraft<LojSettings> draft_;
    // Refers into draft_, and covered_ is initialised from it, so these three members must keep
    // this order of declaration.
    LojSettings& options_ = draft_.edited;
    Goods covered_;
    QString counted_, count_;
    ui::Grid<NisPar> list_{"Grid1"};
};

}  // namespace

}  // namespace vuk::orders

void vuk::screens::opc_loj(Context& ctx) { orders::LoyaltyOptionsForm(ctx).run(); }
