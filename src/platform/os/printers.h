// The workstation's printers: their names, the choice of one, and bytes sent past the driver.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <optional>

namespace vuk::os {

class Printers {
public:
    virtual ~Printers() = default;

    virtual QStringList names() const = 0;
    /// "" when there is none.
    virtual QString default_printer() const = 0;
    /// Lets the user pick one, starting from `current` or the default printer. Nothing when cancelled.
    virtual std::optional<QString> choose(const QString& current = {}) = 0;
    /// Sends the bytes unchanged, as one job. True only when the queue took all of it.
    [[nodiscard]] virtual bool send_raw(const QString& queue, const QByteArray& bytes) = 0;
};

std::unique_ptr<Printers> system_printers();

}  // namespace vuk::os
