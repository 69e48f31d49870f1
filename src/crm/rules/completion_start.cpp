/*
 * Prepares the values with which the completion of a task opens, and reduces the typed answers to
 * codes afterwards. `completion_start` begins with what the task already stores, then proposes a
 * comment and reason if none was written, and finally adds consents, employee and open orders from
 * other registers. A lookup that finds nothing leaves its field at the default and does not stop
 * the rest.
 */
#include "crm/rules/completion_start.h"

#include "crm/rules/records.h"
#include "lib/codes.h"
#include "lib/crm_texts.h"
#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "lib/visits.h"
#include "platform/base/text.h"

namespace vuk::crm {

namespace {

constexpr int proposed_length = 30;

// A code that has no text is shown as the code itself, so an unknown one stays visible.
QString shown_or_code(const QString& shown, const QString& code) { return shown.isEmpty() ? code.trimmed() : shown; }

int in_range(const QString& digit, int lowest, int highest) {
    // Blank or non-numeric text converts to 0 and is then raised to the lower bound: an empty
    // channel becomes 1, and "7" becomes 5.
    return std::clamp(digit.trimmed().toInt(), lowest, highest);
}

/// The sale's follow-up carries "#n#" and a line "Komentarz: " with the reason of a low rating.
std::optional<QString> rated_comment(const QString& text) {
    const qsizetype hash = text.indexOf('#');
    // Only the first "#" is examined, and the closing one must stand two characters after it. For
    // "#2# Komentarz: AB drogo" the result is "AB drogo". No value means that the text is not a
    // rated follow-up; an empty string means that it is one without a readable comment.
    if (hash < 0 || text.mid(hash + 2, 1) != "#" || !text.contains("Komentarz:")) return std::nullopt;
    const qsizetype start = text.indexOf("Komentarz: ");
    if (start < 0) return QString();
    return text.mid(start + QString("Komentarz: ").size(), proposed_length);
}

}  // namespace

CompletionStart completion_start(const Context& ctx, const Crm& task) {
    CompletionStart start;
    start.comment = task.tresc_kon;
    start.satisfaction = in_range(task.poziom, 0, 5);
    start.channel = in_range(task.jak_in, 1, 5);
    const std::array<QString, 4> codes{task.klasa_1, task.klasa_2, task.klasa_3, task.klasa_4};
    for (size_t i = 0; i < codes.size(); ++i) start.classes[i] = shown_or_code(cnv_kls(ctx, codes[i]), codes[i]);
    // Both start equal; `stored_reason` keeps the task's own reason even when a proposal replaces
    // `reason` below.
    start.reason = start.stored_reason = shown_or_code(cnv_nzw(ctx, task.sub_poz), task.sub_poz);

    // Proposals are made only while the closing comment is blank, so one already written is never
    // replaced.
    if (task.tresc_kon.trimmed().isEmpty()) {
        if (const auto rated = rated_comment(task.tresc)) {
            start.comment = *rated;
            // The first two characters of the proposed comment are taken as the reason code: "AB
            // drogo" looks up "AB".
            if (!rated->isEmpty()) start.reason = shown_or_code(cnv_nzw(ctx, rated->left(2)), rated->left(2));
        }
        // This runs after the rated comment and so takes precedence over it. A non-numeric
        // `wizyta` converts to 0 and counts as no visit.
        if (task.wizyta.trimmed().toLongLong() != 0 && task.kategoria == CrmCategory::TestDrive &&
            task.sub_kat == TestDriveTask::Confirmation) {
            start.comment = visit_confirmed_comment(ctx);
        }
    }

    // Consents are read from the client's register entry as it is now, not from the copy in the
    // task. Other kinds of party keep the defaults.
    if (task.typ_kontr == PartyKind::Client) {
        if (const auto client = find_client(ctx, task.kontrahent)) {
            start.zgoda = client->zgoda;
            start.zgoda_2 = client->zgoda_2;
            start.not_flup = client->not_flup;
        }
    }

    start.employee = task.prac_rej;
    // The number is set beforehand, so it remains even if the employee is not found and the name
    // stays empty.
    if (const auto employee = find_central_employee(ctx, task.prac_rej))
        start.employee_name = first_name_first(*employee);

    if (!task.vin.trimmed().isEmpty()) {
        // Orders are sought by the vehicle card's position, so a VIN without a card leaves
        // `open_order` at its default.
        if (const auto card = find_vehicle_by_vin(ctx, task.vin.trimmed())) {
            start.open_order = open_orders_of(ctx, card->pozycja).exists();
        }
    }
    return start;
}

std::array<QString, 4> two_letter_classes(const std::array<QString, 4>& shown) {
    std::array<QString, 4> codes;
    // "ab opis" becomes "AB"; an empty field gives an empty code.
    for (size_t i = 0; i < shown.size(); ++i) codes[i] = shown[i].trimmed().left(2).toUpper();
    return codes;
}

QStringList class_texts(const Context& ctx) {
    QStringList texts;
    // Blank entries are skipped, so a position in the returned list need not match the position in
    // the settings.
    for (const QString& text : ctx.settings.klasc.kls_) {
        if (!is_blank(text)) texts << text;
    }
    return texts;
}

QStringList reason_texts(const Context& ctx) {
    QStringList texts;
    for (const QString& text : ctx.settings.pozc.nzw_) {
        if (!is_blank(text)) texts << text;
    }
    return texts;
}

// `answers` is a copy: the follow-up, classes and reason are overwritten and the other answers
// pass through unchanged. Classes keep up to three characters and the reason two, both in
// capitals.
Completion typed_completion(Completion answers, const QString& follow_up, const std::array<QString, 4>& classes,
                            const QString& reason) {
    answers.no_follow_up = follow_up == YesNo::Yes;
    for (size_t i = 0; i < classes.size(); ++i) answers.classes[i] = classes[i].left(3).toUpper();
    answers.reason = reason.left(2).toUpper();
    return answers;
}

}  // namespace vuk::crm
