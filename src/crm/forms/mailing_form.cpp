// "Dodaj do listy adresowej": shows one party's or contact person's address and adds it to the run's mailing list.
#include "crm/rules/mailing_list.h"
#include "screens/crm.h"
#include "screens/screen.h"

namespace vuk::crm {

namespace {

class MailingForm : public Screen {
public:
    MailingForm(Context& ctx, const QString& kind, db::RecNo record)
        : Screen(ctx, "dod_list", "Dodaj do listy adresowej"), entry_(mailing_entry(ctx, kind, record)) {
        entry_.typ = kind;
        auto& cancel = cancel_button().cancels();
        cancel.widget()->setFocusPolicy(Qt::ClickFocus);  // Tab passes it by
        layout(Column{
            Fields{
                {"Adres e-mail", field("pole_email", entry_.e_mail).read_only().stretch()},
                {"Nazwisko / Nazwa-1", field("pole_nazwisko", entry_.nazwisko).read_only().stretch()},
                {"Imię / Nazwa-2", field("pole_imie", entry_.imie).read_only().stretch()},
                {"Kod", field("pole_kod", entry_.kod).read_only().width(6)},
            },
            Buttons{button("bt_dodaj", "&Dodaj do listy", [this] { add(); }).primary(), Stretch(), cancel},
        });
        // Wide enough for an address and a name line at their full widths.
        set_size(820, 200);
    }

private:
    void add() {
        add_to_mailing_list(ctx, entry_);
        accept();
    }

    MailingEntry entry_;
};

}  // namespace

}  // namespace vuk::crm

void vuk::screens::dod_list(Context& ctx, const QString& kind, db::RecNo record) {
    crm::MailingForm form(ctx, kind, record);
    form.run();
}
