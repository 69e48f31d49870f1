// The letters and numbers that the tables store, named once: `order.typ_zlec == OrderType::Paid`.
#pragma once

#include <QString>

namespace vuk {

/// Yes/no fields and settings. A consent may also be "", which means that the client was not asked.
namespace YesNo {
inline const QString Yes = "T";
inline const QString No = "N";
inline const QString NotAsked = "";
}  // namespace YesNo

inline bool is_yes(const QString& field) { return field == YesNo::Yes; }
inline const QString& yes_no(bool yes) { return yes ? YesNo::Yes : YesNo::No; }

/// `zlecenia.typ_zlec`
namespace OrderType {
inline const QString Paid = "P";
inline const QString Quick = "S";
inline const QString WarrantyG = "G";
inline const QString WarrantyC = "C";
inline const QString Internal = "B";
inline const QString Estimate = "K";
}  // namespace OrderType

inline bool is_warranty(const QString& type) { return type == OrderType::WarrantyG || type == OrderType::WarrantyC; }
/// The two types that the client pays for.
inline bool is_paid_or_quick(const QString& type) { return type == OrderType::Paid || type == OrderType::Quick; }

/// `zlecenia.rodzaj` and `sub_zlec`
namespace OrderCategory {
inline const QString Inspection = "P";
inline const QString Repair = "N";
inline const QString Complaint = "R";
inline const QString Other = "I";
}  // namespace OrderCategory

/// `zlecenia.status`
namespace OrderStatus {
inline const QString Open = "N";
inline const QString Closed = "Z";
inline const QString Deleted = "S";
}  // namespace OrderStatus

/// `zlecenia.stat_obs`
namespace HandlingState {
inline const QString NotStarted = "";
inline const QString InService = "O";
inline const QString Finished = "Z";
}  // namespace HandlingState

/// `typ_oper` of an order or document line
namespace LineKind {
inline const QString Labour = "U";
inline const QString OutsideService = "O";
inline const QString Material = "M";
inline const QString Correction = "P";  ///< a payment or a discount
}  // namespace LineKind

/// `jedn_miary` of a line that is not a part from the store
namespace LineUnit {
inline const QString Hours = "rbg";
inline const QString FixedAmount = "###";
inline const QString Correction = "KOR";
inline const QString Material = "mag";
}  // namespace LineUnit

/// `faktury.rodzaj`
namespace DocumentKind {
inline const QString Invoice = "V";
inline const QString Receipt = "R";
inline const QString InternalPaid = "W";
inline const QString Warranty = "G";
inline const QString InternalFree = "D";
}  // namespace DocumentKind

/// `faktury.status`
namespace DocumentStatus {
inline const QString Regular = "";
inline const QString Correction = "K";
inline const QString Cancellation = "S";
inline const QString CollectiveWarranty = "G";
inline const QString CollectivePaid = "P";
}  // namespace DocumentStatus

inline bool is_collective(const QString& status) {
    return status == DocumentStatus::CollectiveWarranty || status == DocumentStatus::CollectivePaid;
}

/// A correction or a cancellation (storno) of another document.
inline bool is_correction(const QString& status) {
    return status == DocumentStatus::Correction || status == DocumentStatus::Cancellation;
}

/// `platnosc`
namespace PaymentForm {
inline const QString Cash = "G";
inline const QString Transfer = "P";
inline const QString Card = "T";
inline const QString OnDelivery = "R";
inline const QString Offset = "K";
}  // namespace PaymentForm

/// A line's `vat` is the rate in percent, or one of these.
namespace VatCode {
inline constexpr int Exempt = -1;      ///< "zw"
inline constexpr int NotSubject = -2;  ///< "np"
}  // namespace VatCode

/// `kod_ceny`. The kinds "1" to "9" are the retail price less the discount of the client's group.
namespace PriceKind {
inline const QString Retail = "D";
inline const QString Wholesale = "H";
inline const QString Gross = "B";
inline const QString Cost = "Z";
}  // namespace PriceKind

/// The kind of a vehicle card
namespace VehicleKind {
inline const QString Passenger = "O";
inline const QString Truck = "C";
inline const QString Van = "D";
inline const QString Motorcycle = "M";
inline const QString Other = "I";
}  // namespace VehicleKind

namespace ClientCode {
inline constexpr int None = 0;
inline constexpr int OneOff = 999999;
inline constexpr int OneOffShort = 9999;  ///< from the time when codes had four digits
}  // namespace ClientCode

inline bool is_one_off_client(int code) { return code == ClientCode::OneOff || code == ClientCode::OneOffShort; }

/// `crm.status`
namespace CrmStatus {
inline const QString Waiting = "NEW";  ///< not yet taken
inline const QString InProgress = "AKT";
inline const QString Done = "OLD";
inline const QString Deleted = "DEL";
}  // namespace CrmStatus

/// `crm.kategoria`
namespace CrmCategory {
inline constexpr int FollowUp = 1;
inline constexpr int Contact = 2;
inline constexpr int Offer = 3;
inline constexpr int Contract = 4;
inline constexpr int Complaint = 5;
inline constexpr int TestDrive = 6;
inline constexpr int ServiceVisit = 7;
inline constexpr int Sale = 8;
inline constexpr int Handover = 9;
inline constexpr int LostSale = 10;
inline constexpr int Other = 11;
inline constexpr int Advance = 12;
inline constexpr int Count = 12;
}  // namespace CrmCategory

/// `crm.przeznacz`: who is to see a task
namespace CrmDestination {
inline const QString Everyone = "ALL";
inline const QString Warehouse = "HOX";
inline const QString Workshop = "VUK";
inline const QString VehicleSales = "JAQ";
inline const QString Accounting = "ZOF";
inline const QString OneEmployee = "ONE";
}  // namespace CrmDestination

/// `crm.system`: where a record came from
namespace CrmSource {
inline const QString ByHand = "CRM";
inline const QString Workshop = "VUK";
inline const QString VehicleSales = "JAQ";
}  // namespace CrmSource

/// `free_day.typ_graf`: whose calendar a month belongs to
namespace CalendarOwner {
inline const QString Firm = "F";
inline const QString Employee = "P";
inline const QString Department = "D";
inline const QString Workstation = "M";
}  // namespace CalendarOwner

/// `free_day.d_01` to `d_31`
namespace DayKind {
inline const QString Holiday = "S";
inline const QString Free = "W";
inline const QString Working = "R";
}  // namespace DayKind

/// Numbers that stand for an order in the time-clock records when the time belongs to none.
namespace WorkTimeCode {
inline constexpr int Attendance = 999000;  ///< the start or the end of the working day
inline constexpr int Last = 999999;
}  // namespace WorkTimeCode

inline bool is_work_time_code(int number) { return number >= WorkTimeCode::Attendance && number <= WorkTimeCode::Last; }

}  // namespace vuk
