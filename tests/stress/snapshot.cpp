#include "stress/snapshot.h"

#include "lib/warehouse.h"
#include "platform/base/text.h"
#include "sample/steps.h"
#include "schema/mag/magazyn.h"
#include "schema/mag/obroty.h"
#include "schema/vuk/rezerw.h"

namespace vuk::stress {

Snapshot take_snapshot(const Context& ctx) {
    Snapshot snapshot;
    for (int slot = 1; slot <= sample::stores; ++slot) {
        const Store store = require_store(ctx, slot);
        StoreSnapshot& taken = snapshot[slot];
        for (const mag::Magazyn& row : store.table<mag::Magazyn>().all())
            taken.items[row.indeks] = {.book = row.stan, .available = row.stan_dp};
        const auto lines =
            ctx.table<Rezerw>().where(&Rezerw::system, store.system).where(&Rezerw::magazyn, store.number);
        for (const Rezerw& line : lines.all()) taken.items[line.indeks].reserved += line.rezerwacja;
        taken.last_movement = store.table<mag::Obroty>().record_count();
    }
    return snapshot;
}

void write_snapshot(const Context& ctx, const Path& file) {
    QByteArray text;
    for (const auto& [slot, store] : take_snapshot(ctx)) {
        text += QString("movements %1 %2\n").arg(slot).arg(store.last_movement).toUtf8();
        for (const auto& [index, item] : store.items) {
            text += QString("stock %1 %2 %3 %4 %5\n")
                        .arg(slot)
                        .arg(index)
                        .arg(item.book.text(), item.available.text(), item.reserved.text())
                        .toUtf8();
        }
    }
    file.write(text);
}

Snapshot read_snapshot(const Path& file) {
    Snapshot snapshot;
    for (const QByteArray& line : file.read().split('\n')) {
        const QStringList words = QString::fromUtf8(line).split(' ', Qt::SkipEmptyParts);
        if (words.size() == 3 && words[0] == "movements")
            snapshot[words[1].toInt()].last_movement = words[2].toLongLong();
        if (words.size() != 6 || words[0] != "stock") continue;
        snapshot[words[1].toInt()].items[words[2].toInt()] = {.book = Decimal::leading(words[3]),
                                                              .available = Decimal::leading(words[4]),
                                                              .reserved = Decimal::leading(words[5])};
    }
    return snapshot;
}

}  // namespace vuk::stress
