/*
 * Runs the print service on a small three-page layout and checks what comes out on a printer
 * queue, in the print dialog and in the preview. Dialogs block their caller, so a test first
 * queues a handler with a zero timer and then prints; the dialog's own event loop runs the
 * handler, which accepts or rejects the window. Results are judged by the returned bool, by the
 * error raised, or by reading the PDF back with external programs.
 */
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QtTest/QTest>

#include "cups_server.h"
#include "kit/base/tiny_disk.h"
#include "platform/db/database.h"
#include "platform/report/blocks.h"
#include "platform/report/printing.h"
#include "platform/ui/action.h"

namespace vuk::report {
namespace {

class Service : public Printing {
protected:
    // The folder comes from the base class, so it exists before this constructor writes the layout
    // into it. Two page breaks give three pages, which the expected "z 3" in the footers relies
    // on.
    Service() { (folder / "sample.html").write("<h1>Pierwsza</h1><page-break>Druga<page-break>Trzecia"); }

    bool print(Destination destination, int copies = 1) {
        return make_print_service(folder.path())
            ->print(
                {.parts = {{"sample", {}}}, .destination = destination, .printer = "no such queue", .copies = copies});
    }

    /// Acts on the next dialog that opens.
    static void on_dialog(const std::function<void(QDialog&)>& act) {
        // The timer fires when an event loop next runs, so this must be called before the call
        // that opens the dialog. The action is copied in, as this function has returned by then;
        // locals that the action holds by reference must outlive the dialog.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            act(*dialog);
        });
    }

    /// Has the next print dialog print into a file.
    static void print_into(const Path& file, int from_page = 0, int to_page = 0) {
        // Copies the path and page numbers, which are gone from the stack when the timer fires. A
        // range of 0 to 0 is Qt's way to say the whole document.
        on_dialog([=](QDialog& dialog) {
            QPrinter& printer = *dynamic_cast<QPrintDialog&>(dialog).printer();
            printer.setOutputFileName(file.native());
            printer.setFromTo(from_page, to_page);
            // The qualified name calls QDialog's own version and passes by an override in the
            // print dialog, so the window closes as accepted with the settings made above.
            dialog.QDialog::done(QDialog::Accepted);
        });
    }

    static void click(QDialog& dialog, const char* button) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }

    // Simplifying turns line ends and page breaks into single blanks, so the text of several pages
    // compares as one line.
    QString printed() { return output_of("pdftotext", {"out.pdf", "-"}).simplified(); }
};

