// A folder of layouts for one test, and its pages as independent programs read them.
#pragma once

#include <QProcess>

#include "kit/base/testing.h"
#include "platform/report/pages.h"

namespace vuk::report {

class Printing : public testing::Test {
protected:
    // Overwrites the one sample.html in the folder, so a later call replaces the layout of an
    // earlier one on disk.
    std::shared_ptr<const Pages> render(const QString& layout, const Data& data = {}) {
        (folder / "sample.html").write(layout.toUtf8());
        return std::make_shared<Pages>(Layouts(folder.path()), Part{"sample", data});
    }

    QString output_of(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(folder.path().native());
        process.start(program, arguments);
        // A program that is missing or takes over two minutes is recorded as a failure, and the
        // test goes on with what was read.
        EXPECT_TRUE(process.waitForFinished(120'000)) << program << ": " << process.errorString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    void save_pdf(const std::vector<Sheet>& sheets) { (folder / "out.pdf").write(to_pdf(sheets, "Próba")); }

    QStringList page_texts(const std::shared_ptr<const Pages>& pages) {
        save_pdf(sheets_of(pages));
        QStringList texts = output_of("pdftotext", {"-layout", "out.pdf", "-"}).split(u'\f');
        // pdftotext ends a page with a form feed, so three pages split into four pieces, the last
        // one empty.
        texts.removeLast();
        for (QString& text : texts) text = text.simplified();
        return texts;
    }

    test::TempFolder folder;
};

}  // namespace vuk::report
