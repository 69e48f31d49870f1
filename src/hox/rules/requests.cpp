/*
 * Keeps parts requests as text files in a shared folder, where the file name alone carries the
 * order, the stage and the number. `compose_requisition` builds the first text, `write_request`
 * stores it under a free number, and `advance_request` carries it to another stage with a signed
 * section added. No lock is held between workstations: creating a file and renaming one decide who
 * wins. Text has "\n" line ends in memory and CR on disk, and `file_bytes` and `read_request`
 * convert between the two.
 */
#include "hox/rules/requests.h"

#include <QFile>
#include <algorithm>

#include "lib/codes.h"
#include "lib/vehicle_cards.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"

namespace vuk::hox {

namespace {

constexpr int highest_number = 99;
const QString rule = QString(90, u'-');

/// Only a request that was being taken names its file.
Refusal late(const Path& file, bool taking) {
    const QString text = "Spóźniłeś się, naciśnij guzik 'odśwież'...";
    return Refusal(taking ? text + " (brak pliku: " + file.shown() + ")" : text, "Nic z tego...", 4s);
}

QByteArray file_bytes(const QString& text) {
    QString lines = text;
    // CR LF is reduced first; replacing "\n" alone would turn each pair into two CRs.
    lines.replace("\r\n", "\n").replace(u'\n', u'\r');
    return encode(lines);
}

// The stage digit is left out: "ZS001234.105" gives 5.
int request_number(const QString& file_name) { return file_name.right(2).toInt(); }

bool is_request_name(const QString& name) {
    // Two letters, six digits, a dot and three digits make 12. A file claimed by `advance_request`
    // has a "~" added and so fails here, which keeps it out of the lists while it is being moved.
    if (name.size() != 12 || !name.startsWith("ZS", Qt::CaseInsensitive) || name[8] != u'.') return false;
    return std::ranges::all_of(name.mid(2, 6) + name.mid(9), [](QChar c) { return c.isDigit(); });
}

QString signature(const QString& caption, const QString& handler, DateTime now) {
    return caption + handler + QString(7, u' ') + request_time(now);
}

}  // namespace

Path requisitions_folder(const Context& ctx) { return ctx.path(ctx.settings.hox.hox_p[1].trimmed()) / "zam_ser"; }

Path showroom_requests_folder(const Context& ctx) { return ctx.data_folder / "zam_jaq"; }

QString request_file_name(int order, RequestStage stage, int number) {
    return "ZS" + strzero(order, 6) + "." + str(static_cast<int>(stage)) + strzero(number, 2);
}

int request_order(const QString& file_name) { return is_request_name(file_name) ? file_name.mid(2, 6).toInt() : -1; }

std::vector<Path> request_files(const Path& folder, RequestStage stage, int order) {
    const QString mask =
        "ZS" + (order >= 0 ? strzero(order, 6) : QString(6, u'?')) + "." + str(static_cast<int>(stage)) + "??";
    std::vector<Path> files = folder.is_folder() ? folder.files(mask) : std::vector<Path>();
    // The "?" in the mask stands for any character, so names with something other than digits are
    // dropped here.
    std::erase_if(files, [](const Path& file) { return !is_request_name(file.name()); });
    std::ranges::sort(files, {}, [](const Path& file) { return file.name().toUpper(); });
    return files;
}

int count_requests(const Path& folder, RequestStage stage, int order) {
    return static_cast<int>(request_files(folder, stage, order).size());
}

QString request_time(DateTime moment) { return moment.text(); }

QString request_type_name(const QString& type) {
    if (type == "P") return "Pilne";
    return type == "E" ? "Ekspres" : "Standard";
}

QString compose_requisition(const Requisition& request, DateTime now) {
    // A visit set for today counts as an ordinary one: it shows the order's date, not the planned
    // day and hour.
    const bool planned = request.opening_date > now.date();
    const Main& card = request.vehicle;
    QStringList lines{"ZAPOTRZEBOWANIE NA CZĘŚCI - SERWIS NR: " + str(request.station), ""};
    lines << "Zlecenie: " + str(request.order, 6) + (planned ? "  - planowane" : "");
    lines << (planned ? "planowane na: " + request.opening_date.text() + " godz." + request.opening_hour
                      : "z dnia: " + request.order_date.text());
    lines << "Pojazd: [" + str(card.pozycja) + "]   " +
                 QStringList{card.marka.trimmed(), card.model.trimmed(), card.wersja.trimmed()}.join(u' ');
    lines << "Numer VIN: " + pad_right(card.nr_nadwoz, 20) << "Numer silnika: " + pad_right(card.nr_silnika, 20);
    lines << "Typ zamówienia: " + request_type_name(request.type) << "#1 " + rule;
    QString text = request.text;
    // The typed text may hold any kind of line end; it is brought to "\n" like the lines joined
    // around it. The join puts none after the last line, which is why each later section begins
    // with its own "\n".
    lines << text.replace("\r\n", "\n").replace(u'\r', u'\n');
    lines << "#2 " + rule << signature("Zamawiający: ", request.requester, now);
    return lines.join(u'\n');
}

bool is_empty_request(const QString& text) { return text.trimmed().isEmpty(); }

Path write_request(const Path& folder, int order, RequestStage stage, const QString& text) {
    // Starts one above the highest number in use, so gaps are not filled: with .100 and .103
    // present, the next file is .104. The first request of a stage gets number 0.
    int number = 0;
    for (const Path& file : request_files(folder, stage, order))
        number = std::max(number, request_number(file.name()) + 1);
    const QByteArray bytes = file_bytes(text);
    for (; number <= highest_number; ++number) {
        const Path file = folder / request_file_name(order, stage, number);
        // A failed creation moves on to the next number. The listing above may be out of date by
        // now, so this call is what settles whether a number is free.
        if (file.create(bytes)) return file;  // two workstations cannot both take a number
    }
    throw Refusal("Zlecenie ma już sto zapotrzebowań w tym etapie - nie ma wolnego numeru...", "Nic z tego...", 4s);
}

QString read_request(const Path& file) {
    if (!file.is_file()) return {};
    return decode(file.read()).replace("\r\n", "\n").replace(u'\r', u'\n');
}

QString taking_section(const QString& handler, DateTime now) {
    return "\n#3 " + rule + "\n" + signature("Przyjął do realizacji: ", handler, now);
}

QString finishing_section(const QString& handler, DateTime now) {
    return "\n#4 " + rule + "\n" + signature("Zrealizował: ", handler, now);
}

QString comment_section(const QString& comment, const QString& handler, DateTime now) {
    return "\n#5 " + rule + "\n" + comment.trimmed() + "\n" + signature("KOMENTARZ: ", handler, now);
}

Path advance_request(const Path& file, RequestStage to, const QString& section) {
    // Whoever renames the file first has the request; the others find it gone.
    const Path claimed = file.parent() / (file.name() + "~");
    if (!file.is_file() || !QFile::rename(file.native(), claimed.native()))
        throw late(file, to == RequestStage::InWork);
    try {
        // The text is read after the rename, from the claimed file, so a comment written before
        // the claim goes along. The number is chosen anew in the target stage and may differ from
        // the old one.
        const Path moved =
            write_request(file.parent(), request_order(file.name()), to, read_request(claimed) + section);
        // Removed only once the new file exists, so the text is on disk at each moment.
        claimed.remove();
        return moved;
    } catch (...) {
        // Gives the file its old name back, so that the request shows up in its former stage and
        // can be taken again.
        QFile::rename(claimed.native(), file.native());
        throw;
    }
}

void comment_request(const Path& file, const QString& section) {
    if (!file.is_file()) throw late(file, false);
    // The whole text is read, extended and written again under the same name; stage and number
    // stay.
    file.write(file_bytes(read_request(file) + section));
}

std::vector<RequestRow> list_requests(const Context& ctx, const Path& folder, RequestStage stage) {
    std::vector<RequestRow> rows;
    for (const Path& file : request_files(folder, stage)) {
        RequestRow& row = rows.emplace_back();
        row.plik = file.name();
        row.zlecenie = request_order(row.plik);
        const auto order = find_order(ctx, row.zlecenie);
        // The file outlives its order: the row stays in the list, with no date or vehicle.
        if (!order) {
            row.nr_nadwoz = "skasowane";
            continue;
        }
        const Main card = ctx.table<Main>().match(Main::by::main7, {order->pozycja}).first_or_blank();
        row.data = order->data;
        row.pojazd = QStringList{card.marka.trimmed(), card.model.trimmed(), card.wersja.trimmed()}.join(u' ').left(30);
        // The VIN is shown for an open order only; otherwise its column tells the order's state.
        if (order->status == OrderStatus::Open)
            row.nr_nadwoz = card.nr_nadwoz;
        else
            row.nr_nadwoz = order->status == OrderStatus::Closed ? "zamknięte" : "skasowane";
    }
    return rows;
}

}  // namespace vuk::hox
