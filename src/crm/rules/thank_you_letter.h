// The thank-you letter of a taken thank-you task: its templates (one per kind of letter and sex of the addressee,
// kept in LIST.MEM), the filling of their placeholders with the client's, the vehicle's and the salesman's data, and
// its print.
#pragma once

#include "crm/rules/thank_you.h"
#include "lib/settings/print_groups.h"

namespace vuk::crm {

enum class Addressee { Man, Woman };

struct LetterTask {
    /// Thanks for an order (sub-category 14), else for a purchase.
    bool order = true;
    /// What the task says of whom and what: its client, contact, vehicle and employee.
    ThankYou task;
};

LetterTask letter_task(const Context& ctx, const Crm& record);
/// "Podziękowanie za zamówienie" or "Podziękowanie za dokonanie zakupu".
QString letter_caption(const LetterTask& letter);

/// A woman when the contact's name ends in "a", as a woman's first name written last does.
Addressee addressee_of(const QString& person);

/// The template stored for that letter and addressee; the built-in one while none is stored.
QString letter_template(const ListSettings& list, bool order, Addressee to);
void set_letter_template(ListSettings& list, bool order, Addressee to, const QString& text);
QString built_in_template(bool order, Addressee to);
QString built_in_town();

/// The template with every placeholder ("<<KL_NAZWISKO>>" and the others) replaced by its value.
QString filled_letter(const Context& ctx, const QString& templ, const LetterTask& letter);

/// Prints the letter, with the logos when the documents use them. False when the user gave up the print.
bool print_letter(Context& ctx, const QString& text);

}  // namespace vuk::crm
