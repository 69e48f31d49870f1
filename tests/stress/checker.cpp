#include "stress/checker.h"

#include <set>

#include "lib/codes.h"
#include "lib/document_lines.h"
#include "lib/numbering.h"
#include "lib/vat.h"
#include "lib/warehouse.h"
#include "platform/base/text.h"
#include "schema/hox/wplaty.h"
#include "schema/mag/obroty.h"
#include "schema/mag/rejestr.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/num_par.h"
#include "schema/vuk/obroty.h"
#include "schema/vuk/rezerw.h"
#include "schema/vuk/zlecenia.h"
#include "stress/snapshot.h"

namespace vuk::stress {

namespace {

/// What the workers logged, each after its transaction had committed.
struct Confirmed {
    /// By `num_ewid`: the number as the worker saw it.
    std::map<int, QString> documents;
    std::set<int> orders;
    std::set<int> advances;
    /// By the advance's record number: the documents that settled it.
    std::map<int, std::set<int>> settled;
};

Confirmed read_logs(const Path& root) {
    Confirmed confirmed;
    for (const Path& file : (root / "logs").files("*.log")) {
        for (const QByteArray& line : file.read().split('\n')) {
            const QStringList words = QString::fromUtf8(line).split(' ', Qt::SkipEmptyParts);
            if (words.size() == 5 && words[0] == "document") confirmed.documents[words[1].toInt()] = words[3];
            if (words.size() == 2 && words[0] == "order") confirmed.orders.insert(words[1].toInt());
            if (words.size() == 2 && words[0] == "advance") confirmed.advances.insert(words[1].toInt());
            if (words.size() == 3 && words[0] == "settled")
                confirmed.settled[words[1].toInt()].insert(words[2].toInt());
        }
    }
    return confirmed;
}

QString number_of(const Faktury& document) {
    return str(document.faktura) + "/" + str(document.rok) + "/" + document.opis.trimmed();
}

class Checker {
public:
    Checker(const Context& ctx, const Path& root) : ctx_(ctx), root_(root) {}

    Findings run() {
        documents_ = ctx_.table<Faktury>().where(&Faktury::magazyn, 0).all();
        check_numbers();
        check_headers();
        check_orders();
        check_stock();
        check_confirmed();
        return std::move(findings_);
    }

private:
    void fault(const QString& figure, const QString& text) {
        ++findings_.figures[figure];
        findings_.faults << text;
    }
    void count(const QString& figure, int amount = 1) { findings_.figures[figure] += amount; }

    /// Each series of sales documents counts from 1 without a gap, up to where its counter stands. The counters go on
    /// over the turn of the year, so a series holds the documents of every year: a site made in the last days of
    /// December is still whole in January.
    void check_numbers() {
        std::map<std::pair<QString, int>, std::vector<int>> series;
        for (const Faktury& document : documents_) {
            if (is_collective(document.status)) continue;
            series[{document.opis.trimmed(), int(document_class(document.rodzaj))}].push_back(document.faktura);
        }
        const NumPar counters = ctx_.table<NumPar>().match(NumPar::by::num_par, {1}).first_or_blank();
        const std::map<std::pair<QString, int>, int> counted{
            {{"S-P", 1}, counters.vp},  {{"S-P", 2}, counters.rp},  {{"S-P", 3}, counters.wp},
            {{"S-S", 1}, counters.vs},  {{"S-S", 2}, counters.rs},  {{"S-S", 3}, counters.ws},
            {{"K-P", 1}, counters.kvp}, {{"K-P", 2}, counters.krp}, {{"K-P", 3}, counters.kwp},
            {{"K-S", 1}, counters.kvs}, {{"K-S", 2}, counters.krs}, {{"K-S", 3}, counters.kws},
        };
        for (auto& [name, numbers] : series) {
            std::ranges::sort(numbers);
            const QString label = name.first + " class " + str(name.second);
            for (size_t at = 1; at < numbers.size(); ++at) {
                if (numbers[at] == numbers[at - 1])
                    fault("numbers_twice", label + ": number " + str(numbers[at]) + " twice");
            }
            const auto last = std::ranges::unique(numbers);
            numbers.erase(last.begin(), last.end());
            const int highest = numbers.empty() ? 0 : numbers.back();
            const auto counter = counted.find(name);
            const int issued = counter == counted.end() ? highest : std::max(highest, counter->second);
            for (int number = 1, at = 0; number <= issued; ++number) {
                if (at < std::ssize(numbers) && numbers[at] == number) {
                    ++at;
                } else {
                    fault("numbers_missing", label + ": number " + str(number) + " is missing");
                }
            }
            count("numbers", int(numbers.size()));
        }
    }

