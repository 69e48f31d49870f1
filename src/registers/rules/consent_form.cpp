/*
 * Gathers the values of a consent form and hands them to the print service. The letterhead data
 * comes first, and the title, signatures, person, owner and legal texts are added to it. The
 * variant decides both the layout and the set of texts, and these must match, because each layout
 * is given its own value names.
 */
#include "registers/rules/consent_form.h"

#include "lib/codes.h"
#include "lib/letterhead.h"
#include "lib/parties.h"
#include "platform/base/text.h"
#include "platform/report/blocks.h"
#include "registers/rules/party_register.h"

namespace vuk::registers {

namespace {

QString cross(bool marked) { return marked ? "X" : ""; }

void set_person(report::Data& data, const Kontakty& person) {
    data.set("rod_imie", person.imie).set("rod_nazwisko", person.nazwisko);
    data.set("rod_tel", person.komorka).set("rod_email", person.e_mail);
    data.set("rod_t", cross(is_yes(person.zgoda_t))).set("rod_s", cross(is_yes(person.zgoda_s)));
    data.set("rod_e", cross(is_yes(person.zgoda_e))).set("rod_p", cross(is_yes(person.zgoda_p)));
    // Consents A, B and C have a box for yes and one for no, while the four above have only a yes
    // box. A value that is neither yes nor YesNo::No leaves both boxes empty, so an unanswered
    // question does not print as a refusal.
    data.set("rod_at", cross(is_yes(person.zgoda_a))).set("rod_an", cross(person.zgoda_a == YesNo::No));
    data.set("rod_bt", cross(is_yes(person.zgoda_b))).set("rod_bn", cross(person.zgoda_b == YesNo::No));
    data.set("rod_ct", cross(is_yes(person.zgoda_c))).set("rod_cn", cross(person.zgoda_c == YesNo::No));
}

/// The program's own texts only: a text that the firm has not written prints as empty, never as another clause.
void set_firm_texts(report::Data& data, const RodoSettings& texts) {
    data.set("rodo_info", texts.rodo_info_vuk);
    data.set("rodo_a1", texts.rodo_a1_vuk).set("rodo_a2", texts.rodo_a2_vuk);
    data.set("rodo_b1", texts.rodo_b1_vuk).set("rodo_b2", texts.rodo_b2_vuk);
    data.set("rodo_c1", texts.rodo_c1_vuk).set("rodo_c2", texts.rodo_c2_vuk);
}

void set_general_texts(report::Data& data, const RodoSettings& texts, bool standard) {
    // Both sets of texts go under the same names, so one layout serves the standard and the
    // reference variant.
    data.set("rod_info", standard ? texts.rodo_info : texts.rodo_infoz);
    data.set("rod_a", standard ? texts.rodo_a : texts.rodo_az);
    data.set("rod_b", standard ? texts.rodo_b : texts.rodo_bz);
    data.set("rod_c", standard ? texts.rodo_c : texts.rodo_cz);
}

}  // namespace

report::Part consent_form_part(Context& ctx, const ConsentForm& form) {
    report::Data data = letterhead_data(ctx, form.station);
    report::set_title(data, {.title = "Zgoda na przetwarzanie danych osobowych", .note = ctx.today().text()});
    report::set_signatures(data, {{"miejscowość i data"}, {"czytelny podpis osoby, której dane dotyczą"}});
    set_person(data, form.person);
    data.set("rod_num", str(form.owner.kod)).set("rod_nip", form.owner.nip);
    data.set("rod_opis", join_filled({client_name(form.owner), client_address(form.owner)}, "\n"));

    // Read afresh, so that the form carries the clauses as they are stored now and not as this
    // session first loaded them.
    const RodoSettings& texts = ctx.reread_settings(&Settings::rodo);
    if (form.variant == ConsentVariant::Firm) {
        set_firm_texts(data, texts);
        // "dr_rodo2" goes with the names that begin with "rodo_", "dr_rodo" with "rod_info" and
        // "rod_a" to "rod_c".
        return {"dr_rodo2", data};
    }
    set_general_texts(data, texts, form.variant == ConsentVariant::Standard);
    return {"dr_rodo", data};
}

bool print_consent_form(Context& ctx, const ConsentForm& form) {
    return ctx.prints().print(
        {.parts = {consent_form_part(ctx, form)}, .destination = report::Destination::Ask, .title = "Zgody RODO"});
}

}  // namespace vuk::registers
