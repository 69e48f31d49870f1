// "Dane podstawowe": what the vehicle is, and whose.
#include "lib/codes.h"
#include "lib/crm_texts.h"
#include "lib/parties.h"
#include "lib/warehouse.h"
#include "platform/ui/tints.h"
#include "screens/registers.h"
#include "screens/vehicles.h"
#include "vehicles/forms/card/card_controls.h"
#include "vehicles/forms/card/card_page.h"
#include "vehicles/rules/card_register.h"
#include "vehicles/rules/model_types.h"

namespace vuk::vehicles {

namespace {

/// How far the campaign button grows on every side at each beat of its pulse.
constexpr int campaign_pulse = 5;
/// A description of a client at its full width in capitals: three lines of names, three of the address and the tax
/// number.
constexpr int description_lines = 7;
/// The client's name lines, which the card's own copy takes cut to its width.
constexpr int client_name_width = 60;
/// The second column of the holder's lines: a first name, or a street with its number.
constexpr int first_name_width = 52;

class BasicPage : public CardPage {
public:
    explicit BasicPage(const CardHost& host) : CardPage(host, "dane_podstawowe") {
        ui::Field& vin = controls_.entry("pole_vin", &Main::nr_nadwoz).on_edit([this] { check_vin(); });
        // The holder's lines at their full width need the page's whole width, below the three groups.
        layout(Column{
            Row{ui::grow(Group{controls_.identity(vin, model_type())}, 0),
                ui::grow(Group{controls_.technical_data(), Row{controls_.caption("Klasa:", "Klasse"), vehicle_class()},
                               related_lists()},
                         0),
                ui::grow(Group{parties()})},
            holder(),
            Row{controls_.kind(true),
                label("lab_jaq", [this] { return facts_.sales_state; }).elided().right().colour(ui::colours::accent)},
        });
    }

    void card_shown() override {
        grown_ = false;
        facts_.unsettled_campaigns > 0 ? pulse_.every(400ms) : pulse_.stop();
    }

private:
    void showEvent(QShowEvent* event) override {
        ui::guarded([this] { has_warehouse_ = find_warehouse(ctx).has_value(); });
        CardPage::showEvent(event);
    }

    Item model_type() {
        return controls_.entry("pole_mdl", &Main::model_typ)
            .upper()
            .tooltip("Typ modelowy")
            .on_leave([this] { check_model_type(); })
            .leaves_when_read_only()
            .picker("bt_mdl", [this] {
                card_.model_typ = screens::get_mdl(ctx, card_.model_typ).value_or(card_.model_typ);
                focus("pole_mdl");
            });
    }

    Item vehicle_class() {
        std::vector<ui::Option> classes{""};
        for (const QString& text : vehicle_classes(ctx)) classes.emplace_back(text);
        const auto text = [this] { return is_blank(card_.klasa) ? QString() : cnv_kls(ctx, card_.klasa); };
        return Row{choice("pole_klasa", text, [this](const QString& chosen) { card_.klasa = chosen.left(3); })
                       .options(classes)
                       .shown_width(26)
                       .in_edit(),
                   label("lab_klasa", [this] { return card_.klasa; })};
    }

    Item parties() {
        const auto contacts = [this](const char* name, const int& code, const QString& description) -> Item {
            return button(name, "kontakty", [&, this] { show_contacts(code, description); })
                .small()
                .in_browse()
                .enabled_when([&code] { return code != ClientCode::None && code != ClientCode::OneOff; });
        };
        // A firm's names and address at their full width take two lines each.
        const auto description = [this](const char* name, const QString& text) -> Item {
            ui::Label& lines = label(name, [&text] { return text; }).wrapped();
            lines.widget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            lines.widget()->setFixedHeight(description_lines * fontMetrics().lineSpacing() + 2);
            static_cast<QLabel*>(lines.widget())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return lines;
        };
        const auto pick = [this](void (CardDraft::*choose)(int)) {
            return [this, choose] {
                if (const auto client = screens::get_kli(ctx); client && client->kod != 0)
                    (draft_.*choose)(client->kod);
            };
        };
        return Column{
            Row{controls_.caption("Właściciel", "Eigentümer"),
                controls_.entry("pole_wlc", &Main::wlasciciel).picker("bt_wlc", pick(&CardDraft::choose_owner)),
                contacts("bt_knt1", card_.wlasciciel, draft_.owner_description), Stretch{},
                label("lab_vip", [this] { return draft_.owner_mark; }).bold().colour(ui::colours::red)},
            description("pole_wlc_opis", draft_.owner_description),
            Row{controls_.caption("Użytkownik", "Nutzer"),
                controls_.entry("pole_uzt", &Main::uzytkownik).picker("bt_uzt", pick(&CardDraft::choose_user)),
                contacts("bt_knt2", card_.uzytkownik, draft_.user_description), Stretch{},
                label("lab_loj", [this] { return facts_.loyalty; }).bold().colour(ui::colours::green)},
            description("pole_uzt_opis", draft_.user_description),
        };
    }

