// The records that a workbook stream is made of: a type, a length and that many bytes.
#pragma once

#include <QtGlobal>

namespace vuk::formats::biff {

enum RecordType : quint16 {
    Formula = 0x0006,
    End = 0x000A,
    DateMode = 0x0022,
    Password = 0x002F,
    Font = 0x0031,
    Continue = 0x003C,
    BookWindow = 0x003D,
    Encoding = 0x0042,
    ColumnInfo = 0x007D,
    SheetEntry = 0x0085,
    ShortNumbers = 0x00BD,
    RichLabel = 0x00D6,
    CellFormat = 0x00E0,
    SharedTexts = 0x00FC,
    SharedLabel = 0x00FD,
    Dimensions = 0x0200,
    Number = 0x0203,
    Label = 0x0204,
    Boolean = 0x0205,
    SheetWindow = 0x023E,
    ShortNumber = 0x027E,
    Style = 0x0293,
    NumberFormat = 0x041E,
    Begin = 0x0809,
};

constexpr int record_header_size = 4;
constexpr int excel_5 = 0x0500;
constexpr int excel_97 = 0x0600;
constexpr int most_columns = 256;

}  // namespace vuk::formats::biff
