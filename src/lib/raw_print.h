// Text sent to a printer as it is, with the printer's own control codes and code page.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/base/date.h"
#include "platform/base/decimal.h"

namespace vuk {

class Context;

/// The texts that switch a printer's modes on (1) and off (0), and set its characters per inch.
struct PrinterControls {
    QString scl1, scl0;    ///< scaling
    QString land1, land0;  ///< landscape
    QString nlq1, nlq0;    ///< letter quality
    QString n1, n0;        ///< bold
    QString und1, und0;    ///< underline
    QString p5, p10, p12, p15, p20;
    QString wysuw;  ///< page eject
};

struct RawPrintSetup {
    /// The code page, as a letter of `cnv_pl`; any other means plain letters.
    QString pd_tppl = "L";
    /// "W": a printer that the user chooses; "0": the file RAPORT.TXT; otherwise the number of a parallel port.
    QString pri_prn = "W";
    /// "P" and "H": PCL, with and without scaling and landscape; "E": ESC/P; "A": no control codes.
    QString pri_prt = "A";
    /// The PCL symbol set.
    QString pri_pag;
};

/// One job. Its lines are collected, and leave together at `stop_druk`.
class RawPrint {
public:
    RawPrint(Context& context, RawPrintSetup setup);

    /// Opens the output that `pri_prn` names. False when the user chose no printer, or the port is not ready.
    [[nodiscard]] bool sprawdz_druk();
    /// Opens this print queue instead.
    void use_queue(const QString& name) { queue_ = name; }
    /// Ends the job; the print file is shown to the user. False when the printer did not take the job.
    [[nodiscard]] bool stop_druk();

    const PrinterControls& controls() const { return controls_; }

    /// One line. While `fisk_ek` is set it goes to `glob_line` and not into the job.
    void ldr(const QString& line = {});
    /// The firm's name and address; adds their lines to the page's line count `ll`.
    void firm_nagl(int& ll);
    /// The number in its picture, on the current line, with its last character in `column` (counted from 0).
    void dr_liczba(Decimal number, const QString& picture, int column);

private:
    bool to_file() const { return queue_.isEmpty() && setup_.pri_prn.startsWith(u'0'); }
    bool to_port() const { return queue_.isEmpty() && !to_file() && setup_.pri_prn != "W"; }
    QString port() const { return "LPT" + setup_.pri_prn; }

    Context& context_;
    RawPrintSetup setup_;
    PrinterControls controls_;
    QString queue_;
    QByteArray job_;
};

/// The year within its century.
inline int rto2(Date date) { return date.year() % 100; }

}  // namespace vuk
