/*
 * Composes the sheets of barcode cards for the terminal and prints them. Each sheet is first a
 * plain list of codes and texts; bar pictures are then written to files, and sheet_data() arranges
 * both into rows for the report. The card bodies have to match the positions that read_scan() cuts
 * out, so the two must change together.
 */
#include "worktime/rules/code_cards.h"

#include <deque>

#include "lib/barcode_file.h"
#include "lib/barcodes.h"
#include "platform/base/text.h"
#include "platform/report/blocks.h"
#include "platform/report/print_service.h"
#include "worktime/rules/clock_codes.h"
#include "worktime/rules/employees.h"

namespace vuk::worktime {

namespace {

/// The order in which the codes stand on their sheet.
constexpr int sheet_codes[] = {999000, 999002, 999003, 999013, 999023, 999004, 999005,
                               999006, 999007, 999008, 999009, 999001, 999101, 999102};

constexpr int operation_cards = 10;

// `body` is the seven digits before the check digit, which gen_ean8() supplies.
CodeCard card(const QString& body, const QString& text) {
    const Barcode barcode = gen_ean8(body);
    return {barcode.code, text, barcode.pattern};
}

CardSheet code_sheet() {
    // The check digit is cut off and calculated anew: "9000000" weighs 9 x 3 = 27, which needs 3
    // to reach 30, giving "90000003" again.
    CardSheet sheet{"KARTA KODÓW", {card(QString(reset_card).left(7), "reset")}};
    for (const int code : sheet_codes) sheet.cards.push_back(card("9" + QString::number(code), code_text(code)));
    return sheet;
}

CardSheet worker_sheet(const Context& ctx) {
    CardSheet sheet{"KODY PRACOWNIKÓW", {}};
    for (const Prac& employee : employee_list(ctx).all()) {
        // The card has four places for the employee's code, so larger codes get none. Code 42
        // becomes "0000042", of which read_scan() takes "0042".
        if (!has_worker_card(employee) || employee.kod > 9999) continue;
        sheet.cards.push_back(card("000" + strzero(employee.kod, 4),
                                   (employee.imie.trimmed() + " " + employee.nazwisko.trimmed()).toUpper()));
    }
    return sheet;
}

CardSheet operation_sheet() {
    CardSheet sheet{"KODY NUMERU CZYNNOŚCI", {}};
    for (int number = 0; number < operation_cards; ++number)
        sheet.cards.push_back(card("91" + strzero(number, 5), "Czynność nr: " + QString::number(number)));
    // The car wash lies outside the run from 0 to 9 and is added by itself; its body "9100099"
    // reads back as 99.
    sheet.cards.push_back(card("91" + strzero(car_wash_operation, 5), "Czynność nr: 99 (myjnia)"));
    return sheet;
}

constexpr size_t cards_in_row = 3;

/// The picture of every card's bars, "doks\tmp_" and its code, ".jpg", for as long as the sheet is being printed.
using CardPictures = std::deque<BarcodeFile>;

// Pictures are made in the order of the cards, because sheet_data() finds a card's picture by the
// same index. The deque builds each file object in place and does not move it when more are added.
CardPictures card_pictures(const Context& ctx, const CardSheet& sheet) {
    CardPictures pictures;
    for (const CodeCard& card : sheet.cards) pictures.emplace_back(listed_barcode_picture(ctx, card.code), card.bars);
    return pictures;
}

report::Data sheet_data(const CardSheet& sheet, const CardPictures& pictures) {
    report::Data data;
    report::set_title(data,
                      {.title = sheet.title, .subtitle = "karty dla czytnika terminala rejestracji czasu obsługi"});
    data.set("kart_info", sheet.title).set_list("rows");
    // Takes three cards at a time and fills up the last row with blanks: the 11 operation cards
    // make four rows, the last with two cards and one blank.
    for (size_t first = 0; first < sheet.cards.size(); first += cards_in_row) {
        report::Data row;
        // Both lists are set up even if nothing is added to them, as with the blanks of a full
        // row.
        row.set_list("cards").set_list("blanks");
        for (size_t at = first; at < first + cards_in_row; ++at) {
            if (at >= sheet.cards.size()) {
                row.add("blanks", report::Data().set("blank", ""));
                continue;
            }
            const CodeCard& card = sheet.cards[at];
            report::Data shown;
            shown.set("kod", card.code).set("opis", card.text);
            // The layout takes the picture as the file holds it; a picture that could not be written shows no bars.
            if (const Path& picture = pictures[at].file(); picture.is_file())
                shown.set_picture("pic_name", picture.read());
            row.add("cards", shown);
        }
        data.add("rows", row);
    }
    return data;
}

}  // namespace

std::vector<CardSheet> card_sheets(const Context& ctx) { return {code_sheet(), worker_sheet(ctx), operation_sheet()}; }

bool print_card_sheets(const Context& ctx) {
    bool all = true;
    for (const CardSheet& sheet : card_sheets(ctx)) {
        // Has to live until print() has returned, since the picture files exist only as long as
        // these objects.
        const CardPictures pictures = card_pictures(ctx, sheet);
        // print() stands to the left of `&&` so that it runs for every sheet; the other way round,
        // one failed sheet would stop those after it from being printed.
        all = ctx.prints().print({.parts = {{"kart_bar", sheet_data(sheet, pictures)}},
                                  .destination = report::Destination::Ask,
                                  .title = sheet.title}) &&
              all;
    }
    return all;
}

}  // namespace vuk::worktime
