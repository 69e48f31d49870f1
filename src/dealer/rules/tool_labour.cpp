/*
 * Reads labour operations from two text forms, a file of fixed records and a pasted record with
 * tags, into the same ToolOperation list. The list can then be translated and priced, and
 * save_operations writes it to a work order as additional lines. Translation and pricing change
 * the list in place, so they have to run before saving. An operation's time decides whether its
 * line is stored in hours or as an amount.
 */
#include "dealer/rules/tool_labour.h"

#include "dealer/rules/dictionary.h"
#include "lib/stamps.h"
#include "platform/base/text.h"
#include "schema/vuk/rezerw.h"
#include "schema/vuk/zlec_dod.h"
#include "schema/vuk/zlec_op.h"

namespace vuk::dealer {

namespace {

constexpr int longest_line = 200;
// The value lines that follow a marker line; the marker itself is not counted.
constexpr int record_lines = 10;
const QString record_marker = "03" + QString(8, ' ');

// Gives the part before the first "|". A line past the end gives an empty text, so a record cut
// short at the end of the file is still read.
QString answer_value(const QStringList& lines, qsizetype at) {
    return at < lines.size() ? lines[at].section('|', 0, 0).left(longest_line).trimmed() : QString();
}

/// Four text lines: the list shows each followed by " / ", and two lines of the order take two each.
void set_texts(ToolOperation& operation, const std::array<QString, 4>& texts) {
    operation.nazwa.clear();
    for (const QString& text : texts) operation.nazwa += text + " / ";
    operation.opis_1 = (texts[0] + " " + texts[1]).trimmed().left(60);
    operation.opis_2 = (texts[2] + " " + texts[3]).trimmed().left(60);
}

// Additional lines are numbered together with the order's operations and reservations, so all
// three tables are counted.
int order_lines(const Context& ctx, int vehicle, int order) {
    return ctx.table<ZlecOp>().match(ZlecOp::by::zlec_op, {vehicle, order}).count() +
           ctx.table<ZlecDod>().match(ZlecDod::by::zlec_dod, {vehicle, order}).count() +
           ctx.table<Rezerw>().match(Rezerw::by::rezerw1, {vehicle, order}).count();
}

}  // namespace

std::vector<ToolOperation> read_labour_answer(const QString& text) {
    const QStringList lines = split_lines(text);
    std::vector<ToolOperation> operations;
    for (qsizetype at = 0; at < lines.size();) {
        // The padding lets a marker that has lost its trailing blanks still match. Any other line
        // is passed over singly until a marker turns up.
        if (lines[at].section('|', 0, 0).leftJustified(10).left(10) != record_marker) {
            ++at;
            continue;
        }
        const auto value = [&](int place) { return answer_value(lines, at + place); };
        ToolOperation operation;
        operation.kod = value(1) + "-" + value(2) + "-" + value(3);
        operation.kod_zap = value(1) + value(2) + value(3);
        // The time is given in tenths: "15" becomes 1.5.
        operation.ilosc = Decimal::leading(value(4)) / 10;
        operation.info1 = value(5).left(5);
        operation.info2 = value(6).left(5);
        set_texts(operation, {value(7), value(8), value(9), value(10)});
        operations.push_back(operation);
        // Steps over the marker and its ten lines, so a value that looks like a marker does not
        // start a record.
        at += record_lines + 1;
    }
    return operations;
}

PastedRecord read_pasted_record(const QString& text) {
    QStringList lines;
    for (const QString& line : split_lines(text.trimmed())) {
        if (!line.trimmed().isEmpty()) lines << line.left(longest_line);
    }
    if (lines.isEmpty()) return {PastedRecord::Fault::Unreadable};
    if (!lines.front().startsWith("<SAP-03>") || !lines.back().startsWith("</SAP-03>"))
        return {PastedRecord::Fault::NoTags};
    PastedRecord record;
    // An item gives only what differs from the item before it: what it leaves out, it takes from there.
    QString group, number, last_damage;
    Decimal hours;
    std::optional<ToolOperation> item;
    std::array<QString, 4> texts;
    // Stores the item with the values in force when it ends. The variables outside it are not
    // cleared, which is how the next item inherits them.
    const auto close_item = [&] {
        if (!item) return;
        item->kod = group + "-" + number;
        item->kod_zap = group + number;
        item->ilosc = hours;
        set_texts(*item, texts);
        record.operations.push_back(*item);
        item.reset();
    };
    for (const QString& line : lines) {
        // The tag fills the first 11 letters, padded with blanks, and the value starts at index
        // 11.
        const QString key = line.left(11).trimmed();
        const QString value = line.mid(11, 200).trimmed();
        if (key == "<LFD_VG>" || key.startsWith("</SAP-03>")) {
            close_item();
            if (key == "<LFD_VG>") item = ToolOperation();
            continue;
        }
        if (!item) continue;
        if (key == "<KOGR>") group = value;
        if (key == "<AN>") number = value;
        // Hours that are present but unreadable become 0 and are not taken from the item before.
        if (key == "<AW>") hours = Decimal::parse(value).value_or(0_d);
        if (key == "<SSL>" && !value.isEmpty()) last_damage = value;
        for (int place = 1; place <= 4; ++place)
            if (key == "<AT-Z" + str(place) + ">") texts[place - 1] = value;
    }
    close_item();
    // The last damage code that is not empty goes to every operation, including those read before
    // it.
    for (ToolOperation& operation : record.operations) operation.ssl = last_damage;
    return record;
}

void translate_operations(Context& ctx, std::vector<ToolOperation>& operations, bool capitals) {
    for (ToolOperation& operation : operations) {
        for (QString* text : {&operation.opis_1, &operation.opis_2}) {
            // Only texts with a "?" are sent for translation, and the result is cut to the 60
            // letters of the order's line.
            if (text->contains('?')) *text = trans_wis(ctx, *text).left(60);
            if (capitals) *text = text->toUpper();
        }
        operation.nazwa = operation.opis_1.trimmed() + " " + operation.opis_2.trimmed();
    }
}

void price_operations(std::vector<ToolOperation>& operations, Decimal rate) {
    for (ToolOperation& operation : operations) operation.kwota = (operation.ilosc * rate).round(2);
}

Decimal LabourCrew::first_share() const {
    // The first mechanic gets what the others leave: shares of 20 and 30 leave 50. A share without
    // a mechanic is ignored.
    Decimal share = 100;
    for (int place = 1; place < 5; ++place)
        if (mechanics[place] != 0) share -= shares[place];
    return share;
}

void save_operations(Context& ctx, const LabourSave& save, const std::vector<ToolOperation>& operations) {
    const bool mechanic_rate = ctx.flags().mechanic_own_rate();
    ctx.write([&](db::Tx& tx) {
        // Numbering goes on from the present count: with six lines on the order, the first new one
        // gets 7.
        int number = order_lines(ctx, save.vehicle, save.order);
        for (const ToolOperation& operation : operations) {
            ZlecDod line;
            line.pozycja = save.vehicle;
            line.zlecenie = save.order;
            line.licz_porz = ++number;
            line.opis_1 = operation.opis_1;
            line.opis_2 = operation.opis_2;
            // Without a time, the amount goes into the units field and "###" marks it as money.
            const bool timed = !operation.ilosc.is_zero();
            line.jednostki = timed ? operation.ilosc : operation.kwota;
            line.wskaznik = 1;
            line.jedn_miary = timed ? "rbg" : "###";
            line.stawka = save.rate_code;
            // Copies the units and their measure, so both must be set before this.
            if (mechanic_rate) {
                line.stawka_m = save.mechanic_rate_code;
                line.jednost_m = line.jednostki;
                line.jedn_m_m = line.jedn_miary;
            }
            line.rabat = save.discount;
            line.typ_oper = "U";
            line.ext_op = save.provisional ? "T" : "";
            // Pasted operations bring their own damage code; the others share the one chosen for
            // the save.
            line.ssl = save.pasted ? operation.ssl : save.damage_code;
            line.mechanik = save.crew.mechanics[0];
            line.mech_2 = save.crew.mechanics[1];
            line.mech_3 = save.crew.mechanics[2];
            line.mech_4 = save.crew.mechanics[3];
            line.mech_5 = save.crew.mechanics[4];
            // A share is stored only beside a mechanic, in whole numbers. The first mechanic's
            // share is not written to the line.
            line.udzial_2 = save.crew.mechanics[1] ? save.crew.shares[1].to_int() : 0;
            line.udzial_3 = save.crew.mechanics[2] ? save.crew.shares[2].to_int() : 0;
            line.udzial_4 = save.crew.mechanics[3] ? save.crew.shares[3].to_int() : 0;
            line.udzial_5 = save.crew.mechanics[4] ? save.crew.shares[4].to_int() : 0;
            line.oper_mb = operation.kod_zap.left(8);
            line.doradca = ctx.user.has_dor;
            stamp_new(ctx, line);
            stamp_changed(ctx, line);
            tx.insert(ctx.table<ZlecDod>(), line);
        }
    });
}

}  // namespace vuk::dealer
