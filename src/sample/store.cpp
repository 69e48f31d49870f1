// The parts requests of a few open orders, one at each of their three stages.
#include "hox/rules/requests.h"
#include "sample/steps.h"
#include "schema/vuk/main.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::sample {

namespace {

// The position decides how far a request gets: the first stays waiting, the second is in work, the
// third is finished.
const char* const wanted[] = {
    "Klocki hamulcowe przód - 1 kpl\nCzujnik zużycia klocków",
    "Filtr oleju, filtr powietrza\nOlej 5W-30 - 5 l",
    "Pióra wycieraczek - komplet",
};

void add_requests(Sample& sample, const std::vector<Zlecenia>& orders) {
    Context& ctx = sample.ctx;
    const Path folder = hox::requisitions_folder(ctx);
    folder.make_folder();
    const QString requester = ctx.user.has_imie.trimmed() + " " + ctx.user.has_nazwisko.trimmed();
    // Stops at the shorter of the two lists, so with fewer than three open orders the later stages
    // are missing.
    for (size_t at = 0; at < orders.size() && at < std::size(wanted); ++at) {
        const Zlecenia& order = orders[at];
        hox::Requisition request{.station = order.serwis,
                                 .order = order.zlecenie,
                                 .order_date = order.data,
                                 .opening_date = ctx.today(),
                                 .vehicle = ctx.table<Main>().match(Main::by::main7, {order.pozycja}).first_or_blank(),
                                 .type = at == 1 ? "P" : "S",
                                 .text = wanted[at],
                                 .requester = requester};
        // The requests were sent 1, 2 and 3 hours ago, the most advanced one first.
        const DateTime sent = ctx.now() - 3600 * static_cast<qint64>(at + 1);
        // Each stage gives back the path of the file, and the next stage must start from that path
        // and not from the earlier one.
        Path file = hox::write_request(folder, order.zlecenie, hox::RequestStage::Waiting,
                                       hox::compose_requisition(request, sent));
        // A finished request passes through InWork as well, so it carries the sections of both
        // steps.
        if (at == 0) continue;
        file = hox::advance_request(file, hox::RequestStage::InWork, hox::taking_section("Magazynier", sent));
        if (at == 2)
            hox::advance_request(file, hox::RequestStage::Finished, hox::finishing_section("Magazynier", sent));
    }
}

}  // namespace

void add_store_link(Sample& sample) {
    const auto open = sample.ctx.table<Zlecenia>().order_by(Zlecenia::by::zlec4).limit(3).all();
    // Without open orders the step ends before the requests folder is made.
    if (open.empty()) return;
    add_requests(sample, open);
}

}  // namespace vuk::sample
