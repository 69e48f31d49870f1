// The forms of the registers of clients, suppliers, employees and contact persons.
#pragma once

#include <memory>
#include <optional>

#include "platform/db/definition.h"
#include "schema/vuk/kontakty.h"

namespace vuk {
class Context;
class MainPage;
}  // namespace vuk

namespace vuk::screens {

std::unique_ptr<MainPage> clients_page(Context& ctx);

/// Whom a picker chose. For a person the lines are surname, first name, postcode with town, and address.
struct ChosenParty {
    int kod = 0;
    QString nazwa_1, nazwa_2, nazwa_3, nazwa_4;
    QString nip;
    /// A client's price kind.
    QString kod_ceny;
    /// Of a client of the vehicle-sales program: his code in the central register.
    int kart_cent = 0;
    db::RecNo recno = 0;
    /// "AKT" for an active employee, "OLD" for a former one.
    QString typ_prac;
    /// Of a client or supplier: REGON or PESEL, the payer, the days to pay, the payment form and the labour discount.
    QString regon;
    int platnik = 0;
    int termin = 0;
    QString forma;
    Decimal rabat_2;
};

// These three give code 0 when the user chooses while the list stands on nobody. A choice also fills the name buffer.

/// The picker of clients ("O"), suppliers ("D") or our own employees ("P"), standing on `preset` when it is listed.
std::optional<ChosenParty> get_kli(Context& ctx, const QString& kind = "O", int preset = 0);
/// The picker over the central employee file. Every caller passes 1, which it does not use.
std::optional<ChosenParty> get_prac(Context& ctx, int unused = 1);
/// The search in the vehicle-sales program's client file.
std::optional<ChosenParty> get_odb(Context& ctx);

struct ChosenContact {
    Kontakty person;
    /// The mobile number when there is one, else the telephone.
    QString phone;
};

/// The contact persons of a client ("O") or supplier ("D").
std::optional<ChosenContact> get_ktnt(Context& ctx, const QString& kind, int code, const QString& owner_name);

/// The categories of firms ("F"), persons ("C") or vehicles ("P"); gives the code.
std::optional<int> get_ktrg(Context& ctx, const QString& kind);
/// The accounting categories that allow an order type; gives the code.
std::optional<int> chn_kat(Context& ctx, const QString& order_type);
/// A client's receivables.
void pok_roz(Context& ctx, int client);

}  // namespace vuk::screens
