// The order editor's life: opening, saving and leaving.
#include "orders/forms/editor/order_editor.h"

#include <QApplication>

#include "exchange/rules/oil_orders.h"
#include "exchange/rules/vehicle_notes.h"
#include "orders/rules/editor/photos.h"
#include "screens/exchange.h"
#include "screens/schedule.h"

namespace vuk::orders {

namespace {

const QString changes_lost = "Zmiany nie zostaną zapisane!";

bool confirms_leaving(const QString& warning) {
    // The default answer is No, so a hasty confirmation keeps the user in the editor.
    return ui::ask("Czy rzeczywiście chcesz opuścić tryb edycji bez zapisania ewentualnych zmian?", warning,
                   ui::Default::No);
}

}  // namespace

// The sums under the lists and the order's totals are plain figures with two decimals, never grouped.
QString in_zloty(Decimal amount) { return amount.text(2) + " zł"; }

// header_ refers to the draft's own header, so the fields edit the draft directly and the draft
// must outlive the editor. bus_labour_times_ starts from bus_dealer_, which must therefore stay
// declared before it. The campaigns and the history are looked up once, here, while
// has_declined_work_ and trace_ are renewed later.
OrderEditor::OrderEditor(Context& ctx, OrderDraft& draft)
    : Screen(ctx, "new_zlec", [&draft] { return draft.is_stored() ? "Edycja zlecenia" : "Nowe zlecenie"; }),
      draft_(draft),
      header_(draft.header),
      bus_dealer_(ctx.flags().test_qy()),
      bus_labour_times_(bus_dealer_),
      campaigns_(count_campaigns(ctx, header_.nr_nadwoz)),
      has_history_(has_earlier_service(ctx, header_)),
      has_declined_work_(has_declined_work(ctx, header_.pozycja)),
      trace_(time_trace(ctx, header_.zlecenie)) {
    without_close_box();
    highlight_focus();
    layout(Column{
        Row{order_card(), vehicle_card(), buyer_card(), prices_card()},
        pages("strony", {{"str_przyjecie", ctx.pl_de("&Przyjęcie", "&Annahme"), reception_page()},
                         {.name = "str_pozycje",
                          .caption = ctx.pl_de("&Czynności i części", "&Dienste und Teile"),
                          .content = lines_page(),
                          .enabled = once_stored()},
                         {"str_diagnoza", ctx.pl_de("Dia&gnoza i ocena", "Dia&gnose"), notes_page()}}),
        closing_row(),
    });
    set_size(1350, 700);
}

ui::Predicate OrderEditor::once_stored() const {
    // The draft is asked at each call, so pages and buttons that use this follow the first save
    // without a new layout.
    return [this] { return draft_.is_stored(); };
}

ui::Predicate OrderEditor::while_new() const { return std::not_fn(once_stored()); }

ui::Item OrderEditor::closing_row() {
    // These lambdas are local to the method, but the captions and conditions below outlive it.
    // They are therefore captured by copy; a capture by reference would dangle.
    const auto totals = [this] { return labour_.totals + parts_.totals; };
    const auto awaits = [this] { return !awaiting_acceptance().is_zero(); };
    // With 100 zł awaiting in labour and 20 zł in parts the caption shows 120. At zero it falls
    // back to the plain text, and the same test disables the button.
    const auto acceptance_caption = [=, this] {
        return awaits() ? "Do akcept.: " + money(awaiting_acceptance()) + " zł" : QString("Pozycje do akceptacji");
    };
    return Buttons{
        button("bt_sp", ctx.pl_de("Usunięte ze zleceń", "Auftraggeloscht"), [this] { open_declined_work(); })
            .visible_when(once_stored())
            .enabled_when([this] { return has_declined_work_; }),
        button("bt_zb", "Operacje zbiorcze", [this] { open_damage_codes(); }).visible_when(once_stored()),
        button("bt_akcept", acceptance_caption, [this] { open_acceptance(); }).enabled_when(awaits),
        Stretch(),
        "Razem netto",
        label("lab_cn", [=] { return in_zloty(totals().net()); }).font(15, true),
        "brutto",
        label("lab_cb", [=] { return in_zloty(totals().gross()); }).font(15, true).width(13),
        button("bt_save", ctx.pl_de("&Zapisz", "&Speichern"), [this] { save(); }).primary(),
        button("bt_end", ctx.pl_de("Rezygnacja", "Beenden"), [this] { leave(changes_lost); }).cancels(),
    };
}

void OrderEditor::opened() {
    if (draft_.is_stored()) {
        rebuild_lists();
        // The editor may be closed by now, since warehouse_opens() closes it when its check is
        // refused. Going on would fetch the reception record and set the focus for a form that has
        // already ended.
        if (is_closed()) return;
        if (const auto record = screens::fetch_reception_record(ctx, header_.zlecenie)) draft_.take_reception(*record);
        focus("bu_dod");
    }
    // Reached by new and stored orders alike, unless the editor has just closed.
    exchange::pok_uw(ctx, header_.pozycja);
}

void OrderEditor::save() {
    // Must be read before the draft is saved, because afterwards the draft counts as stored and
    // the first save would look like a later one.
    const bool first = !draft_.is_stored();
    draft_.save();
    // Filled straight after the draft is stored, so new_zlec() can report the order even if the
    // user later leaves by "Rezygnacja".
    saved_ = {header_.pozycja, header_.zlecenie, header_.typ_cen};

    exchange::announce_order_to_oil_system(ctx, header_, first);
    take_dropped_photos(ctx, header_);
    screens::send_order_remarks(ctx, header_.zlecenie, header_.uwagi);
    // A later save closes the editor. The first one keeps it open and moves on to the lines, whose
    // page is enabled only for a stored order, hence the refresh before show_page().
    if (!first) return accept();

    rebuild_trace();
    screens::ref_tabl(ctx);
    refresh();
    show_page("str_pozycje");
    focus("bt_save");
}

void OrderEditor::rebuild_trace() {
    tracing_ = true;
    refresh();
    // repaint() draws at once, whereas update() would wait for the event loop, which is held up
    // while time_trace() reads. The caption would then never be seen in its busy colour.
    if (auto* caption = findChild<QWidget*>("lab_trace"); caption && caption->isVisible()) caption->repaint();
    trace_ = time_trace(ctx, header_.zlecenie);
    tracing_ = false;
}

bool OrderEditor::may_close() { return confirms_leaving(changes_lost); }

void OrderEditor::leave(const QString& warning) {
    // Leaving ends with accept(), just as saving does, so how the form ended doesn't tell whether
    // anything was stored; saved() does.
    if (confirms_leaving(warning)) accept();
}

void OrderEditor::come_forward() {
    bring_forward();
    focus("pole_info");
}

// A false result tells the caller to stop. An editor already closed returns false without running
// the check, so a second check doesn't repeat the message. Only a Refusal is handled here; other
// exceptions pass on to the caller.
bool OrderEditor::warehouse_opens(const ui::Action& check) {
    if (is_closed()) return false;
    try {
        check();
        return true;
    } catch (const Refusal& refusal) {
        ui::say(refusal.message);
        accept();
        return false;
    }
}

}  // namespace vuk::orders

