/*
 * Paints a page from top to bottom into an image in memory and then saves it. The height that each
 * paragraph really took decides where the next one starts, so texts of different lengths follow
 * one another without overlapping.
 */
#include "kit/site/pictures.h"

#include <QImage>
#include <QPainter>

namespace vuk::test {

Path draw_page_picture(const Path& file, const QString& heading, const QStringList& paragraphs) {
    // A4 at 60 dots an inch is enough for a printed test page and keeps the file small.
    QImage page(496, 702, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setPen(Qt::black);
    QFont font("Liberation Sans");
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    const QRect text_area = page.rect().adjusted(36, 36, -36, -36);
    painter.drawText(text_area, Qt::AlignHCenter | Qt::AlignTop, heading);
    font.setPixelSize(11);
    font.setBold(false);
    // The painter keeps its own copy of the font, so the changed one must be set again.
    painter.setFont(font);
    int top = text_area.top() + 44;
    for (int i = 0; i < paragraphs.size(); ++i) {
        // The room runs from `top` to the lower margin: 665 - 80 = 585 for the first paragraph.
        const QRect room(text_area.left(), top, text_area.width(), text_area.bottom() - top);
        QRect used;
        painter.drawText(room, Qt::TextWordWrap, QString("%1. %2").arg(i + 1).arg(paragraphs[i]), &used);
        top = used.bottom() + 10;
    }
    // An outline one pixel wide reaches one pixel past its rectangle's width, hence 19 against 18:
    // it runs from 18 to 477 of 0 to 495, which leaves 18 pixels on both sides.
    painter.drawRect(page.rect().adjusted(18, 18, -19, -19));
    painter.end();
    page.save(file.native());
    return file;
}

Path draw_terms_picture(const Path& file) {
    return draw_page_picture(
        file, "Warunki wykonania naprawy",
        {"Zlecenie obejmuje prace wymienione na jego pierwszej stronie. Prace dodatkowe wykonujemy po uzgodnieniu "
         "z klientem, telefonicznie lub pisemnie.",
         "Koszt naprawy podany przy przyjęciu jest szacunkowy. Ostateczną cenę ustala się na podstawie faktycznego "
         "zakresu prac i zużytych części.",
         "Części wymienione oddajemy klientowi na jego życzenie zgłoszone przy przyjęciu pojazdu.",
         "Pojazd należy odebrać w ciągu 3 dni od zawiadomienia o zakończeniu naprawy. Za dłuższy postój serwis może "
         "pobrać opłatę według cennika.",
         "Na wykonane prace udzielamy 6 miesięcy gwarancji, a na części gwarancji ich producenta.",
         "Serwis nie odpowiada za przedmioty pozostawione w pojeździe, których nie wpisano do protokołu przyjęcia.",
         "Reklamacje przyjmujemy w biurze obsługi klienta, pisemnie lub pocztą elektroniczną."});
}

}  // namespace vuk::test
