// "Informacje pomocnicze": the help window.
#include "settings/rules/help.h"

#include "screens/screen.h"
#include "screens/settings.h"

namespace vuk::settings {

namespace {

class HelpForm : public Screen {
public:
    HelpForm(Context& ctx, const QString& code, bool shared)
        : Screen(ctx, "xol_help", "Informacje pomocnicze"), shared(shared), topic_(help_topic(code)) {
        without_close_box();
        // One hidden field per topic: the one shown holds 1, the others 0.
        const QStringList codes = help_codes();
        shown_.assign(codes.size(), 0);
        std::vector<Item> topics;
        for (qsizetype at = 0; at < codes.size(); ++at) {
            if (codes[at] == code) shown_[at] = 1;
            topics.push_back(field("pole_" + codes[at].toLower(), shown_[at]));
        }
        // The text may be typed into; nothing of it is kept.
        layout(Column{
            label("lab_opis", topic_.title).font(17, true).colour(ui::colours::accent),
            memo("pole_info", topic_.text).monospaced().wrapped_at_blanks().background([] {
                return QColor(Qt::white);
            }),
            Row(topics),
            Buttons{cancel_button("Koniec", "bt_end")},
        });
        for (const QString& topic : codes) findChild<QWidget*>("pole_" + topic.toLower())->hide();
        set_size(760, 600);
    }

    /// The one window that most "?" buttons use.
    const bool shared;

    /// Brings the window up with the cursor in its text, whatever topic it shows.
    void show_text() {
        bring_forward();
        focus("pole_info");
    }

private:
    void opened() override { focus("pole_info"); }

    HelpTopic topic_;
    std::vector<int> shown_;
};

}  // namespace

}  // namespace vuk::settings

void vuk::screens::xol_help(Context& ctx, const QString& topic, OpenHelp open_help) {
    using settings::HelpForm;
    auto* open = ui::find_window<HelpForm>([&](const HelpForm& form) { return &form.ctx == &ctx && form.shared; });
    if (open && open_help == OpenHelp::Keep) return open->show_text();
    if (open && open_help == OpenHelp::Replace) open->close();
    ui::show_modeless(std::make_unique<HelpForm>(ctx, topic, open_help != OpenHelp::Ignore));
}
