// The vehicle-sales program's own client file, and the link from its rows to the client register.
#pragma once

#include "registers/rules/party_register.h"
#include "schema/jaq/odbiorcy.h"

namespace vuk::registers {

using ShowroomClient = jaq::Odbiorcy;

/// A Refusal when the vehicle-sales data is not there.
Register<ShowroomClient> showroom_clients(const Context& ctx);
/// What the search tries in turn while the user types.
std::vector<SearchStep> showroom_client_keys();
std::optional<ShowroomClient> showroom_tax_number_holder(const Context& ctx, const QString& tax_number);

/// The digits typed so far, in the shape 99-999.
QString shaped_postcode(const QString& typed);

/// Fills the short name, the name, the address and the tax number from a row that has four name lines.
template <class Source>
void take_names(ShowroomClient& client, const Source& source) {
    client.nazwa = source.nazwa;
    client.nip = source.nip;
    client.nazwisko = source.nazwa_1;
    client.imie = source.nazwa_2;
    client.kod_poczt = postcode_of(source.nazwa_3);
    client.miasto = town_of(source.nazwa_3);
    client.adres = source.nazwa_4;
}

/// Stores the client under the next code, with the logged-in user as all four of his salesmen.
ShowroomClient add_showroom_client(Context& ctx, ShowroomClient typed);

/// Whether the vehicle-sales program's own settings (`std_pth_cent`, `std_typ_cent` of the STD.MEM in its folder)
/// name a folder that holds a central client register of a type it knows: "WIN_HOX" or "HOX" (the warehouse's
/// container) or "WIN_XOL" (the family's).
bool is_showroom_central_register_usable(const Context& ctx);
/// The container that holds that register; a Refusal unless it is usable.
Path require_central_register(const Context& ctx);

/// While it lives, the client register is the vehicle-sales program's central one, so that a client found or entered
/// in it carries a code of that register; our own place comes back at its end.
class ShowroomCentralRegister {
public:
    explicit ShowroomCentralRegister(Context& ctx);
    ~ShowroomCentralRegister();
    ShowroomCentralRegister(const ShowroomCentralRegister&) = delete;
    ShowroomCentralRegister& operator=(const ShowroomCentralRegister&) = delete;

private:
    Context& ctx_;
    KartCenSettings ours_;
};
/// A client who has a code in the client register already keeps it.
void link_showroom_client(Context& ctx, const ShowroomClient& client, int central_code);

}  // namespace vuk::registers
