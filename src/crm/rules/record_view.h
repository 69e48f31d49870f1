// What the view of one CRM record shows and corrects: its client, its history, its CSI choice, and the corrections of
// its comment, completion text and contact, which reach the linked work order too.
#pragma once

#include "lib/context.h"
#include "schema/vuk/crm.h"

namespace vuk::crm {

/// The client's lines from the running program's client file; "???" when he is not there.
QString view_client_lines(const Context& ctx, int client);
/// Who registered, corrected, took, completed and deleted it, and when: a line each.
QString view_history(const Context& ctx, const Crm& record);
/// "2" or "2-14".
QString category_number(const Crm& record);

/// `not_flup` of a sale's follow-up, as the CSI survey reads it.
namespace CsiChoice {
inline const QString Consent = "N";
inline const QString Refused = "T";
inline const QString Skip = "X";
inline const QString NoData = "";
}  // namespace CsiChoice
/// The stored value as one of the four choices.
QString csi_choice(const Crm& record);
/// Stores the choice at once. It needs the right "D".
Crm set_csi_choice(Context& ctx, const Crm& record, const QString& choice);

/// What a correction in the view writes beside the comment.
struct ViewCorrection {
    /// The contact person, telephone and e-mail, which a work order named by the record takes as well.
    bool contact = false;
    /// The completion text; only for a user with the rights "O" and "A".
    bool completion = false;
    /// `time_upd` and `stamp_upd`.
    bool stamp = false;
};
/// Writes only what the user changed since `loaded`, so that what another workstation wrote meanwhile stays.
Crm save_view_correction(Context& ctx, const Crm& loaded, const Crm& edited, ViewCorrection kind);
/// A contact person picked for the record: his name and telephone are stored at once.
Crm set_view_contact(Context& ctx, const Crm& record, const QString& person, const QString& phone);

}  // namespace vuk::crm
