// `zlec_drk`: choosing which of an order's papers to print.
#include "exchange/rules/tablet_link.h"
#include "lib/barcodes.h"
#include "orders/forms/prints/print_forms.h"
#include "orders/rules/prints/print_run.h"
#include "orders/rules/shown_lines.h"
#include "platform/base/text.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture.h"
#include "screens/common.h"
#include "screens/exchange.h"
#include "screens/orders.h"
#include "screens/screen.h"

namespace vuk::orders::prints {
namespace {

// The controls edit choices_ in place: ticks, counts and dates are bound to its members when the
// constructor builds the layout, and print() hands on the same object. Captions and the labour
// count are given as functions, so they can follow settings and lines that change while the form
// is open.
class PrintForm : public Screen {
public:
    PrintForm(Context& ctx, const Zlecenia& order)
        : Screen(ctx, "zlec_drk",
                 "Zlecenie nr.[" + str(order.zlecenie) + "]  z dnia: " + order.data.text() + "  " + order.typ_zlec),
          order_(order) {
        without_close_box();
        // It stands in the middle of the screen without a title bar, and ends by its buttons and Esc.
        without_title_bar();
        choices_.propose(ctx.settings.zdrk);
        choices_.dat_dr = ctx.now();
        barcode_.set_image(QImage::fromData(draw_ean(order_barcode(order.serwis, order.zlecenie).pattern, 1)));
        // The size is read from the image, so this must follow set_image(); fixing it keeps the
        // layout from stretching the bars.
        barcode_.setFixedSize(barcode_.image().size());
        layout(Column{
            Row{ui::grow(
                    Group{"Zakres wydruku", documents(),
                          Row{button("bt_clear", "&usuń znaczniki", [this] { choices_.untick_papers(); }), Stretch{}}}),
                Column{order_group(), date_group(), Stretch{}}},
            Buttons{button("bt_opc", "&opcje", [this] { edit_options(); }), Stretch{},
                    button("bt_dr", "&Drukuj", [this] { print(); }).primary(), cancel_button("Rezygnacja", "bt_end")},
        });
    }

private:
    void opened() override {
        focus("bt_dr");
        read_lines();
    }

    Item documents() {
        std::vector<Fields::Line> lines{{Item(), "Kopie", Item()}};
        // One number picks the choice, the control suffix and the title, so the constants from zw
        // to zg must follow one another in the order of document_suffix. The handlers capture it
        // by value, because they outlive the loop.
        for (int document = order_print::zw; document <= order_print::zg; ++document) {
            DocumentChoice& choice = choices_.documents[document];
            const QString& suffix = document_suffix[document];
            lines.push_back({check(
                                 "ch_" + suffix, [this, document] { return caption(document); }, choice.wanted),
                             spinner("sp_" + suffix, choice.copies).range(0, 9).editable_when([document] {
                                 return document != order_print::zg;
                             }),
                             list_options(document)});
        }
        // The warranty claim has its own member outside the numbered documents, hence its own row
        // after the loop. Without the test_qy flag both its tick and its count are disabled.
        const auto bus_dealer = [this] { return ctx.flags().test_qy(); };
        lines.push_back({check("ch_wg", "WNIOSEK GWARANCYJNY", choices_.warranty_claim.wanted).enabled_when(bus_dealer),
                         spinner("sp_wg", choices_.warranty_claim.copies).range(0, 9).enabled_when(bus_dealer),
                         Item()});
        return Fields(lines);
    }

    QString caption(int document) const {
        const QString& title = ctx.settings.zdrk.zdrk_n[document];
        return document == order_print::zw ? ctx.pl_de(title, "Auftrag") : title;
    }

    Item list_options(int document) {
        if (document == order_print::zw) return list_boxes(choices_.order_list, "ch_czz", "ch_czystaz", "czyste");
        if (document == order_print::kpr) return list_boxes(choices_.work_card_list, "ch_cz", "ch_czysta", "czysta");
        return {};
    }

    // The change handler keeps a reference to `list`, so the caller must pass something that lives
    // as long as the controls, as the members of choices_ do. Ticking the blank box clears the
    // parts tick; unticking it does not bring that tick back.
    Item list_boxes(ListChoice& list, const QString& parts_box, const QString& blank_box,
                    const QString& blank_caption) {
        return Row{check(parts_box, "wraz z częściami", list.with_parts),
                   check(blank_box, blank_caption, list.blank).on_change([&list] {
                       if (list.blank) list.with_parts = false;
                   })};
    }

    Item order_group() {
        const auto count = [this] { return labour_count_ > 0 ? str(labour_count_, 4) : QString(); };
        return Group{"Wydruk zlecenia", Row{barcode_, Stretch{}},
                     Fields{{"Pozycji robocizny", label("lab_lp", count).bold()}}};
    }

    Item date_group() {
        return Group{
            "Daty na wydruku",
            Fields{{"Wydruk", field("POLE_DZIS", choices_.dat_dr).locked().on_right_click([this] { unlock_date(); })},
                   {"Data",
                    Row{field("pole_data", choices_.glob_data), field("pole_godzina", choices_.glob_godzina).time(),
                        button("bt_now", "teraz", [this] { fill_date(); }).small()}}}};
    }

    void read_lines() {
        labour_count_ = printed_lines(ctx, order_).labour_count;
        reprice_for_print(ctx, order_);
    }

    void fill_date() {
        choices_.glob_data = ctx.today();
        choices_.glob_godzina = ctx.now().hhmm();
    }

    // Both rights are needed, and a user who lacks either gets no message. The phrase is asked for
    // only after a yes to the question. Success merely opens the field; the new date is still to
    // be typed.
    void unlock_date() {
        if (!ctx.user.has(Right::Administrator) || !ctx.user.has(Right::Corrections)) return;
        if (ui::ask("Czy na pewno chcesz zmienić tę datę?!", "ROBISZ COŚ GŁUPIEGO!!!", ui::Default::No) &&
            screens::tak_nie(ctx, "Zmiana daty wydruku", ctx.settings.installation.phrase_document))
            unlock("POLE_DZIS");
    }

    void edit_options() {
        zlec_opc(ctx);
        // zlec_opc() may have renewed the settings even when the user saved nothing, so the
        // choices, the labour count and the prices are worked out afresh.
        choices_.propose(ctx.settings.zdrk);
        read_lines();
    }

    void print() {
        // A record fetched by an earlier press must not be printed once kp is unticked or the
        // tablet link is off, so the field is emptied before the test.
        choices_.reception.reset();
        if (choices_.documents[order_print::kp].wanted && exchange::tablet_link_is_on(ctx))
            choices_.reception = screens::fetch_reception_record(ctx, order_.zlecenie);
        // Questions go out through a callback, so the printing rules need not know the dialogs. An
        // exception from here skips accept().
        print_order_papers(ctx, order_, choices_,
                           [](const Message& question) { return ui::ask(question.text, question.title); });
        accept();
    }

    Zlecenia order_;
    PrintChoices choices_;
    int labour_count_ = 0;
    ui::Picture barcode_{"img"};
};

}  // namespace
}  // namespace vuk::orders::prints

// An order that is not found ends this silently. Its typ_cen goes into the shared context before
// run(), whose opened() reprices the lines, and nothing here restores the former value.
void vuk::screens::zlec_drk(Context& ctx, const SavedOrder& wanted) {
    const std::optional<Zlecenia> order = orders::find_order(ctx, wanted.vehicle, wanted.order);
    if (!order) return;
    ctx.glob_st_k = order->typ_cen;
    orders::prints::PrintForm(ctx, *order).run();
}
