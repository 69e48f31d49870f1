/*
 * Prints to a PDF, has pdftoppm turn its pages into grey images, and gathers what zbarimg reads
 * from each image. All three steps meet in `folder`, the working directory of both programs.
 */
#include "kit/site/barcode_reader.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include "kit/base/testing.h"
#include "platform/report/pages.h"

namespace vuk::test {

namespace {

QString output_of(const Path& folder, const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(folder.native());
    process.start(program, arguments);
    // Also fails when the program cannot be started; the caller still goes on with whatever output
    // there is.
    EXPECT_TRUE(process.waitForFinished(60'000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QStringList barcodes_on(const Print& print, const Path& folder) {
    const auto pages = std::make_shared<report::Pages>(report::Layouts(), report::Part{print.layout, print.data});
    (folder / "scanned.pdf").write(report::to_pdf(report::sheets_of(pages), print.layout));
    QStringList codes;
    output_of(folder, "pdftoppm", {"-r", "150", "-gray", "scanned.pdf", "page"});
    // pdftoppm pads page numbers to equal length, so name order is page order.
    for (const QString& page : QDir(folder.native()).entryList({"page*.pgm"}, QDir::Files, QDir::Name)) {
        codes << output_of(folder, "zbarimg", {"--quiet", "--raw", page}).split(u'\n', Qt::SkipEmptyParts);
        // A page left here would match again at the next call with this folder.
        QFile::remove(folder.native() + "/" + page);
    }
    return codes;
}

}  // namespace vuk::test