    /// Per rate, the net of labour and of parts, the VAT and the gross that the header states are its lines'.
    void check_headers() {
        const auto lines = ctx_.table<Obroty>();
        for (const Faktury& document : documents_) {
            if (is_collective(document.status)) continue;
            count("headers");
            const VatTotals of_lines = document_totals(document_lines(lines, document), document.status);
            const VatTotals stated = header_totals(document, of_lines);
            const QString name = "document " + str(document.num_ewid) + " " + number_of(document);
            for (const VatRow& row : of_lines.rows()) {
                const VatRow header = stated.row(row.code);
                if (header.net() != row.net() || header.vat != row.vat) {
                    fault("headers_off", name + " at " + vat_text(row.code) + ": header " + header.net().text() +
                                             " + " + header.vat.text() + ", lines " + row.net().text() + " + " +
                                             row.vat.text());
                }
            }
            if (document.wartosc != of_lines.gross() || document.vat != of_lines.vat()) {
                fault("headers_off", name + ": gross " + document.wartosc.text() + " VAT " + document.vat.text() +
                                         ", lines " + of_lines.gross().text() + " VAT " + of_lines.vat().text());
            }
        }
    }

    void check_orders() {
        std::map<int, int> seen;
        for (const Zlecenia& order : ctx_.table<Zlecenia>().all()) ++seen[order.zlecenie];
        for (const auto& [number, times] : seen) {
            if (times > 1) fault("orders_twice", "order " + str(number) + " stored " + str(times) + " times");
        }
        count("orders", int(seen.size()));
        const int marked = ctx_.table<Zlecenia>()
                               .where(&Zlecenia::status, OrderStatus::Open)
                               .where(db::col(&Zlecenia::edycja) != QString())
                               .count();
        count("orders_left_marked", marked);
    }

    /// The book stock moved only by the store's documents, and the available stock only by what the lines reserve.
    void check_stock() {
        const Snapshot start = read_snapshot(root_ / "start.txt");
        const Snapshot end = take_snapshot(ctx_);
        for (const auto& [slot, store] : end) {
            const StoreSnapshot& before = start.contains(slot) ? start.at(slot) : StoreSnapshot();
            std::map<int, Decimal> moved;
            const Store opened = require_store(ctx_, slot);
            for (const mag::Obroty& movement :
                 opened.table<mag::Obroty>().where(db::Column::recno() > before.last_movement).all())
                moved[movement.indeks] += movement.ilosc;
            check_documents(opened);
            check_issues(opened);
            for (const auto& [index, item] : store.items) {
                const ItemStock was = before.items.contains(index) ? before.items.at(index) : ItemStock();
                const QString name = "store " + str(slot) + " item " + str(index);
                count("stock_items");
                if (item.book != was.book - moved[index]) {
                    fault("stock_off", name + ": book " + item.book.text() + ", expected " +
                                           (was.book - moved[index]).text() + " from the movements");
                }
                const Decimal held = item.book - item.available - item.reserved;
                const Decimal held_before = was.book - was.available - was.reserved;
                if (held != held_before) {
                    fault("stock_off", name + ": book less available less reserved is " + held.text() + ", was " +
                                           held_before.text());
                }
            }
        }
    }

    /// What the store issued to each order is what the order's lines say was issued; a closed order holds nothing
    /// reserved or issued and unsold.
    void check_issues(const Store& store) {
        std::map<int, int> order_of_document;
        for (const mag::Rejestr& document : store.table<mag::Rejestr>().all()) {
            const QStringList parts = document.dokument_k.split('/');
            if (parts.size() == 3 && parts[1] == "VUK") order_of_document[document.num_ewid] = parts[2].left(6).toInt();
        }
        std::map<std::pair<int, int>, Decimal> moved, issued;
        for (const mag::Obroty& movement : store.table<mag::Obroty>().all()) {
            const auto order = order_of_document.find(movement.num_ewid);
            if (order != order_of_document.end() && movement.stan != -999)
                moved[{order->second, movement.indeks}] += movement.ilosc;
        }
        std::map<int, QString> status;
        for (const Zlecenia& order : ctx_.table<Zlecenia>().all()) status[order.zlecenie] = order.status;
        const auto lines =
            ctx_.table<Rezerw>().where(&Rezerw::system, store.system).where(&Rezerw::magazyn, store.number);
        for (const Rezerw& line : lines.all()) {
            issued[{line.zlecenie, line.indeks}] += line.gotowe + line.realizacja;
            if (status[line.zlecenie] == OrderStatus::Closed && (line.rezerwacja != 0 || line.gotowe != 0)) {
                fault("stock_off", "order " + str(line.zlecenie) + " is closed, but its line of item " +
                                       str(line.indeks) + " holds " + line.rezerwacja.text() + " reserved and " +
                                       line.gotowe.text() + " issued unsold");
            }
        }
        for (const auto& [key, quantity] : issued) moved[key] += 0;
        for (const auto& [key, quantity] : moved) {
            count("issues");
            if (issued[key] != quantity) {
                fault("stock_off", "store " + str(store.slot) + " issued " + quantity.text() + " of item " +
                                       str(key.second) + " to order " + str(key.first) + ", its lines say " +
                                       issued[key].text());
            }
        }
    }

