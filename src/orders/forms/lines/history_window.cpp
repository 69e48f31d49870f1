// "Historia serwisowa pojazdu": a window that stays open beside the others.
#include "orders/rules/lines/vehicle_history.h"
#include "platform/base/text.h"
#include "platform/os/desktop.h"
#include "screens/orders.h"
#include "screens/screen.h"

namespace vuk::orders {

namespace {

// Both flags must be set for the "- tylko części" ending. With parts_only set and parts_marked
// clear, the title ends in the closing bracket and two blanks.
QString title_of(const screens::HistoryWanted& wanted) {
    return "Historia serwisowa pojazdu: [" + str(wanted.vehicle) + "] " + wanted.vehicle_text.trimmed() + " (" +
           wanted.registration.trimmed() + ")  " + (wanted.parts_only && wanted.parts_marked ? "- tylko części" : "");
}

class HistoryWindow : public Screen {
public:
    HistoryWindow(Context& ctx, const screens::HistoryWanted& wanted)
        : Screen(ctx, "hst_zlc", title_of(wanted)),
          scope{wanted.vehicle, wanted.except_order, wanted.parts_only, wanted.parts_marked, wanted.with_values},
          title_text_(title_of(wanted)) {
        highlight_focus();
        // Both export buttons hang on the joined text, so a vehicle with no listed history leaves
        // them disabled and no empty file is exported.
        const auto listed = [this] { return !text_.isEmpty(); };
        layout(Column{
            memo("pole_info", text_).monospaced().lines(20).read_only(),
            Buttons{button("bt_txt", "otwórz w &Notatniku", [this] { open_text(); }).enabled_when(listed),
                    button("bt_xls", "otwórz w &Excelu", [this] { open_sheet(); }).enabled_when(listed), Stretch{},
                    cancel_button()},
        });
        set_size(1000, 600);
        read();
        // Nothing is typed here, so coming back to the window may well read the orders again.
        on_coming_back([this] { read(); });
    }

    // Public because hst_zlc compares the vehicle of an open window with the wanted one. It is
    // const, so each later read() repeats the query of the first.
    const HistoryScope scope;

private:
    void closed() override { remove_history_exports(ctx, scope.vehicle); }

    // Keeps the listing as well as its joined text: the memo shows text_, while both exports work
    // from history_. Refresh the two together, or the files would differ from what is on screen.
    void read() {
        history_ = list_history(ctx, scope);
        text_ = history_.lines.join(u'\n');
    }

    void open_text() { hand_over(export_history_text(ctx, scope.vehicle, title_text_, history_)); }
    void open_sheet() { hand_over(export_history_sheet(ctx, scope.vehicle, history_)); }

    void hand_over(const Path& file) {
        if (!ctx.desktop().open(file)) throw Refusal("Żaden program nie otwiera pliku " + file.shown());
        focus("bt_cancel");
    }

    QString title_text_;
    HistoryListing history_;
    QString text_;
};

}  // namespace

}  // namespace vuk::orders

void vuk::screens::hst_zlc(Context& ctx, const HistoryWanted& wanted) {
    using Window = orders::HistoryWindow;
    // Only the session and the vehicle count here. A request for the same vehicle with another
    // excluded order or another parts filter still replaces the open window.
    const auto is_same = [&](const Window& open) { return &open.ctx == &ctx && open.scope.vehicle == wanted.vehicle; };
    if (Window* earlier = ui::find_window<Window>(is_same)) earlier->close();
    ui::show_modeless(std::make_unique<Window>(ctx, wanted));
}
