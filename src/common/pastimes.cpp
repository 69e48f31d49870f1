// The start menu's pastimes: a biorhythm chart, and the affinity of two people.
#include <QFrame>
#include <QPainter>

#include "common/tools.h"
#include "lib/biorhythm.h"
#include "platform/ui/painted_view.h"
#include "screens/maly_form.h"

namespace vuk::common {

namespace {

struct CycleLook {
    Cycle cycle;
    QColor colour;
    const char* caption;
    const char* short_name;
    const char* meaning;
};

// The order here is the order of the legend, of the groups in game2() and of painting, so where
// dots meet, a later cycle covers an earlier one.
constexpr CycleLook cycles[] = {
    {Cycle::Physical, QColor(0, 255, 0), "Cykl fizyczny", "fiz",
     "Zgodność interesująca przede wszystkim dla osób przeciwnej płci."},
    {Cycle::Psychical, QColor(0, 0, 255), "Cykl psychiczny", "psy", "Zadatek na dobre wzajemne zrozumienie."},
    {Cycle::Intellectual, QColor(255, 0, 0), "Cykl intelektualny", "int",
     "Szansa na udaną współpracę tam, gdzie liczy się intelekt."},
};

class BiorhythmChart : public ui::PaintedView {
public:
    // The last point stands at x = 1000 and its dot ends at 1008, within the width of 20 * 51 =
    // 1020. A dot offset downwards by the full amplitude ends six pixels above the lower edge.
    BiorhythmChart() : PaintedView("baza") { setFixedSize(step * (max_point + 1), 2 * axis + 4); }

    void draw_bio(Date birth, Date day) {
        birth_ = birth;
        day_ = day;
        update();
    }

private:
    static constexpr int max_point = 50;
    static constexpr int chosen_point = 20;
    static constexpr int step = 20;
    static constexpr int axis = biorhythm_amplitude + 10;

    void paint(QPainter& painter) const override {
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(0, axis, width(), 2, Qt::black);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Point 20 is the chosen day, at x = 400. Point 1 is 19 days before it and point 50 is 30
        // days after it.
        for (int point = 1; point <= max_point; ++point) {
            const int x = step * point;
            // A dot hangs from its point: the offset gives its top, the day its left edge.
            for (const CycleLook& look : cycles) {
                painter.setBrush(look.colour);
                painter.drawEllipse(QRect(x, axis + uklad(birth_, day_ + (point - chosen_point), look.cycle), 8, 8));
            }
            // The day's tick comes last, over its dots.
            painter.fillRect(point == chosen_point ? QRect(x, axis - 30, 3, 60) : QRect(x, axis - 5, 1, 10), Qt::black);
        }
    }

    Date birth_, day_;
};

/// A cycle's agreement: a bar in a frame, as long as the frame at full agreement.
struct AgreementBar {
    static constexpr int full = 936;

    AgreementBar() {
        frame.setFrameShape(QFrame::Box);
        frame.setFixedSize(full + 2, 22);
        fill.setGeometry(1, 1, 0, 20);
        // A plain child QWidget does not fill its own background unless told to; without this the
        // colour set in game2() would not show.
        fill.setAutoFillBackground(true);
    }
    // `agreement` is a percentage, and 50 gives a bar of 468 pixels. The number shown is rounded
    // apart from the bar, so 33.4 reads as 33 % while the bar is 313 pixels long, not 309.
    void show(double agreement) {
        percent = qRound(agreement);
        fill.setFixedWidth(qRound(agreement * full / 100));
    }

    // `frame` must stay declared before `fill`, its child. Members are destroyed in reverse order,
    // so `fill` leaves the frame first; otherwise the frame would try to delete a widget that is
    // not on the heap.
    QFrame frame;
    QWidget fill{&frame};
    int percent = 0;
};

}  // namespace

void game1(Context& ctx) {
    Date birth = ctx.today(), day = ctx.today();
    MalyForm form(ctx, "games1", "Biorytmy");
    BiorhythmChart chart;
    const auto redraw = [&] {
        if (can_chart_biorhythm(birth, day, ctx.today())) chart.draw_bio(birth, day);
    };
    std::vector<ui::Item> top{"Dla osoby urodzonej:", form.field("pole_data", birth).on_edit(redraw),
                              "Na dzień:", form.field("pole_dzien", day).on_edit(redraw), ui::Stretch{}};
    for (const CycleLook& look : cycles) {
        top.insert(top.end(), {form.label("", "●").colour(look.colour).font(18), form.label("", look.caption)});
    }
    form.layout(ui::Column{ui::Row(top), ui::Group{chart}, ui::Buttons{form.cancel_button("Powrót do pracy")}});
    redraw();
    form.run();
}

void game2(Context& ctx) {
    Date first = ctx.today() - 10, second = ctx.today() - 20;
    MalyForm form(ctx, "games2", "Powinowactwa");
    // A map keeps each bar at a fixed address, which the captions below rely on. A vector would
    // have to move its bars as it grows, and Qt widgets cannot be moved.
    std::map<Cycle, AgreementBar> bars;
    const auto draw_pow = [&] {
        // An empty date, or one after today, leaves the bars as they were.
        if (first.empty() || second.empty() || std::max(first, second) > ctx.today()) return;
        for (auto& [cycle, bar] : bars) bar.show(affinity(first, second, cycle));
    };
    std::vector<ui::Item> parts{ui::Row{"Osoba pierwsza:", form.field("pole_data1", first).on_edit(draw_pow),
                                        "Osoba druga:", form.field("pole_data2", second).on_edit(draw_pow)}};
    for (const CycleLook& look : cycles) {
        AgreementBar& bar = bars[look.cycle];
        bar.fill.setObjectName(QString("sh_") + look.short_name);
        ui::set_colour(&bar.fill, QPalette::Window, look.colour.darker(130));
        // The label needs this text again after the loop has gone on. The captured references
        // still hold then: `look` refers to the static array and `bar` to a node of the map.
        const auto caption = [&] { return look.caption + (" - " + str(bar.percent, 3) + " %"); };
        parts.push_back(ui::Group{form.label(QString("lab_") + look.short_name, caption), bar.frame, look.meaning});
    }
    parts.push_back(ui::Buttons{form.cancel_button("Powrót do pracy")});
    form.layout(ui::Column(parts));
    draw_pow();
    form.run();
}

}  // namespace vuk::common
