#include <QImage>
#include <QPainter>

#include "kit/site/screen_test.h"
#include "schema/vuk/zlecenia.h"
#include "screens/vehicles.h"

namespace vuk::test {

namespace {

struct OrderPhotoSlots : ScreenTest {
    Path photo(const QString& name) {
        const Path file = site.scratch() / name;
        // Something that reads as a car on a workshop's floor, so that the slots look as they do on a site.
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(QColor(196, 206, 214));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(0, 330, 640, 150, QColor(120, 124, 128));
        painter.setPen(QPen(Qt::black, 3));
        painter.setBrush(QColor(176, 32, 40));
        painter.drawRoundedRect(70, 220, 500, 110, 30, 30);
        painter.drawPolygon(QPolygon({{170, 222}, {240, 150}, {430, 150}, {500, 222}}));
        painter.setBrush(QColor(170, 200, 225));
        painter.drawPolygon(QPolygon({{195, 218}, {250, 165}, {330, 165}, {330, 218}}));
        painter.drawPolygon(QPolygon({{345, 218}, {345, 165}, {420, 165}, {472, 218}}));
        painter.setBrush(QColor(30, 30, 30));
        for (const int x : {170, 470}) painter.drawEllipse(QPoint(x, 330), 48, 48);
        painter.end();
        EXPECT_TRUE(image.save(file.native(), "BMP"));
        return file;
    }
};

}  // namespace

TEST_F(OrderPhotoSlots, KeepsAPhotoThatIsOnlyOutOfReachAndTheViewerFollowsTheLastSlot) {
    const Zlecenia order = add<Zlecenia>([&](auto& row) {
        row.zlecenie = 40, row.data = ctx.today(), row.nr_rej_pl = "WX 12345";
        row.pic_2 = photo("przod.jpg").native();
        row.pic_3 = (site.scratch() / "skasowane.jpg").native();
        row.pic_4 = "\\\\serwer\\zdjecia\\tyl.jpg";
    });
    user.start([&] { screens::pok_pic_zl(ctx, 40); });
    // Emptying a slot whose share this workstation cannot reach would lose a photo that is still there: an obvious
    // fault, so only a file that is surely gone is forgotten, and a cancelled dialog keeps such a slot too.
    user.click_at("pic_4", {20, 20});  // and cancels the file dialog
    EXPECT_EQ(fresh(order).pic_3, "");
    EXPECT_EQ(fresh(order).pic_4, order.pic_4);

    desktop.choices.push_back(photo("bok.jpg"));
    user.click_at("pic_5", {20, 20});
    EXPECT_TRUE(fresh(order).pic_5.endsWith("bok.jpg"));
    user.photograph();

    user.click_at("pic_2", {20, 20});
    user.switch_to("pok_pic_zl");
    user.click_at("pic_5", {20, 20});
    user.switch_to("pok_pic");
    EXPECT_EQ(user.title(), "Zlecenie: (40) z dnia: 2026.03.16    WX 12345   Zdjęcie nr: 5");
    user.photograph();
    user.click("bt_del");
    user.answer(true);
    EXPECT_FALSE(user.is_open("pok_pic"));
    EXPECT_EQ(fresh(order).pic_5, "");
    EXPECT_EQ(fresh(order).pic_2, order.pic_2);
}

TEST_F(OrderPhotoSlots, AnyOtherPictureIsOnlyShown) {
    const Path file = photo("skan.bmp");
    user.start([&] { screens::pok_pic(ctx, file); });
    EXPECT_EQ(user.title(), file.native());
    EXPECT_FALSE(user.usable("bt_change"));
    EXPECT_FALSE(user.usable("bt_del"));
}

}  // namespace vuk::test