std::optional<vuk::screens::SavedOrder> vuk::screens::new_zlec(Context& ctx, const OrderToEdit& wanted) {
    // Called on both ways out, whether the draft is refused or the editor has run. It acts only
    // for an order that came from a booking, and only if the schedule isn't open already.
    const auto reopen_schedule = [&] {
        if (wanted.booking != 0 && !schedule_is_open(ctx)) main_grafik(ctx, true);
    };
    // An optional lets the draft be built inside the try and still live after it. Being declared
    // before the editor, it is also destroyed after it, as the editor's references require.
    std::optional<orders::OrderDraft> draft;
    try {
        draft.emplace(ctx, orders::DraftOrigin{wanted.vehicle, wanted.order, wanted.booking, wanted.request_kind});
    } catch (const Refusal&) {
        reopen_schedule();
        throw;
    }
    orders::OrderEditor editor(ctx, *draft);
    editor.run();
    // Runs whether the user saved or gave up.
    draft->finish();
    reopen_schedule();
    return editor.saved();
}

namespace {

vuk::orders::OrderEditor* open_editor(const vuk::Context& ctx) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* editor = dynamic_cast<vuk::orders::OrderEditor*>(window);
        // Contexts are compared by address, so an editor working for another context is passed
        // over, and so is one that has closed but whose window object still exists.
        if (editor && &editor->ctx == &ctx && !editor->is_closed()) return editor;
    }
    return nullptr;
}

}  // namespace

bool vuk::screens::order_editor_is_open(const Context& ctx) { return open_editor(ctx) != nullptr; }

bool vuk::screens::bring_order_editor_forward(const Context& ctx) {
    orders::OrderEditor* editor = open_editor(ctx);
    if (editor) editor->come_forward();
    return editor != nullptr;
}
