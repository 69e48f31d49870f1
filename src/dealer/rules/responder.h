// Answers to the queries that a dealer tool leaves as files: clients, vehicles, parts stock and work orders, written
// in the markup that the tool reads, byte for byte.
#pragma once

#include <functional>

#include "lib/context.h"
#include "lib/warehouse.h"

namespace vuk::dealer {

/// Reads the quoted values of a query text, from the front.
class QueryReader {
public:
    explicit QueryReader(const QString& text) : rest_(text.trimmed()) {}

    /// The value after "TYPE=", searched in all the rest.
    std::optional<QString> code();
    /// The value after `key`, searched only as far as the next query; nothing when it is missing there.
    std::optional<QString> parameter(const QString& key);
    /// What has not been read yet.
    const QString& rest() const { return rest_; }

private:
    std::optional<QString> value(const QString& key, qsizetype searched);

    QString rest_;
};

/// What the responder last looked for and found, for its screen.
struct ResponderView {
    QString code;
    QString code_status;
    QString searched;
    QStringList client;   ///< the code, the four name lines and the tax number
    QStringList vehicle;  ///< the card number, make and model, version, VIN and registration
    int order = 0;
};

struct ResponderHooks {
    /// Told every value that was read, with its key.
    std::function<void(const QString& key, const QString& value)> value_read;
    /// Told after each answered query.
    std::function<void()> answered;
};

/// The answers of all queries of the text, joined, in Windows-1250. The parts stock is read in `store`, when it is
/// open.
QByteArray answer_queries(const Context& ctx, const std::optional<Store>& store, const QString& text,
                          ResponderView& view, const ResponderHooks& hooks = {});

/// Answers the first query file of the read folder into the answer folder. The answer is written under a temporary
/// name first; only then is the query deleted and the answer renamed, so a failed write keeps the query. Gives the
/// query file's name, or nothing when the folder held none.
struct HandledFile {
    Path query;
    QString text;
    QByteArray answer;
};
std::optional<HandledFile> answer_first_file(const Context& ctx, const std::optional<Store>& store, ResponderView& view,
                                             const ResponderHooks& hooks = {});

}  // namespace vuk::dealer
