// Years of closed orders, their invoices, done CRM tasks and a longer price list, for a site as big as a large
// dealer's. The rows are copies of the sample's own, moved to other vehicles, clients and days, and are written in
// bulk in one transaction, so that even a million of them take a minute or two.
#include "lib/codes.h"
#include "lib/warehouse.h"
#include "platform/db/maintenance.h"
#include "sample/steps.h"
#include "schema/hox/cennik.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/main.h"
#include "schema/vuk/obroty.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/zlec_op.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::sample {

namespace {

/// The history covers whole years before this one, so that this year's document numbers stay free.
constexpr int history_years = 6;
constexpr int orders_per_scale = 200;
constexpr int order_lines = 4;
constexpr int document_lines = 2;
constexpr int crm_per_scale = 400;
constexpr int catalogue_per_scale = 80;

/// Moves every date and time stamp of a row that is set by the same number of days.
template <db::RowStruct R>
void move_dates(R& row, int days) {
    char* base = reinterpret_cast<char*>(static_cast<db::Row*>(&row));
    for (const db::FieldDef& field : R::definition().fields) {
        if (field.storage == db::Storage::Date) {
            Date& date = *reinterpret_cast<Date*>(base + field.offset);
            if (!date.empty()) date += days;
        } else if (field.storage == db::Storage::DateTime) {
            DateTime& moment = *reinterpret_cast<DateTime*>(base + field.offset);
            if (!moment.empty()) moment = moment + qint64(days) * 24 * 3600;
        }
    }
}

template <class Row>
std::vector<Row> nonempty(std::vector<Row> rows, const char* what) {
    if (rows.empty()) throw Failure(Fault::Internal, QString("Historia nie ma wzoru: ") + what);
    return rows;
}

/// A closed order of the sample with what was sold on it: the pattern of every order in the history.
struct Pattern {
    Zlecenia order;
    std::vector<ZlecOp> lines;
    Faktury document;
    std::vector<Obroty> document_lines;
};

std::vector<Pattern> patterns(const Context& ctx) {
    std::vector<Pattern> found;
    for (const Faktury& document : ctx.table<Faktury>().where(db::col(&Faktury::zlecenie) > 0).all()) {
        const auto order = ctx.table<Zlecenia>().match(Zlecenia::by::zlec2, {document.zlecenie}).first();
        if (!order) continue;
        std::vector<ZlecOp> lines =
            ctx.table<ZlecOp>().match(ZlecOp::by::zlec_op, {order->pozycja, order->zlecenie}).all();
        std::vector<Obroty> sold =
            ctx.table<Obroty>().match(Obroty::by::obroty1, {document.data, document.num_ewid, document.time_rej}).all();
        if (lines.empty() || sold.empty()) continue;
        lines.resize(order_lines, lines.back());
        sold.resize(document_lines, sold.back());
        found.push_back({*order, std::move(lines), document, std::move(sold)});
    }
    return nonempty(std::move(found), "zamkniętych zleceń");
}

/// Writes `count` rows, each made by `make(index, row)` from 1 on. The table's indexes are built once at the end, which
/// is much quicker than keeping them up to date row by row.
template <db::RowStruct R, class Make>
void insert_many(const db::Container& container, const db::Table<R>& table, int count, const Make& make) {
    db::drop_tags(container, R::definition().name);
    R row;
    int index = 0;
    db::insert_rows(table.any(), [&]() -> db::Row* {
        if (index == count) return nullptr;
        make(++index, row);
        return &row;
    });
    db::rebuild_tags(container, R::definition());
}

class History {
public:
    explicit History(Sample& sample)
        : ctx_(sample.ctx),
          orders_(orders_per_scale * sample.scale),
          first_day_(Date(ctx_.today().year() - history_years, 1, 1)),
          days_(Date(ctx_.today().year(), 1, 1) - first_day_),
          cards_(ctx_.table<Main>().record_count()),
          patterns_(patterns(ctx_)),
          first_order_(peek(ctx_.table<Zlecenia>(), &Zlecenia::zlecenie)),
          first_document_(peek(ctx_.table<Faktury>(), &Faktury::num_ewid)) {}

    void add_orders() {
        insert_many(ctx_.own_container(), ctx_.table<Zlecenia>(), orders_, [&](int index, Zlecenia& row) {
            const Pattern& pattern = pattern_of(index);
            row = pattern.order;
            row.recno = 0;
            row.zlecenie = first_order_ + index - 1;
            row.pozycja = card_of(index);
            row.status = "Z";
            move_dates(row, day_of(index) - pattern.order.data);
        });
        insert_many(ctx_.own_container(), ctx_.table<ZlecOp>(), orders_ * order_lines, [&](int index, ZlecOp& row) {
            const int order = (index - 1) / order_lines + 1;
            const Pattern& pattern = pattern_of(order);
            row = pattern.lines[(index - 1) % order_lines];
            row.recno = 0;
            row.zlecenie = first_order_ + order - 1;
            row.pozycja = card_of(order);
            row.licz_porz = (index - 1) % order_lines + 1;
            move_dates(row, day_of(order) - pattern.order.data);
        });
    }