    /// The store's documents each have their own register number and document number.
    void check_documents(const Store& store) {
        std::map<int, int> ids;
        std::map<QString, int> numbers;
        for (const mag::Rejestr& document : store.table<mag::Rejestr>().all()) {
            ++ids[document.num_ewid];
            ++numbers[document.rodzaj + " " + document.dokument.trimmed()];
        }
        for (const auto& [id, times] : ids) {
            if (times > 1)
                fault("numbers_twice", "store " + str(store.slot) + ": register number " + str(id) + " twice");
        }
        for (const auto& [number, times] : numbers) {
            if (times > 1) fault("numbers_twice", "store " + str(store.slot) + ": document " + number + " twice");
        }
    }

    /// Nothing that a worker saw committed is missing, and no advance was settled by two documents.
    void check_confirmed() {
        const Confirmed confirmed = read_logs(root_);
        std::map<int, const Faktury*> by_id;
        for (const Faktury& document : documents_) by_id[document.num_ewid] = &document;
        for (const auto& [id, number] : confirmed.documents) {
            count("confirmed");
            const auto found = by_id.find(id);
            if (found == by_id.end()) {
                fault("lost", "document " + str(id) + " " + number + " is missing");
            } else if (number_of(*found->second) != number) {
                fault("lost", "document " + str(id) + " is " + number_of(*found->second) + ", not " + number);
            }
        }
        std::set<int> orders;
        for (const Zlecenia& order : ctx_.table<Zlecenia>().all()) orders.insert(order.zlecenie);
        for (const int order : confirmed.orders) {
            count("confirmed");
            if (!orders.contains(order)) fault("lost", "order " + str(order) + " is missing");
        }

        const Warehouse warehouse = require_warehouse(ctx_);
        std::map<int, hox::Wplaty> advances;
        for (const hox::Wplaty& advance : warehouse.table<hox::Wplaty>().all()) advances[int(advance.recno)] = advance;
        for (const int advance : confirmed.advances) {
            count("confirmed");
            if (!advances.contains(advance)) fault("lost", "advance " + str(advance) + " is missing");
        }
        for (const auto& [advance, settlers] : confirmed.settled) {
            count("settled");
            int existing = 0;
            for (const int id : settlers) existing += by_id.contains(id) ? 1 : 0;
            if (existing > 1) fault("settled_twice", "advance " + str(advance) + " settled by " + str(existing));
        }
        std::map<int, Decimal> settled_by;
        for (const auto& [recno, advance] : advances) {
            if (advance.status != "OLD" || advance.magazyn != -1) continue;
            settled_by[advance.num_ewid] += advance.kwota;
            const auto settler = by_id.find(advance.num_ewid);
            if (settler == by_id.end() || settler->second->faktura != advance.faktura) {
                fault("settled_twice",
                      "advance " + str(recno) + " names document " + str(advance.num_ewid) + ", which is not there");
            }
        }
        check_advance_sums(settled_by);
    }

    /// What a document says it settled of advances is what the advances that name it hold.
    void check_advance_sums(const std::map<int, Decimal>& settled_by) {
        for (const Faktury& document : documents_) {
            if (document.status != DocumentStatus::Regular) continue;
            const auto found = settled_by.find(document.num_ewid);
            const Decimal settled = found == settled_by.end() ? Decimal() : found->second;
            if (settled != document.zal_kwt) {
                fault("settled_twice", "document " + str(document.num_ewid) + " " + number_of(document) + " settled " +
                                           document.zal_kwt.text() + " of advances, which hold " + settled.text());
            }
        }
    }

    const Context& ctx_;
    Path root_;
    std::vector<Faktury> documents_;
    Findings findings_;
};

}  // namespace

Findings check_site(const Context& ctx, const Path& root) { return Checker(ctx, root).run(); }

}  // namespace vuk::stress
