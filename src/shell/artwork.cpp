/*
 * Draws the program's icon and runs the splash screen, both from the same spanner shape and blue
 * gradient. The icon is painted at several sizes. The splash prefers a picture from disk and falls
 * back to the drawn artwork; its texts come from the stored version settings. Two single timers
 * drive it: the first rearranges the texts, the second closes the screen, and a click closes it
 * sooner.
 */
#include "shell/artwork.h"

#include <QPainter>
#include <QPainterPath>

#include "lib/program.h"
#include "platform/ui/painted_view.h"
#include "screens/screen.h"

namespace vuk::shell {

namespace {

/// A spanner, drawn in a square of 100 units around the origin.
QPainterPath spanner() {
    QPainterPath head, handle, jaws, hole;
    head.addEllipse(QPointF(0, -22), 19, 19);
    handle.addRoundedRect(-7.5, -10, 15, 54, 7.5, 7.5);
    jaws.addRoundedRect(-8, -50, 16, 32, 4, 4);
    hole.addEllipse(QPointF(0, 36), 3.2, 3.2);
    // The handle starts at -10 and the head ends at -3, so they overlap and unite into one
    // outline. The jaws reach above the head, from -50 against its top at -41, which leaves the
    // slot open. The tilt comes last, so all the numbers above describe an upright spanner.
    return QTransform().rotate(45).map(head.united(handle).subtracted(jaws).subtracted(hole));
}

QLinearGradient house_blue(const QRectF& area) {
    QLinearGradient blue(area.topLeft(), area.bottomRight());
    blue.setColorAt(0, ui::colours::accent.lighter(125));
    blue.setColorAt(1, ui::colours::accent.darker(170));
    return blue;
}

class SplashView : public ui::PaintedView {
public:
    SplashView(const Context& ctx, ui::Action on_click)
        : PaintedView("splash"), texts_(ctx.stored_settings(&Settings::version)), on_click_(std::move(on_click)) {
        setFixedSize(520, 280);
        // The data folder is tried first, so its picture wins over the one in the program folder.
        // When neither loads, the image stays null and paint() draws the artwork instead.
        for (const Path& folder : {ctx.data_folder, ctx.program_folder}) {
            if (picture_.load((folder / "baza_spl.jpg").native())) break;
        }
    }

    /// The code goes to the left, and the description down.
    void move_texts() {
        // paint() chooses the positions by this flag, so a repaint has to be requested after it
        // changes.
        moved_ = true;
        update();
    }

private:
    void paint(QPainter& painter) const override {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        if (picture_.isNull()) {
            painter.fillRect(rect(), house_blue(rect()));
            // The scaling applies before the shift, so the spanner is three times its size with
            // its origin at (400, 140). The end of its handle lands near (307, 233), inside the
            // view.
            painter.fillPath(QTransform().translate(400, 140).scale(3, 3).map(spanner()), QColor(255, 255, 255, 28));
        } else {
            painter.drawImage(rect(), picture_);
        }
        // Once moved, the code stands left, 25 pixels above where the description was, and the description is
        // 100 pixels lower.
        write(painter, moved_ ? description_top - 25 : 40, 56, moved_ ? Qt::AlignLeft : Qt::AlignHCenter,
              texts_.ver_sys);
        // Each text box is twice the letter height: once moved, this one runs from 220 to 258,
        // clear of the version line at 250 only because its letters start at the top.
        write(painter, description_top + (moved_ ? 100 : 0), 19, Qt::AlignHCenter, texts_.ver_opis);
        // The version that last used the data folder, as its version file says.
        write(painter, 250, 14, Qt::AlignLeft, texts_.ver_nr.isEmpty() ? ap_ver : texts_.ver_nr);
        write(painter, 250, 14, Qt::AlignRight, texts_.ver_dat.isEmpty() ? ap_ver_data : texts_.ver_dat);
    }

    static constexpr int description_top = 120;

    /// Over its own shadow, so that it can be read on any picture.
    void write(QPainter& painter, int top, int pixels, Qt::Alignment alignment, const QString& text) const {
        QFont letters = font();
        letters.setPixelSize(pixels);
        letters.setBold(true);
        painter.setFont(letters);
        const QRect line(30, top, width() - 60, 2 * pixels);
        // The shadow must be drawn first, or it would darken the white letters.
        painter.setPen(QColor(0, 0, 0, 130));
        painter.drawText(line.translated(1, 1), static_cast<int>(alignment), text);
        painter.setPen(Qt::white);
        painter.drawText(line, static_cast<int>(alignment), text);
    }

    void clicked(Click, QPoint) override { ui::run_action(this, on_click_); }

    VersionSettings texts_;
    ui::Action on_click_;
    QImage picture_;
    bool moved_ = false;
};

class Splash : public Screen {
public:
    explicit Splash(Context& ctx) : Screen(ctx, "starter", ap_name), view_(ctx, [this] { close(); }) {
        setWindowFlags(Qt::SplashScreen);
        without_title_bar();
        stay_on_top();
        layout(view_);
        // The moved texts show for two seconds, as the second timer counts from the same moment as
        // this one.
        timer([this] { view_.move_texts(); }).once(5s);
        timer([this] { close(); }).once(7s);
    }

private:
    SplashView view_;
};

}  // namespace

QIcon program_icon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        QPixmap picture(size, size);
        // A new pixmap's contents are undefined, so the corners outside the rounded tile need this
        // fill.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Maps the 100-unit square onto the whole pixmap, so one drawing serves each size: at 16
        // pixels, a pixel covers 6.25 units.
        painter.setWindow(-50, -50, 100, 100);
        QPainterPath tile;
        tile.addRoundedRect(-48, -48, 96, 96, 20, 20);
        painter.fillPath(tile, house_blue(tile.boundingRect()));
        painter.fillPath(spanner(), Qt::white);
        // The painter must let go of the pixmap before it is copied into the icon.
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

void starter(Context& ctx) { open_once<Splash>(ctx); }

void close_splash(const Context& ctx) {
    // Does nothing when the splash has already closed, by a click or by its timer.
    if (Splash* splash = find_screen<Splash>(ctx)) splash->close();
}

}  // namespace vuk::shell
