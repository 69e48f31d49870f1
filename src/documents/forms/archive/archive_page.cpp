// "Archiwum faktur": the main window's page of all registered sales documents.
#include <QPointer>

#include "documents/forms/archive/collective_form.h"
#include "documents/forms/archive/detail_panel.h"
#include "documents/forms/archive/vat_structure.h"
#include "documents/rules/archive/document_repairs.h"
#include "documents/rules/printed_lines.h"
#include "documents/rules/view/order_time.h"
#include "lib/open_tables.h"
#include "lib/parties.h"
#include "platform/base/text.h"
#include "screens/common.h"
#include "screens/documents.h"
#include "screens/main_page.h"
#include "screens/registers.h"
#include "screens/settings.h"

namespace vuk::documents {

namespace {

const QColor grey(192, 192, 192);
const QColor light_grey(240, 240, 240);

QColor kind_colour(const Faktury& document) {
    if (document.rejestr == outside_vat_register) return grey;
    if (is_sale_to_client(document)) return {255, 127, 0};
    if (document.rodzaj == DocumentKind::InternalPaid) return Qt::red;
    if (document.rodzaj == DocumentKind::Warranty) return Qt::yellow;
    return document.rodzaj == DocumentKind::InternalFree ? Qt::cyan : light_grey;
}

class ArchivePage : public MainPage {
public:
    explicit ArchivePage(Context& ctx)
        : MainPage(ctx, "archiwum"), detail_(ctx, [this] { reload(); }), sought_date_(ctx.today()) {
        set_up_list();
        layout(Column{Row{searches(), Stretch{}, actions()}, list_, ui::grow(detail_, 0)});
    }

    void activated() override {
        const bool first = !list_.order();
        list_documents();
        if (!first) return;
        // A long archive opens a screenful before its last document, a short one on its first.
        const auto start = starting_document(ctx);
        if (!start || !list_.select(*start)) list_.select_last();
        show_current();
    }
    void left() override { deleted_colour_.reset(); }
    void user_changed() override {
        if (CollectiveInvoiceForm* form = collective_form()) form->close();
        deleted_colour_.reset();
        if (list_.order()) list_documents();
    }
    void toggle_deleted_documents() override {
        deleted_colour_ = deleted_colour_ ? std::nullopt : std::optional<QColor>(Qt::yellow);
        list_documents();
    }

private:
    // ---- The list

    void set_up_list() {
        // Each header that sorts sorts by its own column's key: the date, the buyer, the order and the register
        // number. Sorting under "Dokument" by the buyer or under "Kontrahent" by the order would be a plainly wrong
        // result.
        list_.column("St.", checking_state).centred();
        list_.column("Data", &Faktury::data).sorts_by(Faktury::by::faktury1);
        list_.column("Rodzaj", &Faktury::rodzaj).centred();
        list_.column("Serwis", &Faktury::serwis).centred();
        list_.column("Dokument", short_number);
        list_
            .column("Kontrahent",
                    [this](const Faktury& row) {
                        return "[" + str(row.nabywca) + "] " +
                               fun_klio(ctx, PartyKind::Client, row.nabywca, row.pozycja);
                    })
            .stretch()
            .whole()
            .sorts_by(Faktury::by::faktury2);
        list_.column("Zlecenie", &Faktury::zlecenie).blank_zero().sorts_by(Faktury::by::faktury5);
        list_.column("Wartość", &Faktury::wartosc);
        list_.column("Pojazd", &Faktury::pozycja).blank_zero();
        list_.column("Wniosek", [](const Faktury& row) { return is_yes(row.unia) ? "unia" : row.wns_nr; });
        list_.column("Uwagi", archive_remark);
        list_.column("Num.ewid.", &Faktury::num_ewid).sorts_by(Faktury::by::faktury4);
        list_.column("Stan rozl.", [this](const Faktury& row) { return overdue_text(row, ctx.today()); });
        list_.column("Wart.dew.", &Faktury::wart_t).blank_zero();
        list_.column("Wal.", &Faktury::waluta);
        list_.column("Ubezpiecz.", &Faktury::ubezp);
        list_.colour([this](const Faktury& row) {
            return !deleted_colour_ ? kind_colour(row) : row.deleted ? *deleted_colour_ : light_grey;
        });
        // The kinds are told apart by their colours, which the accountants know as they are.
        list_.exact_colours();
        list_.on_current([this] { show_current(); });
        list_.on_click([this] { reload(); });
        list_.on_activate([this](const Faktury&) { open_document(); });
        list_.on_right_click([this](const Faktury& document) { remove(document); });
    }

