// The queries that a dealer tool leaves for the program, answered from a site that holds a client, his vehicle and
// an order.

#include "dealer/rules/responder.h"
#include "fuzz/kit/fuzzing.h"
#include "platform/base/code_page.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::fuzz {

namespace {

// The static initialiser inserts the rows on the first call; later calls return the same opened
// store and insert nothing.
const std::optional<Store>& store() {
    static const std::optional<Store> opened = [] {
        Context& ctx = site();
        Odbiorcy client;
        client.kod = 12;
        client.nazwa_1 = "Kowalski";
        // The quotes inside the name are the same character that encloses the values of a query.
        client.nazwa_2 = "Jan \"Junior\"";
        client.nazwa_3 = "00-950 Warszawa";
        Main card;
        card.pozycja = 123;
        card.marka = "MB";
        card.nr_nadwoz = "WDB9066331S123456";
        card.nr_rej_pl = "WX 12345";
        card.wlasciciel = 12;
        Zlecenia order;
        // The rows refer to one another: order 4567 is for vehicle 123 and client 12, and the
        // vehicle's card names the same client as its owner.
        order.pozycja = 123;
        order.zlecenie = 4567;
        order.nabywca = 12;
        ctx.write([&](db::Tx& tx) {
            tx.insert(ctx.table<Odbiorcy>(), client);
            tx.insert(ctx.table<Main>(), card);
            tx.insert(ctx.table<Zlecenia>(), order);
        });
        return find_store(ctx, 1);
    }();
    return opened;
}

}  // namespace

void read(const QByteArray& bytes) {
    // Called ahead of undone_on_site, so that the rows are inserted outside of it. They are
    // inserted once, and would not come back if they were undone with the first input.
    const std::optional<Store>& opened = store();
    dealer::ResponderView view;
    undone_on_site([&] { dealer::answer_queries(site(), opened, decode(bytes), view); });
}

std::vector<QByteArray> seeds() {
    // The seeds mix stored keys (12, 123, 4567) with absent ones (99, 555), and end with values
    // whose quotes are missing or misplaced.
    return {R"(  <DMS TYPE="01" CHAMPS_CMPL="kow" /><DMS TYPE="03" CLIENT_DMS_ID="12" />)"
            "\r\n"
            R"(<DMS TYPE="03" /><DMS TYPE="51" DOSSIER_DMS_ID="4567" /><DMS TYPE="03" CLIENT_DMS_ID="99" />  )",
            R"(TYPE="02" VEHICULE_DMS_ID="555" VIN="wdb9066331s123456")",
            R"(TYPE="06" CODE_INTERROGATION="1" CHAMPS_CMPL="WDB906")",
            R"(TYPE="06" CODE_INTERROGATION="2" CHAMPS_CMPL="wx")",
            R"(TYPE="11" REFERENCE_PR="A7")",
            R"(TYPE="13" TYPE="22" TYPE="09" VEHICULE_DMS_ID="123" TYPE=05 CLIENT_DMS_ID="12")",
            R"(TYPE="09" VEHICULE_DMS_ID=/> "123")"};
}

}  // namespace vuk::fuzz
