// The owners of a campaign's vehicles as a list of addressees, the letters and envelopes filled in for them, the
// notification dates and CRM notes of what was printed, and the list as a file for mailing elsewhere.
#pragma once

#include "dealer/rules/campaigns.h"
#include "platform/formats/table.h"

namespace vuk::dealer {

/// One letter: a vehicle and its owner or user, as the export file holds it.
struct Addressee {
    QString vin;
    int pojazd = 0;  ///< our card; 0 for a vehicle of the vehicle-sales program
    QString marka, model, wersja, nr_rej;
    QString nazwa;
    QString nazwa_1, nazwa_2, nazwa_3, nazwa_4;
    QString nip;
    int klient = 0;  ///< in the client register; 0 when he is not there
    int licz_porz = 0;
    db::RecNo rekord = 0;  ///< the campaign's entry of the VIN
};

enum class AddressSource { Workshop, Showroom, Both };
std::vector<Addressee> addressees(const Context& ctx, const std::vector<CampaignVehicle>& vehicles,
                                  AddressSource source, bool skip_settled);

/// Who signs the letters: the user's employee record in the family's file, else the user himself.
struct Signer {
    QString imie, nazwisko, telefon, komorka, email;
    bool from_file = false;  ///< read from the employee file (found there or not), not taken from the user
};
Signer signing_employee(const Context& ctx);

/// Every placeholder in "<<...>>" filled with its value for the addressee.
QString fill_letter(const Context& ctx, const QString& text, const AksList& campaign, const Addressee& addressee,
                    const Signer& signer);

/// After a letter or envelope was printed: the entry's first empty notification date gets today.
void stamp_notification(Context& ctx, db::RecNo entry);
/// The done CRM note of a printed letter; `registered` is when the form was opened.
void note_letter(Context& ctx, const Addressee& addressee, const QString& letter, DateTime registered);

/// The file's columns are the list's fields, in their order.
formats::Table addressee_table(const std::vector<Addressee>& list);
enum class ExportFormat { Text, Excel, DBase };
/// Writes the list into the folder, which is made when it is missing; gives the file's path.
Path export_addressees(const Context& ctx, const std::vector<Addressee>& list, const QString& folder,
                       const QString& name, ExportFormat format);

}  // namespace vuk::dealer