    db::Query<Faktury> listed() const {
        const CollectiveInvoiceForm* form = collective_form();
        const auto rows = form ? ctx.table<Faktury>().where(form->candidates()) : archived_documents(ctx);
        return deleted_colour_ ? rows.with_deleted() : rows;
    }

    void list_documents() {
        list_.change_query(listed().order_by(list_.order().value_or(Faktury::by::faktury1)));
        show_current();
    }

    void reload() {
        list_.reload();
        show_current();
    }

    void show_current() {
        document_ = list_.current().value_or(Faktury());
        detail_.show_document(document_);
    }

    // ---- Searching

    Item searches() {
        const auto by_date = [this] { go_near(Faktury::by::faktury1, sought_date_); };
        const auto by_number = [this] { go_near(Faktury::by::faktury6, sought_number_); };
        return Row{
            "&Idź do:",
            field("pole_seek", sought_date_).steers(list_).on_enter(by_date),
            button("bt_seek", ">", by_date).small(),
            "F-ra",
            field("pole_fak", sought_number_).blank_zero().steers(list_).on_enter(by_number),
            button("bt_fak", ">", by_number).small(),
            "Zlecenie",
            field("pole_zlc", sought_order_).blank_zero().steers(list_).on_edit([this] {
                go_near(Faktury::by::faktury5, sought_order_);
            }),
            "Kontr.",
            field("pole_ktr", sought_client_)
                .blank_zero()
                .steers(list_)
                .on_edit([this] { go_to_client(); })
                .picker("bt_wlc", [this] { pick_client(); }),
        };
    }

    void go_near(db::Tag tag, const Value& key) { go_to(tag, nearest_document(listed(), tag, key)); }
    void go_to_client() { go_to(Faktury::by::faktury2, first_document_of(listed(), sought_client_)); }

    /// The other search fields follow the document found.
    void go_to(db::Tag tag, const std::optional<Faktury>& found) {
        list_.order_by(tag);
        if (found && list_.select(*found)) {
            if (tag == Faktury::by::faktury5 || tag == Faktury::by::faktury2) sought_date_ = found->data;
            if (tag != Faktury::by::faktury5) sought_order_ = found->zlecenie;
            sought_client_ = found->nabywca;
        }
        show_current();
    }

    void pick_client() {
        if (const auto client = screens::get_kli(ctx)) sought_client_ = client->kod;
        if (sought_client_ != 0) go_to_client();
    }

    // ---- The selected document

    Item actions() {
        return Row{
            button("bt_rek", "przywróć dokument", [this] { restore(); }).visible_when([this] {
                return document_.deleted;
            }),
            button(
                "bt_zb", [this] { return collective_caption(); }, [this] { gather(); })
                .enabled_when([this] { return is_settled_later(document_) && !collective_caption().isEmpty(); }),
            button("bt_vat", "&VAT", [this] { show_vat(); }).small().visible_when([this] {
                return !is_confirmation(document_);
            }),
            button("bt_time", "◷ Czasy", [this] { print_times(); })
                .small()
                .tooltip("Wydruk zapisów czasu pracy")
                .enabled_when([this] { return document_.zlecenie != 0; }),
            button("pok_tre", "Pokaż &treść", [this] { open_document(); })
                .primary()
                .enabled_when([this] { return document_.recno != 0; })
                .on_right_click([this] { show_deleted(); }),
            button("bt_help", "?", [this] { screens::xol_help(ctx, "VUK2"); }).small().tooltip("Pomoc"),
        };
    }