    /// The holder's name and address lines, which show a client's at their full width, and how to reach him.
    Item holder() {
        // A firm's lines in capitals take about a quarter more room than as many digits.
        const auto line = [this](const char* name, const QString& text, int characters) -> Item {
            const int capitals = characters * 5 / 4;
            return controls_.holds_name(field(name, text).shown_width(capitals), capitals);
        };
        // A client's telephone may be longer than the card's own.
        ui::Field& phone = field("pole_tel", card_.telefon).in_edit().stretch();
        // An e-mail at its full width needs the room of a name, so it has a line of its own below them, with the
        // telephone, which leaves the names their width.
        ui::Field& mail = controls_.entry("pole_email", &Main::e_mail).shown_width(60).whole();
        return Fields{
            {controls_.caption("Nazwisko", "Name"), line("pole_naz", card_.nazwisko, client_name_width),
             controls_.caption("Imię", "Vorname"), line("pole_im", card_.imie, first_name_width)},
            {controls_.caption("Miasto", "Stadt"), line("pole_miasto", card_.miasto, client_name_width),
             controls_.caption("Adres", "Adresse"), line("pole_adres", card_.adres, first_name_width)},
            {"e-mail", mail, "Tel.", phone},
        };
    }

    Item related_lists() {
        const auto campaigns = [this] {
            return facts_.campaigns == 0 ? "brak" : str(facts_.campaigns) + " / " + str(facts_.unsettled_campaigns);
        };
        return Row{
            controls_.caption("Akcje serwis.", "Serviceleistungen"),
            button("bt_aks", campaigns, [this] { show_campaigns(); })
                .enabled_when([this] { return facts_.campaigns > 0; })
                .background(
                    [this] { return facts_.unsettled_campaigns == 0 ? ui::colours::usual : ui::tint::soften(Qt::red); })
                .grown_when([this] { return grown_; }, campaign_pulse),
            button("bt_op", pl_de("opony", "Reifen"), [this] { show_deposits(); })
                .in_browse()
                .enabled_when([this] { return has_warehouse_; })
                .visible_when([this] { return !holds_machines(ctx); }),
            button("bt_sp", pl_de("usterki", "Mengel"), [this] { show_declined_work(); }).enabled_when([this] {
                return facts_.has_declined_work;
            }),
        };
    }

    void check_vin() {
        if (mode() != ui::Mode::New) return;
        const auto vehicle = draft_.check_new_vin();
        if (!vehicle) return;
        const Message question = take_over_question(*vehicle);
        if (ui::ask(question.text, question.title)) draft_.take_over(*vehicle);
    }

    void check_model_type() {
        if (is_blank(card_.model_typ) || draft_.apply_model_type()) return;
        if (!ui::ask("Nieznany typ modelowy, dopisać do listy typów?", "NOWY TYP MODELOWY - [" + card_.model_typ + "]"))
            return;
        TypyMdl type;
        type.kod = card_.model_typ.trimmed();
        save_model_type(ctx, type);
    }

    void show_contacts(int client, const QString& description) {
        // The name buffer then holds only a person chosen in the list.
        for (int line = 1; line <= 2; ++line) ctx.glob_nazwa_[line].clear();
        screens::get_ktnt(ctx, PartyKind::Client, client, description);
        reread_();
    }

    void show_campaigns() {
        screens::pok_aks(ctx, card_.nr_nadwoz);
        reread_();
    }

    void show_deposits() {
        if (!find_warehouse(ctx)) throw Refusal("Brak dostępu do systemu WIN_HOX...", "Nic z tego...", 4s);
        screens::dep_mag(ctx, draft_.stored());
        reread_();
    }

    void show_declined_work() {
        screens::spady(ctx, draft_.number(), 0);
        reread_();
    }

    Main& card_ = draft_.card;
    const CardFacts& facts_ = draft_.facts;
    CardControls controls_{*this, ctx, card_, holds_machines(ctx)};
    bool has_warehouse_ = false;
    /// The campaign button's pulse: its normal size, then grown on every side.
    bool grown_ = false;
    ui::Timer& pulse_ = timer([this] { grown_ = !grown_; });
};

}  // namespace

std::unique_ptr<CardPage> basic_page(const CardHost& host) { return std::make_unique<BasicPage>(host); }

}  // namespace vuk::vehicles
