// A client's advances: their list, a new disposition, and taking an unconfirmed one back.
#include "documents/rules/advance_dispositions.h"

#include "documents/rules/advances.h"
#include "lib/parties.h"
#include "platform/base/text.h"
#include "screens/documents.h"
#include "screens/screen.h"

namespace vuk::documents {

namespace {

using hox::Wplaty;

class AdvanceDispositionsForm : public Screen {
public:
    AdvanceDispositionsForm(Context& ctx, int client)
        : Screen(ctx, "zal_odb",
                 "[" + str(client) + "]   " + client_name_and_address(find_client(ctx, client).value_or(Odbiorcy()))),
          client_(client) {
        list_.column("Data", &Wplaty::data);
        list_.column("Kwota zł", &Wplaty::kwota);
        list_.column("Opis", &Wplaty::opis).stretch().whole();
        list_.column("Status", advance_state);
        list_.on_current([this] { show_current(); });
        list_.on_click([this] { show_current(); });
        list_.set_source([this] { return advances_of(this->ctx, client_); });
        layout(Column{list_, Group{details()}, buttons()});
        set_size(760, 460);
        show_current();
    }

private:
    Item details() {
        return Fields{
            {"Data:", field("pole_data", typed_.date).in_edit().skipped_by_tab()},
            {"Kwota zaliczki:", Row{field("pole_kwota", typed_.amount).width(9, 2).shown_width(12).in_edit(),
                                    field("pole_wal", typed_.currency).width(3).upper().in_edit()}},
            {"Opis:", field("pole_opis", typed_.description).width(50).in_edit()},
            {"Status",
             label("pole_status", [this] { return editing() ? "niepotwierdzona" : advance_state_in_detail(current_); })
                 .bold()},
        };
    }

    Item buttons() {
        return Buttons{
            button("btz_new", "&Nowa zaliczka", [this] { add(); }).in_browse(),
            button("btz_zap", "&Zapisz zaliczkę", [this] { save(); }).primary().in_edit(),
            button("btz_del", "&Usuń dyspozycję", [this] { withdraw(); }).in_browse().enabled_when([this] {
                return current_.status == AdvanceStatus::Announced;
            }),
            Stretch{},
            cancel_button(),
        };
    }

    void show_current() {
        current_ = list_.current().value_or(Wplaty());
        typed_ = {current_.data, advance_amount(current_), current_.waluta, current_.opis};
        set_mode(ui::Mode::Browse);
    }

    void add() {
        require_warehouse(ctx);
        typed_ = {ctx.today(), 0, "PLN", "Zaliczka na zakup towarów"};
        set_mode(ui::Mode::New);
        focus("pole_kwota");
    }

    void save() {
        const Wplaty saved = announce_advance(ctx, client_, typed_);
        list_.reload();
        list_.select(saved);
        show_current();
    }

    void withdraw() {
        withdraw_disposition(ctx, current_);
        list_.reload();
        show_current();
    }

    const int client_;
    ui::Grid<Wplaty> list_{"Grid1"};
    Wplaty current_;
    Disposition typed_;
};

}  // namespace

}  // namespace vuk::documents

void vuk::screens::zal_odb(Context& ctx, int client) { documents::AdvanceDispositionsForm(ctx, client).run(); }
