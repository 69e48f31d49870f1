// What a registered sale leaves in the CRM: a task to call the client, and a note in his history.
#pragma once

#include <QStringList>
#include <optional>

#include "lib/context.h"
#include "schema/vuk/crm.h"
#include "schema/vuk/faktury.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::crm {

struct RegisteredSale {
    /// The order as just closed, with its follow-up day, and the document as written.
    Zlecenia order;
    Faktury document;
    /// `z_tm`, which stamps the records.
    DateTime moment;

    /// The buyer, his name and his consents: whom the follow-up is about.
    int buyer = 0;
    QString buyer_name;
    QString zgoda;
    QString zgoda_2;
    /// `z_ktr`: whom the note is about.
    int noted_client = 0;

    /// The employee who opened the order; 0 when he has no number.
    int opener = 0;
    QString opener_name;

    /// The text of each line that is not a part from the store.
    QStringList work_done;
    bool may_be_telephoned = true;
    int satisfaction = 0;
    QString satisfaction_comment;
    QString vehicle_class;
    QString vin;
};

/// Nothing when the order has had its follow-up task already.
std::optional<Crm> add_follow_up_task(const Context& ctx, db::Tx& tx, const RegisteredSale& sale);
/// Also for a correction or a storno.
Crm add_sale_note(const Context& ctx, db::Tx& tx, const RegisteredSale& sale);

}  // namespace vuk::crm
