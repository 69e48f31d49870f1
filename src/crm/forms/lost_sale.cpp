// "Rezygnacja z zapisu": an abandoned follow-up ends as a lost sale or as the next contact planned. It is left only
// through one of these; a user with the right "O" may also leave it by a right click on the reasons.
#include "crm/rules/lost_sale.h"
#include "screens/jaq.h"
#include "screens/screen.h"

namespace vuk::crm {

namespace {

class LostSaleForm : public Screen {
public:
    LostSaleForm(Context& ctx, int origin)
        : Screen(ctx, "crm_esc", "Rezygnacja z zapisu"), contact_(abandoned_contact(ctx, origin)) {
        std::vector<Item> boxes;
        for (int i = 0; i < lost_sale_reasons; ++i) {
            boxes.push_back(check("ch_" + QString::number(i + 1), lost_sale_captions()[i], reasons_[i]));
        }
        layout(Column{
            Row{Group{"Powód", Column(boxes)},
                ui::grow(Column{memo("pole_powod", [this] { return lost_sale_text(reasons_); })
                                    .read_only()
                                    // The opening line, all eight reasons, and the empty line after the last break.
                                    .lines(2 + lost_sale_reasons)
                                    .on_right_click([this] { leave_without_record(); }),
                                memo("pole_uwagi", remark_).lines(4)})},
            Buttons{button("bt_strac", "&Stracona sprzedaż", [this] { lost(); }).enabled_when([this] {
                        return std::ranges::any_of(reasons_, std::identity());
                    }),
                    "lub", button("bt_tydz", "Kontakt za &tydzień", [this] { contact(7); }),
                    button("bt_mies", "Kontakt za &miesiąc", [this] { contact(30); }),
                    button("bt_rok", "Kontakt za &rok", [this] { contact(365); })},
        });
        without_close_box();
    }

private:
    void escape() override {}
    bool may_close() override { return leaving_; }

    void lost() {
        record_lost_sale(ctx, contact_, reasons_, remark_);
        leave();
    }
    void contact(int days) {
        plan_next_contact(ctx, contact_, reasons_, remark_, days);
        leave();
    }
    void leave_without_record() {
        if (!ctx.user.has(Right::Corrections)) return;
        leave();
    }
    void leave() {
        leaving_ = true;
        accept();
    }

    AbandonedContact contact_;
    LostSaleReasons reasons_{};
    QString remark_;
    bool leaving_ = false;
};

}  // namespace

}  // namespace vuk::crm

void vuk::screens::crm_esc(Context& ctx, int origin) {
    crm::LostSaleForm form(ctx, origin);
    form.run();
}