TEST_F(Service, SaysWhetherItPrinted) {
    EXPECT_EQ(test::fault_of([&] { print(Destination::Printer); }), Fault::WriteFailed);
    // The same missing queue raises no error here: with zero copies there is nothing to send, and
    // the answer is simply false.
    EXPECT_FALSE(print(Destination::Printer, 0));

    on_dialog([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(print(Destination::Ask));

    const Path nowhere = folder / "no such folder/out.pdf";
    print_into(nowhere);
    EXPECT_EQ(test::failure_of([&] { print(Destination::Ask); }).message(),
              "Nie mogę zapisać pliku " + nowhere.shown() + ": nie ma folderu " + nowhere.parent().shown() + ".");

    // Pages 2 to 3 in two copies come out collated, as 2, 3, 2, 3, and the footers still count the
    // three pages of the whole document.
    print_into(folder / "out.pdf", 2, 3);
    EXPECT_TRUE(print(Destination::Ask, 2));
    EXPECT_EQ(printed(), "Druga Strona 2 z 3 Trzecia Strona 3 z 3 Druga Strona 2 z 3 Trzecia Strona 3 z 3");
}

TEST_F(Service, APrintIsDoneOnlyWhenTheQueueTookIt) {
    if (const QString why = test::CupsTestServer::missing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    const test::CupsTestServer cups;
    for (const QString queue : {"hala", "biuro", "kasa", "magazyn"}) cups.add_queue(queue);
    cups.run("/usr/sbin/cupsreject", {"-r", "Drukarka w naprawie", "biuro"});
    cups.run("/usr/sbin/cupsreject", {"kasa"});
    // It takes jobs, but not from this user: only the job itself is refused.
    cups.run("/usr/sbin/lpadmin", {"-p", "magazyn", "-u", "allow:nikt-taki"});
    const auto print_on = [&](const QString& queue) {
        return make_print_service(folder.path())
            ->print({.parts = {{"sample", {}}}, .destination = Destination::Printer, .printer = queue});
    };

    EXPECT_TRUE(print_on("hala"));
    EXPECT_EQ(cups.jobs_of("hala"), 1);
    for (const QString queue : {"biuro", "magazyn"}) {
        EXPECT_THAT(test::refusal_of([&] { print_on(queue); }),
                    test::HasText("Drukarka \"" + queue + "\" nie przyjęła wydruku"));
        EXPECT_EQ(cups.jobs_of(queue), 0);
    }
    // The reason that the queue's keeper gave is told.
    EXPECT_THAT(test::refusal_of([&] { print_on("biuro"); }), test::HasText("(Drukarka w naprawie)"));
    EXPECT_THAT(test::refusal_of([&] { print_on("kasa"); }), test::HasText("(kolejka nie przyjmuje zadań)"));
    // The last refusal does not stay with the next job.
    EXPECT_TRUE(print_on("hala"));
    EXPECT_EQ(cups.jobs_of("hala"), 2);
}

TEST_F(Service, ThePrintDialogNamesThePrintByItsHeading) {
    Data headed;
    set_title(headed, {.title = "ZLECENIE WARSZTATOWE"});
    // With a heading the title comes from it; with empty data it falls back to the name of the
    // part, "sample".
    for (const auto& [data, title] :
         {std::pair{headed, QString("ZLECENIE WARSZTATOWE")}, {Data(), QString("sample")}}) {
        QString shown;
        on_dialog([&shown](QDialog& dialog) {
            shown = dialog.windowTitle();
            dialog.reject();
        });
        make_print_service(folder.path())->print({.parts = {{"sample", data}}, .destination = Destination::Ask});
        EXPECT_EQ(shown, "Drukowanie - " + title);
    }
}

TEST_F(Service, ThePrintDialogProposesAFileNameThatCanBeMade) {
    QString proposed;
    Data headed;
    set_title(headed, {.title = "FAKTURA: 6/26/S-P"});
    on_dialog([&](QDialog& dialog) {
        // The colon and the blank after it become one underscore and each slash becomes another,
        // so "FAKTURA: 6/26/S-P" is proposed as "FAKTURA_6_26_S-P".
        proposed = dynamic_cast<QPrintDialog&>(dialog).printer()->docName();
        dynamic_cast<QPrintDialog&>(dialog).printer()->setOutputFileName((folder / "out.pdf").native());
        dialog.QDialog::done(QDialog::Accepted);
    });
    EXPECT_TRUE(
        make_print_service(folder.path())->print({.parts = {{"sample", headed}}, .destination = Destination::Ask}));
    EXPECT_EQ(proposed, "FAKTURA_6_26_S-P");
    // The file itself keeps the whole title.
    EXPECT_THAT(output_of("pdfinfo", {"out.pdf"}), test::HasText("FAKTURA: 6/26/S-P"));

    on_dialog([&](QDialog& preview) {
        // Queued from inside the preview's handler, before the click that opens the save dialog.
        // The click returns when that dialog is rejected, and then the preview can be closed.
        on_dialog([&](QDialog& saving) {
            proposed = dynamic_cast<QFileDialog&>(saving).selectedFiles().value(0).section(u'/', -1);
            saving.reject();
        });
        click(preview, "bt_pdf");
        click(preview, "bt_close");
    });
    make_print_service(folder.path())->print({.parts = {{"sample", headed}}, .destination = Destination::Preview});
    EXPECT_EQ(proposed, "FAKTURA_6_26_S-P.pdf") << "the preview's save";

    // The outer blanks go, and a run of forbidden characters gives one underscore: the colon and
    // backslash after C make one, the backslash, star and question mark before the dot another. An
    // empty title gets a stock name below.
    EXPECT_EQ(file_name_of(" C:\\raporty\\*?.pdf "), "C_raporty_.pdf");
    EXPECT_EQ(file_name_of("ZLECENIE WARSZTATOWE nr 4567"), "ZLECENIE_WARSZTATOWE_nr_4567");
    EXPECT_EQ(file_name_of(""), "wydruk");
}

TEST_F(Service, AFileOnAFullDiskIsNotPrintedIntoFromAnyDialog) {
    const test::TinyDisk disk;
    if (!disk) GTEST_SKIP() << "no disk of its own can be mounted here";
    disk.fill();
    const Path file = disk.folder / "FAKTURA.pdf";
    const QString full = "Nie mogę zapisać pliku " + file.shown() + ": brak miejsca na dysku.";

    print_into(file);
    EXPECT_EQ(test::failure_of([&] { print(Destination::Ask); }).message(), full) << "the print dialog";
    EXPECT_FALSE(file.exists());

    // The preview stays open after each failed way out into the file, and says why.
    QStringList told;
    ui::set_failure_handler([&](const Failure& failure) { told << failure.message(); });
    // The handler holds a local list by reference, so it is taken off on leaving the test, also
    // when the test ends early.
    const auto reset = qScopeGuard([] { ui::set_failure_handler(nullptr); });
    on_dialog([&](QDialog& preview) {
        print_into(file);
        click(preview, "bt_print");
        on_dialog([&](QDialog& saving) {
            dynamic_cast<QFileDialog&>(saving).selectFile(file.native());
            saving.QDialog::done(QDialog::Accepted);
        });
        click(preview, "bt_pdf");
        EXPECT_TRUE(preview.isVisible());
        click(preview, "bt_close");
    });
    EXPECT_FALSE(print(Destination::Preview));
    EXPECT_EQ(told, QStringList({full, full})) << "the preview's print and its save";
    EXPECT_FALSE(file.exists());

    disk.empty();
    print_into(file);
    EXPECT_TRUE(print(Destination::Ask));
    EXPECT_THAT(output_of("pdftotext", {file.native(), "-"}), test::HasText("Pierwsza"));
}

TEST_F(Service, NothingPrintsInsideATransaction) {
    db::Database database;
    // Outside a transaction this destination gives WriteFailed, as the first test shows; Internal
    // here means that the transaction is noticed before the queue is tried.
    EXPECT_EQ(test::fault_of([&] { database.write([&](db::Tx&) { print(Destination::Printer); }); }), Fault::Internal);
}

TEST_F(Service, ThePreviewTurnsPagesAndPrints) {
    on_dialog([](QDialog& preview) {
        QCoreApplication::processEvents();
        const QLabel& number = *preview.findChild<QLabel*>("page_number");
        EXPECT_EQ(number.text(), "Strona 1 z 3");
        preview.grab().save(
            ((test::source_folder() / "build/gallery/forms").make_folder() / "print_preview.png").native());
        QTest::keyClick(preview.focusWidget(), Qt::Key_PageDown);
        EXPECT_EQ(number.text(), "Strona 2 z 3");
        preview.findChild<QComboBox*>("zoom")->setCurrentText("Cała strona");
        EXPECT_EQ(number.text(), "Strona 2 z 3");
        click(preview, "bt_next");
        EXPECT_EQ(number.text(), "Strona 3 z 3");
        click(preview, "bt_close");
    });
    EXPECT_FALSE(print(Destination::Preview));

    on_dialog([&](QDialog& preview) {
        print_into(folder / "out.pdf");
        click(preview, "bt_print");
        preview.close();
    });
    EXPECT_TRUE(print(Destination::Preview));
    EXPECT_THAT(printed(), test::HasText("Pierwsza Strona 1 z 3"));
}

}  // namespace
}  // namespace vuk::report
