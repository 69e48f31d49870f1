// Checksums and marked values in the text files that the family's programs pass to each other.
#pragma once

#include <QString>

#include "platform/base/path.h"

namespace vuk {

/// Whether the file's "C_SUM=" line gives the right count of data lines and the right sum of their bytes.
/// Data lines begin with a number other than 0, or, with `all_lines`, with anything but six blanks.
bool check_c_sum(const Path& file, bool all_lines = false);

/// CRC-16/XMODEM of the text in Windows-1250, in upper-case hexadecimal without leading zeros; "00" for 0.
QString sum_16(const QString& text);

/// The 17 characters (a VIN), or else the 10, that stand between the line's first "#" and another; otherwise "".
QString ko_jaq(const QString& line);

}  // namespace vuk
