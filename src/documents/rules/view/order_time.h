// The time that the clock has recorded for a document's order: as a text, and on paper.
#pragma once

#include "lib/context.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/lista_zl.h"

namespace vuk::documents {

class OrderTime {
public:
    OrderTime(const Context& ctx, const Faktury& document);

    bool empty() const { return rows_.empty(); }
    /// A running interval counts up to now.
    Decimal hours() const;
    QString text() const;

    /// `czas_drk`, a sheet of its own.
    void print() const { print_with("czas_drk"); }
    /// `dr_time`, which has no letterhead because it goes on the back of the order.
    void print_on_order() const { print_with("dr_time"); }

private:
    int seconds(const ListaZl& row) const;
    QString minutes(const ListaZl& row) const;
    QString worker(const ListaZl& row) const;
    void print_with(const QString& layout) const;

    const Context& ctx_;
    Faktury document_;
    std::vector<ListaZl> rows_;
};

}  // namespace vuk::documents
