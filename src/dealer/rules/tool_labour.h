// The labour operations and times that the maker's workshop information tool gives for a VIN, or that the bus dealer
// pastes from his maker's documentation tool, and their saving as labour lines of the order.
#pragma once

#include "lib/context.h"

namespace vuk::dealer {

struct ToolOperation {
    QString kod;      ///< the code's parts joined by "-"
    QString kod_zap;  ///< the same joined without a separator, as stored
    QString nazwa;
    QString opis_1, opis_2;
    Decimal ilosc;  ///< hours
    Decimal kwota;
    QString info1, info2, info3;
    QString ssl;  ///< damage code, of a pasted record only
};

std::vector<ToolOperation> read_labour_answer(const QString& text);

struct PastedRecord {
    enum class Fault { None, Unreadable, NoTags };
    Fault fault = Fault::None;
    std::vector<ToolOperation> operations;
};
/// A record between "<SAP-03>" and "</SAP-03>", a line for each key and its value.
PastedRecord read_pasted_record(const QString& text);

/// Repairs the damaged words of the texts through the dictionary, turns them to capitals when asked, and sets the
/// amounts at `rate` an hour.
void translate_operations(Context& ctx, std::vector<ToolOperation>& operations, bool capitals);
void price_operations(std::vector<ToolOperation>& operations, Decimal rate);

struct LabourCrew {
    /// Mechanics 1 to 5; 0 for none.
    std::array<int, 5> mechanics{};
    /// The shares of mechanics 2 to 5 (index 1 to 4) in whole percent; the first has the rest.
    std::array<Decimal, 5> shares{};
    Decimal first_share() const;
};

struct LabourSave {
    int vehicle = 0;
    int order = 0;
    Decimal discount;
    QString rate_code;
    QString mechanic_rate_code;
    LabourCrew crew;
    bool provisional = false;
    /// Of every line, unless the lines carry their own.
    QString damage_code;
    bool pasted = false;
};
/// One labour line for each operation, numbered after the order's lines; in one write.
void save_operations(Context& ctx, const LabourSave& save, const std::vector<ToolOperation>& operations);

}  // namespace vuk::dealer
