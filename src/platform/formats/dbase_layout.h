// The numbers of the dBase file layout that its reader and its writer share.
#pragma once

#include "platform/base/code_page.h"

namespace vuk::formats::dbase {

/// The header's fixed part and each field's descriptor are this long.
constexpr int entry_size = 32;
constexpr char end_of_fields = 0x0D;
constexpr int memo_header_size = 512;
constexpr int dbt_block_size = 512;

/// The first byte of a table.
enum Version : quint8 {
    FoxBase = 0x02,
    Plain = 0x03,
    Extended = 0x30,
    ExtendedWithCounters = 0x31,
    ThreeWithMemos = 0x83,
    FourWithMemos = 0x8B,
    Version2xWithMemos = 0xF5,
    FoxBaseWithMemos = 0xFB,
};

/// The first mark of a code page is the one that we write.
constexpr std::pair<quint8, CodePage> code_page_marks[] = {
    {0xC8, CodePage::Windows1250}, {0x64, CodePage::Cp852}, {0x69, CodePage::Mazovia}, {0x1F, CodePage::Cp852},
    {0x22, CodePage::Cp852},       {0x23, CodePage::Cp852}, {0x40, CodePage::Cp852},   {0x87, CodePage::Cp852},
};

}  // namespace vuk::formats::dbase
