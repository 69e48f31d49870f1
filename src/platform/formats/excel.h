// Excel workbooks (.xls): written in the Excel 5 format, read in the Excel 5 and Excel 97 formats.
#pragma once

#include "platform/formats/input.h"
#include "platform/formats/table.h"

namespace vuk::formats {

/// The first row names the columns. A sheet holds 16,384 rows, so further rows go on further sheets, each with that
/// heading. Text is Windows-1250 and a cell holds 255 characters of it; empty texts and dates give empty cells.
/// `lost` takes the texts that lost characters, in the order of the rows.
QByteArray excel_bytes(const Table& table, std::vector<LostCharacters>* lost = nullptr);
/// Gives the texts that lost characters.
std::vector<LostCharacters> write_excel(const Path& file, const Table& table);

struct Sheet {
    QString name;
    /// From the first row to the last that holds a value, all equally long. An empty cell is empty text.
    std::vector<Record> rows;
};

/// At least one sheet. Anything but a sound workbook fails with Fault::BadSpreadsheet.
/// A formula gives its last result when that is a number, and an empty cell otherwise.
std::vector<Sheet> read_excel(Input input);

}  // namespace vuk::formats
