// Excel workbooks, Excel 5 or 97, in their compound file.

#include "platform/formats/excel.h"
#include "fuzz/kit/fuzzing.h"
#include "platform/formats/binary.h"
#include "platform/formats/compound_file.h"
#include "platform/formats/excel_records.h"
#include "platform/formats/samples.h"

namespace vuk::fuzz {

using namespace formats;
using namespace formats::biff;

// The input has no choosing byte: all of it is the workbook.
void read(const QByteArray& bytes) { read_excel(bytes); }

std::vector<QByteArray> seeds() {
    Table longer = sample_table();
    // Filled up to 40 rows with copies of the first, so sample_table() must give at least one row.
    longer.rows.resize(40, longer.rows[0]);
    return {excel_bytes(sample_table()), excel_bytes(longer), wrap_stream("Workbook", excel_97_stream())};
}

}  // namespace vuk::fuzz
