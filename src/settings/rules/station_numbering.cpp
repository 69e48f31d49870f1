/*
 * Edits one station's number suffixes and document counters together with firm-wide options.
 * Showing a station loads its counters twice: one copy to edit and one to remember what the user
 * saw. Saving checks the counters against the database first, then stores the suffixes of the
 * shown station, the options and the local flags.
 */
#include "settings/rules/station_numbering.h"

#include "lib/numbering.h"

namespace vuk::settings {

const std::vector<NumberingLine>& numbering_lines() {
    using V = VukSettings;
    using N = NumPar;
    static const std::vector<NumberingLine> lines{
        {"płatne", &V::vuk_pk, &V::vuk_kpk, {&N::vp, &N::kvp, &N::rp, &N::krp, &N::wp, &N::kwp}},
        {"szybki serw.", &V::vuk_sk, &V::vuk_ksk, {&N::vs, &N::kvs, &N::rs, &N::krs, &N::ws, &N::kws}},
        {"gwaranc.- G", &V::vuk_gk, &V::vuk_kgk, {&N::pg, &N::kpg}},
        {"gwaranc.- C", &V::vuk_ck, &V::vuk_kck, {&N::pc, &N::kpc}},
        {"bezpłatne", &V::vuk_bk, &V::vuk_kbk, {&N::pb, &N::kpb}},
    };
    return lines;
}

StationNumbering::StationNumbering(Context& ctx)
    : stations(ctx, &Settings::vuk), local(ctx, &Settings::num_par), options(ctx, &Settings::std_), ctx_(ctx) {
    // Station 1 always counts as local. The flag is set in the edited copy, so a differing stored
    // value is corrected at the next save.
    local.edited.num_lok[1] = 1;
    show(1);
}

void StationNumbering::show(int station) {
    counters = shown_counters_ = ctx_.write([&](db::Tx& tx) { return station_counters(ctx_, tx, station); });
    station_ = station;
}

void StationNumbering::save_counters() {
    counters = shown_counters_ = ctx_.write([&](db::Tx& tx) {
        const NumPar now = tx.fresh(shown_counters_);
        for (const db::FieldDef& counter : NumPar::definition().fields) {
            const Value shown = counter.get(shown_counters_);
            // A conflict needs both sides to have moved. If 41 was shown, the user typed 50 and
            // the database now has 42, the save is refused; had the user left 41 alone, this
            // counter would pass.
            if (counter.get(counters) == shown || counter.get(now) == shown) continue;
            throw Refusal("W międzyczasie wystawiono dokument i licznik, który zmieniasz, wskazuje już " +
                          counter.get(now).text() + " zamiast " + shown.text() +
                          ". Niczego nie zapisano - otwórz stronę serwisu ponownie i sprawdź numery.");
        }
        return tx.save(shown_counters_, counters);
    });
}

void StationNumbering::save() {
    // Goes first because it may refuse by throwing, and then none of the settings below have been
    // written.
    save_counters();

    VukSettings wanted = stations.edited;
    const VukSettings& loaded = stations.loaded();
    for (int other = 1; other <= station_count; ++other) {
        if (other == station_) continue;
        // Suffixes typed for other stations go back to their loaded values in this copy only. They
        // stay in stations.edited, so they are still there when the user returns to that station.
        for (const NumberingLine& line : numbering_lines()) {
            for (const auto suffixes : {line.suffix, line.correction_suffix}) {
                (wanted.*suffixes)[other] = (loaded.*suffixes)[other];
            }
        }
    }
    // These four suffixes have no station index and are stored only while station 1 is shown.
    if (station_ != 1) {
        using V = VukSettings;
        for (const auto suffix : {&V::vuk_zpk1, &V::vuk_kzpk1, &V::vuk_zgk1, &V::vuk_kzgk1})
            wanted.*suffix = loaded.*suffix;
    }
    stations.save(wanted);
    options.save();
    local.save();
}

}  // namespace vuk::settings
