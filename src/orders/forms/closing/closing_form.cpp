// "Zamykanie zlecenia": an open order's parts are issued here, and its sales document is registered and printed.
#include "lib/firm.h"
#include "orders/forms/closing/groups.h"
#include "orders/forms/closing/lines.h"
#include "orders/rules/closing/registration.h"
#include "orders/rules/closing/stores.h"
#include "orders/rules/closing/work_time.h"
#include "platform/base/text.h"
#include "screens/documents.h"
#include "screens/orders.h"

namespace vuk::orders::closing {

namespace {

bool confirm(const Message& question) { return ui::ask(question.text, question.title); }

QString title_of(const Draft& draft) {
    const Zlecenia& order = draft.order;
    return "Zlecenie nr.[" + str(order.zlecenie) + "]  z dnia: " + order.data.text() + "  " + order.typ_zlec + "    " +
           (draft.is_warranty_invoice() ? "(tryb faktura)" : "");
}

class ClosingForm : public Screen {
public:
    ClosingForm(Context& ctx, const Zlecenia& order, const Warehouse& warehouse)
        : Screen(ctx, "zlec_zam", "Zamykanie zlecenia"),
          draft_(ctx, order, warehouse),
          work_time_(work_time_of(ctx, order.zlecenie)) {
        set_title(title_of(draft_));
        layout(Column{
            order_group(*this, draft_),
            ui::grow(Row{document_group(*this, draft_), ui::grow(parties_group(*this, draft_)),
                         payment_group(*this, draft_)},
                     0),
            payers_group(*this, draft_),
            lines_.list(),
            ui::grow(Row{lines_.actions(), Stretch{}, pricing_row(*this, draft_)}, 0),
            ui::grow(Row{ui::grow(details()), ui::grow(totals_group(*this, draft_), 0)}, 0),
            buttons(),
        });
        set_size(1350, 700);
    }

private:
    void opened() override { draft_.rebuild(); }

    Item details() {
        return pages("pg_dane", {
                                    {"pg_uwagi", pl_de("&Uwagi i kontakt", "Hinweise &und Kontakt"), contact_row()},
                                    {"pg_mechanicy", pl_de("&Mechanicy", "&Mechaniker"), lines_.mechanics()},
                                    {"pg_czas", pl_de("&Czas pracy", "&Dienstzeit"), work_time()},
                                });
    }

    /// The contact takes two thirds of the page, so that a contact and an e-mail address in capitals at their full
    /// width have room and nothing moves when the rating's rows show.
    Item contact_row() {
        return Row{ui::grow(texts_column(*this, draft_), 1), ui::grow(follow_up_column(*this, draft_), 2)};
    }

    Item work_time() {
        return Row{
            memo("pole_trace", std::as_const(work_time_.trace)).lines(4),
            Column{Row{label("lab_trace", pl_de("Czas pracy", "Dienstzeit")).colour([this] {
                           return tracing_ ? ui::colours::red : ui::colours::usual;
                       }),
                       label("lab_czas", [this] { return work_time_.hours.text(1) + " rbg"; }).bold()},
                   Group{ctx.pl_de("Pracownicy", "Arbeiter"),
                         Fields{{"Otwier.", label("lab_o", opening_employee(ctx, draft_.order))},
                                {"Zamyk.", label("lab_z", closing_employee(ctx))}}}},
        };
    }

    Item buttons() {
        const auto print_caption = [this] {
            return draft_.is_registered() ? QString("Wy&druk faktury") : ctx.pl_de("Wydr.&proformę", "&Ausdruck");
        };
        return Buttons{
            print_options(*this, draft_),
            Stretch{},
            button("bt_dr", print_caption, [this] { print(); })
                .background([this] { return draft_.is_registered() ? QColor(0, 255, 0) : ui::colours::usual; })
                .exact_colours(),
            button("bt_rw", pl_de("&Wystaw RW na części", "&Teileausg.erfass."), [this] { issue_parts(); })
                .primary()
                .enabled_when([this] { return draft_.has_parts_to_issue(); }),
            button("bt_rej", pl_de("&Rejestruj", "e&rfassen"), [this] { register_document(); })
                .primary()
                .enabled_when([this] { return draft_.can_register(); }),
            cancel_button(pl_de("Rezygnacja", "Ende"), "bt_end"),
        };
    }

    void issue_parts() {
        std::optional<ui::WaitNotice> notice;
        const IssueReport report = issue_order_parts(draft_, [&](const QString& text) { notice.emplace(text); });
        notice.reset();
        for (const Message& problem : report.problems) ui::say(problem);
        draft_.rebuild();
        if (report.success) ui::say(*report.success);
        // The button pressed is disabled now; the keyboard goes on to the next step rather than to the way out.
        if (draft_.can_register()) focus("bt_rej");
    }

    void register_document() {
        require_dat_ok(ctx, ctx.today());
        if (const auto offer = missing_vehicle_dates(draft_)) {
            if (confirm(*offer)) enter_vehicle_dates();
            return;
        }
        begin_registration(draft_);
        if (const auto doubt = doubt_about_kind(draft_); doubt && !confirm(*doubt)) return;
        require_lines_ready(draft_);
        if (const auto difference = cross_check_parts(draft_)) {
            ui::say(*difference);
            close();
            return;
        }
        require_terms_settled(draft_);

        end_registration(draft_, screens::zaliczki(ctx, sale_request(draft_)));
        rebuild_trace();
        if (draft_.is_registered()) focus("bt_dr");
    }

    /// Reads the time clock's records again; the trace's caption is red while it does.
    void rebuild_trace() {
        tracing_ = true;
        refresh();
        if (auto* caption = findChild<QWidget*>("lab_trace"); caption && caption->isVisible()) caption->repaint();
        work_time_ = work_time_of(ctx, draft_.order.zlecenie);
        tracing_ = false;
        refresh();
    }

    void enter_vehicle_dates() {
        const Contact& contact = draft_.contact;
        screens::poj_term(ctx, {draft_.order.pozycja, draft_.buyer.kod, contact.person, contact.phone, contact.e_mail,
                                draft_.order.nr_nadwoz});
        draft_.rebuild();
    }

    /// The printer's dialog and the preview are windows of their own: back from them, the lines are listed again, as
    /// after every other window but the payers' picker, so that what changed elsewhere meanwhile shows.
    void print() {
        print_closing(draft_, confirm);
        if (draft_.is_registered()) return accept();
        draft_.rebuild();
    }

    Draft draft_;
    LinesView lines_{*this, draft_};
    WorkTime work_time_;
    bool tracing_ = false;
};

std::optional<Warehouse> open_warehouse(const Context& ctx) {
    try {
        const ui::WaitNotice notice(opening_warehouse_notice);
        return closing_warehouse(ctx);
    } catch (const Refusal& refusal) {
        // The caller goes on as after any other closing that came to nothing.
        ui::say(refusal.message);
        return std::nullopt;
    }
}

}  // namespace

}  // namespace vuk::orders::closing

void vuk::screens::zlec_zam(Context& ctx, const SavedOrder& wanted) {
    ctx.glob_st_k = ctx.settings.wskc.is_code(wanted.rate_code) ? wanted.rate_code : "0";
    const std::optional<Zlecenia> order = orders::find_order(ctx, wanted.vehicle, wanted.order);
    if (!order) return;
    if (const auto warehouse = orders::closing::open_warehouse(ctx))
        orders::closing::ClosingForm(ctx, *order, *warehouse).run();
}
