// The papers of a visit: the acceptance protocol of the booked vehicle, the release and return protocol of a lent
// replacement car, and its loan agreement, which is stored as a contract. Also the maker's campaigns that are still
// to be done on the booked vehicle.
#pragma once

#include <map>
#include <optional>

#include "lib/context.h"
#include "platform/report/data.h"
#include "schedule/rules/visit_card.h"
#include "schema/vuk/umowy.h"

namespace vuk::schedule {

/// What the card holds when a paper is printed.
struct VisitPapers {
    Schedul row;
    /// The booked vehicle, when it is in the register.
    std::optional<Main> vehicle;
    /// The work place's replacement car.
    LentVehicle lent;
    /// The borrower, as the card's fields have him now.
    ContactDetails contact;
    /// The client's four name lines and his tax number.
    std::array<QString, 4> client_lines;
    QString client_nip;
    /// The end of this row, and of the whole visit.
    DateTime row_end;
    DateTime visit_end;
};

/// pro_os, pro_os1, pro_ci or pro_do, by the vehicle's kind.
QString visit_acceptance_layout(const Context& ctx, const std::optional<Main>& vehicle);
/// Asks for the printer; stores nothing.
void print_visit_acceptance(const Context& ctx, const VisitPapers& papers, const QString& client_text);

/// The values of the two protocols of a loan, named p01 to p79 and r01 to r20, trimmed and whole.
std::map<QString, QString> loan_values(const Context& ctx, const VisitPapers& papers, bool agreement);

/// Asks for the printer; stores nothing.
void print_release_protocol(const Context& ctx, const VisitPapers& papers);

/// The agreement's template of variant 1 to 5: the stored one, or the built-in contract.
QString loan_template(const Context& ctx, int variant);
/// Stores the contract of the loan, filled from the variant's template; then it is printed.
Umowy store_loan_agreement(Context& ctx, const VisitPapers& papers, int variant);
void print_loan_agreement(const Context& ctx, const VisitPapers& papers, const Umowy& contract, int variant);

/// The campaigns that are still to be done on a vehicle, as the card's panel lists them.
struct CampaignCheck {
    int count = 0;
    QString text = "nie znaleziono niezrealizowanych akcji w kartotece VUK...";
};
CampaignCheck campaign_check(const Context& ctx, const QString& vin);
/// The remarks followed by the list, within the field's 250 characters; as they were when the list is in them.
QString remarks_with_campaigns(const QString& remarks, const QString& list);
/// Adds the list to the row's stored remarks, and gives them.
QString add_campaigns_to_remarks(Context& ctx, db::RecNo booking, const QString& list);

}  // namespace vuk::schedule