    void add_documents() {
        insert_many(ctx_.own_container(), ctx_.table<Faktury>(), orders_, [&](int index, Faktury& row) {
            const Pattern& pattern = pattern_of(index);
            row = pattern.document;
            row.recno = 0;
            row.num_ewid = first_document_ + index - 1;
            row.zlecenie = first_order_ + index - 1;
            row.pozycja = card_of(index);
            move_dates(row, day_of(index) - pattern.document.data);
            row.time_rej = DateTime(row.data, 8) + index % (9 * 3600);
            row.rok = row.data.year() % 100;
            row.faktura = number_in_year(index);
        });
        insert_many(ctx_.own_container(), ctx_.table<Obroty>(), orders_ * document_lines, [&](int index, Obroty& row) {
            const int document = (index - 1) / document_lines + 1;
            const Pattern& pattern = pattern_of(document);
            row = pattern.document_lines[(index - 1) % document_lines];
            row.recno = 0;
            row.num_ewid = first_document_ + document - 1;
            move_dates(row, day_of(document) - pattern.document.data);
            row.time_rej = DateTime(row.data, 8) + document % (9 * 3600);
        });
    }

    void add_crm(int count) {
        const std::vector<Crm> samples = nonempty(ctx_.table<Crm>().all(), "zadań CRM");
        const int clients = ctx_.table<Odbiorcy>().record_count();
        const DateTime first_moment(first_day_, 7);
        insert_many(ctx_.own_container(), ctx_.table<Crm>(), count, [&](int index, Crm& row) {
            const Crm& sample = samples[index % samples.size()];
            row = sample;
            row.recno = 0;
            row.status = index % 10 == 0 ? CrmStatus::Deleted : CrmStatus::Done;
            row.kontrahent = own_firm + 2 + index % std::max(1, clients - own_firm - 2);
            row.time_next = row.time_prev = {};
            row.zlecenie = 0;
            row.wizyta.clear();
            // Distinct moments, since a chain is linked by them.
            const DateTime entered = first_moment + qint64(index) * (qint64(days_) * 24 * 3600 / (count + 1));
            move_dates(row, entered.date() - sample.time_rej.date());
            row.time_rej = entered;
        });
    }

    void add_catalogue(int count) {
        const Warehouse warehouse = require_warehouse(ctx_);
        const auto items = warehouse.table<hox::Cennik>();
        const std::vector<hox::Cennik> samples = nonempty(items.limit(500).all(), "pozycji cennika");
        const int first = items.max(&hox::Cennik::indeks) + 1;
        insert_many(warehouse.container, items, count, [&](int index, hox::Cennik& row) {
            row = samples[index % samples.size()];
            row.recno = 0;
            row.indeks = first + index - 1;
            row.kod_prod = "K" + QString::number(row.indeks);
            row.nazwa = (row.nazwa.left(40) + " " + QString::number(index % 997)).trimmed();
        });
    }

private:
    template <db::RowStruct R, std::integral Number, class Base>
    static Number peek(const db::Table<R>& table, Number Base::*member) {
        return std::max<Number>(table.max(member), table.record_count()) + 1;
    }

    const Pattern& pattern_of(int index) const { return patterns_[index % patterns_.size()]; }
    /// Scattered over the cards, with the firm's own last cards left out.
    int card_of(int index) const { return 1 + int(qint64(index) * 7919 % std::max(1, cards_ - 3)); }
    /// The orders follow the days in their numbers' order.
    Date day_of(int index) const { return first_day_ + int(qint64(index - 1) * days_ / orders_); }
    /// Documents are numbered from 1 in each year.
    int number_in_year(int index) {
        const int year = day_of(index).year();
        if (year != year_) year_ = year, in_year_ = 0;
        return ++in_year_;
    }

    Context& ctx_;
    int orders_;
    Date first_day_;
    int days_;
    int cards_;
    std::vector<Pattern> patterns_;
    int first_order_;
    int first_document_;
    int year_ = 0;
    int in_year_ = 0;
};

}  // namespace

void add_history(Sample& sample) {
    History history(sample);
    sample.ctx.write([&](db::Tx&) {
        history.add_orders();
        history.add_documents();
        history.add_crm(crm_per_scale * sample.scale);
        history.add_catalogue(catalogue_per_scale * sample.scale);
    });
}

}  // namespace vuk::sample
