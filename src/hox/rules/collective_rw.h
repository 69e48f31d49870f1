// The collective print of every RW and RWK document of an order, read back from the stores' books.
#pragma once

#include "lib/context.h"
#include "schema/vuk/lista_rw.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::hox {

struct PrintedMovement {
    int indeks = 0;
    QString kod_prod, nazwa, jedn_miary, lokal;
    Decimal ilosc, cenaz, cenar, cenas;
};

struct PrintedDocument {
    ListaRw document;
    QString kat_opis;
    QString odbiera_opis;
    std::vector<PrintedMovement> movements;
};

struct CollectiveRw {
    std::vector<PrintedDocument> documents;
    /// The documents whose store could not be opened.
    std::vector<ListaRw> left_out;
};

/// The order's documents by date, store, number and time, each with the movements that its store holds for it.
/// A document's store is that of the first slot with its system digit and store number. When an opened store's books
/// cannot be read, refuses with "Chwilowy problem, powtórz wydruk...", and nothing is printed.
CollectiveRw collective_rw(const Context& ctx, int vehicle, int order);
/// What the user is told of the documents left out.
Message left_out_message(const std::vector<ListaRw>& left_out);

/// Prints the documents; false when the user cancelled.
bool print_collective_rw(Context& ctx, const Zlecenia& order, const CollectiveRw& documents);

}  // namespace vuk::hox
