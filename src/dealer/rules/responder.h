// Answers to the queries that a dealer tool leaves as files: clients, vehicles, parts stock and work orders, written
// in the markup that the tool reads, byte for byte.
#pragma once

#include <functional>
#include <memory>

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

/// One query file, answered query by query. The parts stock is read in `store`, when it is open.
class QueryFile {
public:
    /// The first file of the read folder, when it holds one.
    static std::unique_ptr<QueryFile> first(const Context& ctx, const std::optional<Store>& store);
    QueryFile(const Context& ctx, const std::optional<Store>& store, Path query, const QString& text);
    ~QueryFile();

    /// Reads the next query and answers it; false when the file holds no further query.
    bool answer_next(ResponderView& view, const ResponderHooks& hooks = {});
    const Path& query() const { return query_; }
    /// What has not been read yet.
    QString rest() const { return reader_.rest(); }
    /// The answers so far, joined, in Windows-1250.
    QByteArray answer() const;

    /// Writes the answer into the answer folder under a temporary name first; only then is the query deleted and the
    /// answer renamed, so a failed write keeps the query.
    void finish(const Path& save_folder) const;

private:
    class Responder;

    const Context& ctx_;
    const std::optional<Store>& store_;
    Path query_;
    QueryReader reader_;
    QString answers_;
};

/// The answers of all queries of the text.
QByteArray answer_queries(const Context& ctx, const std::optional<Store>& store, const QString& text,
                          ResponderView& view, const ResponderHooks& hooks = {});

/// A query text cut into its elements, each from its "<DMS", "<LDT", "<PR" or "<MO" on; the pieces that a "||"
/// already parts stay apart, and empty ones are left out.
QStringList query_pieces(const QString& text);

}  // namespace vuk::dealer
