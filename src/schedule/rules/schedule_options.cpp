/*
 * Keeps the schedule settings under edit as a draft plus separate form fields, and merges the two
 * on saving. The constructor normalises the draft and copies hours, texts, flags and contract
 * templates into the fields; from then on the fields lead, and settled() writes them back over the
 * draft's values. Both ways of saving correct the hours first, and the older one then puts back
 * the loaded value of what its form does not offer. The count setters also write straight to the
 * settings in memory. The export stands apart from the draft: it reads the schedule table for the
 * days in the export fields.
 */
#include "schedule/rules/schedule_options.h"

#include "lib/dates.h"
#include "lib/lost_characters.h"
#include "lib/settings/default_texts.h"
#include "platform/base/text.h"
#include "platform/formats/excel.h"
#include "schema/file_table.h"
#include "schema/vuk/schedul.h"

namespace vuk::schedule {

namespace {

const QString lease = "UMOWA NAJMU";
const QString loan = "UMOWA UŻYCZENIA";
const QString inspection_card = "KARTA PRZEGLĄDOWA";
const QString tyre_deposit = "DEPOZYT OPON";

const int refresh_seconds[] = {60, 120, 300, 600, 1800};

// Used for display only at load time: an empty setting appears as the built-in text, and that text
// is then saved like a typed one unless save_older() holds it back.
QString text_or(const QString& stored, const char* built_in) {
    return stored.isEmpty() ? QString::fromUtf8(built_in) : stored;
}

}  // namespace

// Templates 1 to 4 swap between lease and loan. The fifth goes lease, loan, inspection card, tyre
// deposit and back to lease. A name outside the cycle, an empty one included, becomes a lease.
QString next_contract_name(const QString& name, int contract) {
    if (name == lease) return loan;
    if (contract == contract_count) {
        if (name == loan) return inspection_card;
        if (name == inspection_card) return tyre_deposit;
    }
    return lease;
}

namespace {

const QString usual_first_hour = "06:00";
const QString usual_last_hour = "22:00";

// A full "hh:mm" has five characters, so "6:00" and "1 :30" both give the usual hour, while
// "07:15:00" is cut to "07:15". Whether the digits form a real time is not checked here.
QString corrected_hour(const QString& typed, const QString& usual) {
    return typed.contains(' ') || typed.size() < 5 ? usual : typed.left(5);
}

}  // namespace

// The comparison is one of text, which agrees with the order of time because both sides have
// two-digit hours: "00:30" is saved as "01:00", and "6:00" first becomes "06:00".
QString saved_first_hour(const QString& typed) {
    return std::max(QString("01:00"), corrected_hour(typed, usual_first_hour));
}

QString saved_last_hour(const QString& typed) {
    return std::min(QString("23:00"), corrected_hour(typed, usual_last_hour));
}

// A value off the list is not rounded to its neighbour: 90 gives 1800, not 60 or 120.
int refresh_choice(int seconds) {
    return std::ranges::find(refresh_seconds, seconds) == std::end(refresh_seconds) ? 1800 : seconds;
}

ScheduleOptions::ScheduleOptions(Context& ctx) : ctx_(ctx), draft_(ctx, &Settings::grf) {
    GrfSettings& grf = draft_.edited;
    // Only a stored "N" survives; an empty or unknown value becomes "T", so that the draft holds
    // just these two.
    for (int schedule = 1; schedule <= schedules; ++schedule) {
        if (grf.grf_aut[schedule] != "N") grf.grf_aut[schedule] = "T";
    }
    if (grf.grf_kolor != "W") grf.grf_kolor = "B";
    if (grf.grf_graf != "DOR") grf.grf_graf = "MECH";
    first_hour = grf.grf_od;
    last_hour = grf.grf_do;
    notice = text_or(grf.grf_inf, default_text::schedule_data_notice);
    old_crm = grf.grf_old == "T";
    publish_page = grf.grf_html == "T";
    refresh = refresh_choice(grf.grf_ref_html);
    for (int contract = 1; contract <= contract_count; ++contract) {
        // The settings count contracts from 1 and the form's array from 0, hence the shift here,
        // in settled() and in step_contract_name().
        contracts[contract - 1] = {grf.grf_um_naz[contract], grf.grf_um[contract],
                                   text_or(grf.grf_umu[contract], default_text::loan_contract), grf.grf_um_1[contract],
                                   grf.grf_um_2[contract]};
    }
    // With 10 places and 3 vehicles the bound is 7, so older_vehicle_fields() accepts rows 1 to 7.
    // It is taken once here and does not follow set_vehicles().
    vehicle_bound_ = grf.grf_ile[1] - grf.grf_poj[1];
    const int year = ctx.today().year();
    export_from = Date(year, 1, 1);
    export_to = Date(year, 12, 31);
}

void ScheduleOptions::set_places(int schedule, int count) {
    GrfSettings& grf = draft_.edited;
    vehicle_bound_.reset();
    grf.grf_ile[schedule] = std::clamp(count, 1, workstations_per_schedule);
    // Lowering the places drags the vehicles down with them: with 8 places and 5 vehicles, a count
    // of 4 leaves 4 of each. Raising the places again does not bring the vehicles back.
    grf.grf_poj[schedule] = std::min(grf.grf_poj[schedule], grf.grf_ile[schedule]);
    // The counts work at once in this program, also when the form is left without saving; the lowered vehicles
    // follow on saving.
    ctx_.settings.grf.grf_ile[schedule] = grf.grf_ile[schedule];
}

void ScheduleOptions::set_advisers(int schedule, int count) {
    draft_.edited.grf_dor[schedule] = std::clamp(count, 1, advisers_per_schedule);
    ctx_.settings.grf.grf_dor[schedule] = draft_.edited.grf_dor[schedule];
}

void ScheduleOptions::set_vehicles(int schedule, int count) {
    GrfSettings& grf = draft_.edited;
    // The upper limit is the draft's current count of places, so a form that changes both has to
    // set the places first.
    grf.grf_poj[schedule] = std::clamp(count, 0, std::min(workstations_per_schedule, grf.grf_ile[schedule]));
    ctx_.settings.grf.grf_poj[schedule] = grf.grf_poj[schedule];
}

bool ScheduleOptions::place_in_use(int schedule, int row) const { return row <= grf().grf_ile[schedule]; }

bool ScheduleOptions::adviser_in_use(int schedule, int row) const { return row <= grf().grf_dor[schedule]; }

void ScheduleOptions::step_contract_name(int contract) {
    QString& name = contracts[contract - 1].name;
    name = next_contract_name(name, contract);
}

bool ScheduleOptions::older_vehicle_fields(int row) const {
    const GrfSettings& grf = draft_.edited;
    // Once set_places() has cleared the bound, for whichever schedule, the limit is schedule A's
    // count of places.
    return row <= vehicle_bound_.value_or(grf.grf_ile[1]);
}

// Changes the form's own fields, so the user sees the usual hour in place of a rejected one. The
// limits of 01:00 and 23:00 are applied only in settled(): a typed "00:30" stays in the field
// though "01:00" is saved.
void ScheduleOptions::correct_hours() {
    first_hour = corrected_hour(first_hour, usual_first_hour);
    last_hour = corrected_hour(last_hour, usual_last_hour);
}

void ScheduleOptions::save() {
    correct_hours();
    draft_.save(settled());
}

void ScheduleOptions::save_older() {
    correct_hours();
    // settled() has filled in every form field, including those the older form lacks. The loaded
    // values must therefore be put back after this call, or the constructor's normalised values
    // would count as changes.
    GrfSettings wanted = settled();
    const GrfSettings& loaded = draft_.loaded();
    for (int place = 1; place <= workstations_per_schedule; ++place)
        wanted.grf_prc[place] = std::clamp(wanted.grf_prc[place], 0, 100);
    wanted.grf_old = loaded.grf_old;
    wanted.grf_html = loaded.grf_html;
    wanted.grf_ref_html = loaded.grf_ref_html;
    wanted.grf_kolor = loaded.grf_kolor;
    wanted.grf_dlugosc = loaded.grf_dlugosc;
    for (int schedule = 2; schedule <= schedules; ++schedule) wanted.grf_aut[schedule] = loaded.grf_aut[schedule];
    // A built-in text left as it stood only fills a setting that is still empty: a text that another workstation
    // saved meanwhile stays.
    const GrfSettings now = ctx_.stored_settings(&Settings::grf);
    // All three conditions are needed: the setting was empty on loading, it has been filled in the
    // stored settings since, and the user left the built-in text alone. Going back to the loaded
    // empty value then makes the field count as unchanged.
    if (loaded.grf_inf.isEmpty() && !now.grf_inf.isEmpty() && notice == default_text::schedule_data_notice)
        wanted.grf_inf = loaded.grf_inf;
    if (loaded.grf_umu[1].isEmpty() && !now.grf_umu[1].isEmpty() && contracts[0].body == default_text::loan_contract)
        wanted.grf_umu[1] = loaded.grf_umu[1];
    for (int contract = 1; contract <= contract_count; ++contract) {
        // The first template's body is the only contract text the older form edits, so it keeps
        // the value settled above.
        if (contract > 1) wanted.grf_umu[contract] = loaded.grf_umu[contract];
        wanted.grf_um[contract] = loaded.grf_um[contract];
        wanted.grf_um_naz[contract] = loaded.grf_um_naz[contract];
        wanted.grf_um_1[contract] = loaded.grf_um_1[contract];
        wanted.grf_um_2[contract] = loaded.grf_um_2[contract];
    }
    draft_.save(std::move(wanted));
}

GrfSettings ScheduleOptions::settled() const {
    GrfSettings wanted = draft_.edited;
    wanted.grf_od = saved_first_hour(first_hour);
    wanted.grf_do = saved_last_hour(last_hour);
    wanted.grf_inf = notice;
    wanted.grf_old = old_crm ? "T" : "N";
    wanted.grf_html = publish_page ? "T" : "N";
    wanted.grf_ref_html = refresh;
    // The wall board's length is forced into 4 to 9: 12 is saved as 9, 0 as 4.
    wanted.grf_dlugosc = std::clamp(wanted.grf_dlugosc, 4, 9);
    for (int contract = 1; contract <= contract_count; ++contract) {
        const ContractPage& page = contracts[contract - 1];
        wanted.grf_um[contract] = page.description;
        wanted.grf_umu[contract] = page.body;
        wanted.grf_um_naz[contract] = page.name;
        // A lease always names its parties so.
        wanted.grf_um_1[contract] = page.name == lease ? "WYNAJMUJĄCY" : page.lender;
        wanted.grf_um_2[contract] = page.name == lease ? "NAJEMCA" : page.borrower;
    }
    return wanted;
}

QString ScheduleOptions::export_schedule() const {
    const QString folder = export_folder.trimmed();
    // A blank folder field means the program's data folder.
    const Path place = is_blank(folder) ? ctx_.data_folder : ctx_.path(folder);
    try {
        if (!place.is_folder()) place.make_folder();
    } catch (const Failure&) {
        // told below, as a folder that is not there
    }
    if (!place.is_folder())
        throw Refusal("Są problemy z wygenerowaniem pliku do podanej przez Ciebie lokalizacji...", "Nic z tego");
    const QString name = "SC_" + dat8(export_from) + "_" + dat8(export_to);
    const std::vector<Schedul> rows = ctx_.table<Schedul>()
                                          .where(db::col(&Schedul::data).between(export_from, export_to))
                                          .order_by(Schedul::by::schedul1)
                                          .all();
    formats::Table table = file_table(rows);
    // The export keeps its 36 columns: a test drive's contract code, which the table gained later, stays out of it.
    if (const auto column = formats::find_column(table.columns, "kontr_kat")) {
        // The same position goes from the headings and from each record, which keeps the remaining
        // values under their own headings.
        table.columns.erase(table.columns.begin() + *column);
        for (formats::Record& record : table.rows) record.erase(record.begin() + *column);
    }
    tell_lost_characters(ctx_, formats::write_excel(place / (name + ".xls"), table));
    // The name handed back has no ".xls", unlike the file just written.
    return (place / name).shown();
}

}  // namespace vuk::schedule
