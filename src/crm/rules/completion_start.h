// What the completion of a CRM task proposes when it opens: the comment, the answers stored so far, the client's
// consents, the employee to hand over to, and whether the task's vehicle has an order still open.
#pragma once

#include <array>

#include "crm/rules/records.h"
#include "lib/context.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

struct CompletionStart {
    QString comment;
    /// The option numbers; 0 for none.
    int satisfaction = 0;
    int channel = 1;
    /// As the lists show them: the class or reason text, or the stored code when the list does not know it.
    std::array<QString, 4> classes;
    QString reason;
    /// The reason as the task holds it, before a preliminary rating proposes another.
    QString stored_reason;
    /// "T", "N" or "" as the client's record holds them; "N" when the task is not about a known client.
    QString zgoda = "N";
    QString zgoda_2 = "N";
    QString not_flup = "N";
    int employee = 0;
    QString employee_name;
    bool open_order = false;
};

/// A preliminary rating or a visit's confirmation becomes the comment only while the task has no completion text.
CompletionStart completion_start(const Context& ctx, const Crm& task);

/// The answers as the completion forms save them: each class cut to its three-letter code, the reason to its
/// two-letter code, and the follow-up box ("T") as the flag.
Completion typed_completion(Completion answers, const QString& follow_up, const std::array<QString, 4>& classes,
                            const QString& reason);

/// The task list's completion takes each class as two capitals: the first two letters of what its box shows.
std::array<QString, 4> two_letter_classes(const std::array<QString, 4>& shown);

/// The non-empty class texts and dissatisfaction reasons of the settings, in their order.
QStringList class_texts(const Context& ctx);
QStringList reason_texts(const Context& ctx);

}  // namespace vuk::crm