    void open_document() {
        screens::fakt_pok(ctx, document_, true);
        reload();
    }

    void show_vat() {
        reload();
        vat_stru(ctx, document_);
        reload();
    }

    void print_times() {
        const OrderTime time(ctx, document_);
        if (time.empty()) {
            throw Refusal("Nie znaleziono żadnych zapisów zegara rzeczywistego czasu pracy dla tego zlecenia...",
                          "Nic z tego...", 4s);
        }
        if (ui::ask("Wydrukować zestawienie zapisów rejestru czasu rzeczywistego dla tego zlecenia?\n\n"
                    "(zakładam, że w drukarce umieściłeś już formularz zlecenia odwrotną stroną)",
                    "Zlecenie: [" + document_.typ_zlec + "-" + str(document_.zlecenie) + "]"))
            time.print_on_order();
    }

    // ---- Deleted documents

    void remove(const Faktury& document) {
        if (!ctx.user.has(Right::Administrator) || document.deleted) return;
        if (!ui::ask("Czy na pewno chcesz usunąć tę fakturę?!", "ROBISZ COŚ GŁUPIEGO!!!", ui::Default::No)) return;
        if (!screens::tak_nie(ctx, "Kasowanie dokumentu", ctx.settings.installation.phrase_document)) return;
        delete_document(ctx, document);
        list_.move_by(-1);
        reload();
        ui::say("Skasowana, teraz pamiętaj o ewentualnej 'dziurze' w numeracji, pozbądź się jej...", "STAŁO SIĘ...",
                3s);
    }

    void show_deleted() {
        const User& user = ctx.user;
        if (!user.has(Right::Administrator) || !user.has(Right::Dispatcher) || !user.has(Right::Corrections)) return;
        if (!ui::ask("Czy pokazać usunięte dokumenty?", "Na pewno tego chcesz?")) return;
        deleted_colour_ = grey;
        list_documents();
    }

    void restore() {
        if (!ui::ask("Czy na pewno chcesz przywrócić tę fakturę?!", "Myślę, że mądrze robisz...")) return;
        restore_document(ctx, document_);
        reload();
        ui::say("Przywrócone...", "Gotowe...", 3s);
    }

    // ---- The collective invoice

    CollectiveInvoiceForm* collective_form() const { return find_screen<CollectiveInvoiceForm>(ctx); }

    QString collective_caption() const {
        if (!is_settled_later(document_)) return "faktura zbiorcza";
        if (!collective_form()) return is_warranty_confirmation(document_) ? "f-ra zbiorcza 'G'" : "f-ra zbiorcza 'P'";
        const Settlement state = settlement_of(document_);
        return state == Settlement::Open ? "dodaj do listy" : state == Settlement::Listed ? "usuń z listy" : "";
    }

    void gather() {
        if (!ctx.user.has(Right::Warranty)) {
            throw Refusal("Dostęp do faktur zbiorczych ma jedynie użytkownik o statusie 'G'-gwarancje...",
                          "Nic z tego...", 4s);
        }
        if (CollectiveInvoiceForm* form = collective_form()) {
            form->toggle(document_);
        } else {
            open_once<CollectiveInvoiceForm>(ctx, document_, [page = QPointer(this)] {
                if (!page) return;
                page->list_documents();
                page->refresh();
            });
        }
        list_documents();
        window()->activateWindow();
        focus("Grid1");
    }

    ui::Grid<Faktury> list_{"Grid1"};
    ArchiveDetailPanel detail_;
    Faktury document_;
    /// Set while the deleted documents are listed too.
    std::optional<QColor> deleted_colour_;
    Date sought_date_;
    int sought_number_ = 0, sought_order_ = 0, sought_client_ = 0;
};

}  // namespace

}  // namespace vuk::documents

std::unique_ptr<vuk::MainPage> vuk::screens::archive_page(Context& ctx) {
    return std::make_unique<documents::ArchivePage>(ctx);
}
