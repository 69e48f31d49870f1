// Containers as schemas of one PostgreSQL database, reached through one session.
#include <libpq-fe.h>

#include <QCryptographicHash>
#include <QtEndian>
#include <unordered_map>

#include "platform/db/engine/driver.h"
#include "platform/db/engine/faults.h"

namespace vuk::db {

namespace {

constexpr std::size_t most_statements = 500;
/// The advisory lock that every writer takes. Locks with two keys never meet the named ones, which have one.
const QByteArray writers_lock = "5657931, 1";

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// A number's decimals give way to its whole part, so the precision allows for both.
QString column_type(const FieldDef& field) {
    switch (field.storage) {
        case Storage::Text: return QString("varchar(%1) COLLATE \"C\"").arg(field.width);
        case Storage::Memo: return "text COLLATE \"C\"";
        case Storage::Date: return "date";
        case Storage::DateTime: return "timestamp(0)";
        default: return QString("numeric(%1,%2)").arg(field.width + field.decimals).arg(field.decimals);
    }
}

QString upper(const QString& expression) {
    return QString("translate(upper(%1), '%2', '%3')").arg(expression, small_letters, capital_letters);
}

Fault fault_of(const QByteArray& state) {
    static const std::vector<std::pair<QByteArray, Fault>> by_prefix{{"55P03", Fault::Busy},
                                                                     {"40", Fault::Busy},
                                                                     {"53100", Fault::DiskFull},
                                                                     {"25006", Fault::ReadOnly},
                                                                     {"42501", Fault::AccessDenied},
                                                                     {"42P01", Fault::Structure},
                                                                     {"42703", Fault::Structure},
                                                                     {"3F000", Fault::Structure},
                                                                     {"22001", Fault::Structure},
                                                                     {"0A000", Fault::Structure},
                                                                     {"08", Fault::ConnectionLost},
                                                                     {"57P", Fault::ConnectionLost},
                                                                     {"22003", Fault::NumericOverflow},
                                                                     {"58", Fault::WriteFailed},
                                                                     {"XX001", Fault::Damaged},
                                                                     {"XX002", Fault::Damaged}};
    for (const auto& [prefix, fault] : by_prefix) {
        if (state.startsWith(prefix)) return fault;
    }
    return Fault::Internal;
}

/// What tells one database from another in a connection string.
QStringList server_of(const QString& conninfo) {
    const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(
        PQconninfoParse(conninfo.toUtf8().constData(), nullptr), PQconninfoFree);
    if (!options) throw Failure(Fault::Structure, "Błędny opis połączenia z serwerem PostgreSQL.");
    std::map<QString, QString> values{{"port", "5432"}};
    for (const PQconninfoOption* option = options.get(); option->keyword; ++option) {
        if (option->val) values[option->keyword] = option->val;
    }
    if (values.contains("password") || values.contains("sslpassword")) {
        throw Failure(Fault::Structure,
                      "Opis połączenia nie może zawierać hasła. Wpisz je do pliku haseł PostgreSQL (pgpass).");
    }
    return {values["service"], values["host"], values["hostaddr"], values["port"], values["dbname"]};
}

/// For a message: the server, its port and the database, as a session or an attempt at one reached them.
QString reached_at(const PGconn* reached) {
    return QString("serwer PostgreSQL %1, port %2, baza „%3”")
        .arg(QString::fromUtf8(PQhost(reached)), QString::fromUtf8(PQport(reached)), QString::fromUtf8(PQdb(reached)));
}

/// Why a session could not be had: the server is not there, is not ready, or is there and turned this login away.
Failure refused_session(PGconn* attempt, const char* const* keys, const char* const* values) {
    const QString role = QString::fromUtf8(PQuser(attempt));
    const QString database = QString::fromUtf8(PQdb(attempt));
    const QString where = reached_at(attempt);
    switch (PQpingParams(keys, values, 1)) {
        case PQPING_OK: {
            if (PQconnectionNeedsPassword(attempt)) {
                return {Fault::AccessDenied,
                        QString("Serwer PostgreSQL żąda hasła roli „%1”, a w pliku haseł PostgreSQL (pgpass) go nie "
                                "ma (%2).")
                            .arg(role, where)};
            }
            if (PQconnectionUsedPassword(attempt)) {
                return {Fault::AccessDenied,
                        QString("Serwer PostgreSQL nie przyjął hasła roli „%1” z pliku haseł "
                                "PostgreSQL (pgpass): hasło jest złe albo nie ma takiej roli (%2).")
                            .arg(role, where)};
            }
            // Only the server's own words tell which of its rules turned the role away.
            return {Fault::AccessDenied,
                    QString("Serwer PostgreSQL nie wpuścił roli „%1” do bazy „%2” (%3).")
                        .arg(role, database, QString::fromUtf8(PQerrorMessage(attempt)).simplified())};
        }
        case PQPING_REJECT:
            return engine_failure(
                Fault::ConnectionLost,
                "serwer PostgreSQL właśnie się uruchamia albo zamyka i nie przyjmuje połączeń; " + where);
        default:
            return engine_failure(Fault::ConnectionLost,
                                  "serwer PostgreSQL nie odpowiada: jest zatrzymany albo nieosiągalny; " + where);
    }
}

void read_rows(const PGresult* result, const RowReader& reader) {
    std::vector<std::string_view> cells(PQnfields(result));
    for (int row = 0; row < PQntuples(result); ++row) {
        for (int i = 0; i < int(cells.size()); ++i) {
            cells[i] = {};
            if (!PQgetisnull(result, row, i))
                cells[i] = {PQgetvalue(result, row, i), std::size_t(PQgetlength(result, row, i))};
        }
        reader(cells);
    }
}

int changed_rows(PGresult* result) {
    return QByteArray(PQcmdStatus(result)).startsWith("SELECT") ? 0 : QByteArray(PQcmdTuples(result)).toInt();
}

class PostgresDriver : public Driver {
public:
    explicit PostgresDriver(QString conninfo) : conninfo_(std::move(conninfo)), server_(server_of(conninfo_)) {}

    // A tag's index ends with "recno + 0". The primary key cannot give that order, so the planner is never tempted
    // to walk the whole table by record number in search of a common key.
    const Dialect& dialect() const override {
        static const Dialect dialect{.numbered_parameters = true,
                                     .column_type = column_type,
                                     .upper = upper,
                                     .empty_date = "-infinity",
                                     .date_as_time_stamp = "%1",
                                     .position_function = "strpos",
                                     .sum_function = "sum",
                                     .tag_recno = "(recno + 0)",
                                     .create_index = "CREATE INDEX %2 ON %1.%3 (%4, (recno + 0))"};
        return dialect;
    }

    bool add(const ContainerFile& container) override {
        if (server_of(container.address.conninfo) != server_) return false;
        schemas_[container.file] = container.address.schema;
        return true;
    }

    QString schema(const Path& file) override {
        blamed_ = file;
        return quoted(schemas_.at(file));
    }

    int run(const Sql& sql, const RowReader& reader) override {
        const bool recurs = !sql.parameters.empty() || sql.text.startsWith(u"SELECT");
        const Result result = recurs ? execute_prepared(sql) : execute(sql.text.toUtf8());
        if (sql.text.startsWith(u"ROLLBACK")) sorting_.reset();
        if (sql.text.startsWith(u"DROP")) stale_ = true;
        if (reader) read_rows(result.get(), reader);
        return changed_rows(result.get());
    }

    SqlResult run_script(const QString& script) override {
        execute("SET LOCAL search_path = " + schema(schemas_.begin()->first).toUtf8());
        SqlResult all;
        PQsendQuery(session(), script.toUtf8().constData());
        while (PGresult* next = PQgetResult(session())) {
            const Result result = checked(next);
            all = {.changed = all.changed + changed_rows(next)};
            for (int i = 0; i < PQnfields(next); ++i) all.columns << PQfname(next, i);
            read_rows(next, [&](Cells cells) {
                QStringList& row = all.rows.emplace_back();
                for (const std::string_view cell : cells) {
                    row << (cell == "-infinity" ? QString() : from_cell(Storage::Text, cell).text());
                }
            });
        }
        return all;
    }

    void begin() override {
        const auto wait = [](std::chrono::milliseconds time) {
            return "SET LOCAL lock_timeout = " + QByteArray::number(qint64(std::max(time, 1ms).count())) + ";";
        };
        try {
            execute("BEGIN ISOLATION LEVEL READ COMMITTED;" + wait(hurried ? 0ms : patience) +
                    "SELECT pg_advisory_xact_lock(" + writers_lock + ")");
        } catch (const Failure&) {
            rollback();
            throw;
        }
        writing_ = true;
    }

    void commit() override {
        execute("COMMIT");
        writing_ = false;
        send_unlocks();
    }

    void rollback() noexcept override {
        writing_ = false;
        sorting_.reset();
        if (session_) PQclear(PQexec(session_.get(), "ROLLBACK"));
        forget_if_lost();
        send_unlocks();
    }

    bool try_lock(const Path& file, const QString& name, bool shared) override {
        const QByteArray call = lock_call(file, name, shared);
        if (*PQgetvalue(execute("SELECT pg_try_advisory_lock" + call).get(), 0, 0) != 't') return false;
        held_.push_back(call);
        return true;
    }

    void unlock(const Path& file, const QString& name, bool shared) noexcept override {
        const QByteArray call = lock_call(file, name, shared);
        held_.removeOne(call);
        unlocks_ += "SELECT pg_advisory_unlock" + call + ";";
        send_unlocks();
    }

    Sql list_tables(const Path& file, const QString& name) override {
        Sql sql(dialect(), "SELECT tablename FROM pg_tables WHERE schemaname = ");
        sql.bind(schemas_.at(file));
        return name.isEmpty() ? sql << " ORDER BY tablename" : (sql << " AND tablename = ").bind(name);
    }

    Sql list_columns(const Path& file, const QString& table) override {
        Sql sql(dialect(), "SELECT attname, format_type(atttypid, atttypmod) FROM pg_attribute ");
        sql << "WHERE attnum > 0 AND NOT attisdropped AND attrelid = to_regclass(";
        return sql.bind(schema(file) + "." + quoted(table)) << ") ORDER BY attnum";
    }

    Sql list_indexes(const Path& file, const QString& table) override {
        Sql sql(dialect(), "SELECT relname FROM pg_index JOIN pg_class ON pg_class.oid = indexrelid ");
        sql << "WHERE NOT indisprimary AND indrelid = to_regclass(";
        return sql.bind(schema(file) + "." + quoted(table)) << ")";
    }

    QString whereabouts() override { return reached_at(session()); }

private:
    PGconn* session() {
        if (session_) return session_.get();
        if (writing_) throw engine_failure(Fault::ConnectionLost, "transakcja została przerwana");
        connect();
        return session_.get();
    }

    void connect() {
        // The connection string stands among the defaults, so that it overrides those before it.
        const QByteArray conninfo = conninfo_.toUtf8();
        const std::array<const char*, 6> keys{"connect_timeout", "keepalives_idle", "tcp_user_timeout", "dbname",
                                              "client_encoding"};
        const std::array<const char*, 6> values{"10", "30", "30000", conninfo.constData(), "UTF8"};
        decltype(session_) fresh(PQconnectdbParams(keys.data(), values.data(), 1), PQfinish);
        if (PQstatus(fresh.get()) != CONNECTION_OK) throw refused_session(fresh.get(), keys.data(), values.data());
        if (QByteArray(PQparameterStatus(fresh.get(), "server_encoding")) != "UTF8") {
            throw Failure(Fault::Structure, "Baza PostgreSQL musi mieć kodowanie UTF8.");
        }
        PQsetNoticeProcessor(
            fresh.get(), [](void*, const char*) {}, nullptr);
        session_ = std::move(fresh);
        statements_.clear();
        sorting_.reset();
        unlocks_.clear();
        QByteArray setup =
            "SET DateStyle = ISO; SET standard_conforming_strings = on; SET jit = off;"
            "SET enable_incremental_sort = off; SET lock_timeout = '10s';"
            // A workstation that loses power inside a write must not keep everybody else from writing.
            "SET tcp_keepalives_idle = 30; SET tcp_keepalives_interval = 10; SET tcp_keepalives_count = 3;"
            "SET tcp_user_timeout = 60000;";
        // Named locks died with the last session. They are taken again, unless someone else was quicker.
        for (const QByteArray& call : held_) setup += "SELECT pg_try_advisory_lock" + call + ";";
        execute(setup);
    }

    Result checked(PGresult* made) {
        Result result(made, PQclear);
        const ExecStatusType status = PQresultStatus(made);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY) return result;
        const char* primary = PQresultErrorField(made, PG_DIAG_MESSAGE_PRIMARY);
        const QString detail = primary ? primary : PQerrorMessage(session_.get());
        const QByteArray state = PQresultErrorField(made, PG_DIAG_SQLSTATE);
        const Fault fault = PQstatus(session_.get()) == CONNECTION_OK ? fault_of(state) : Fault::ConnectionLost;
        // What the user is told is said from the error's code, with the server that he must go to.
        const QString where = reached_at(session_.get());
        const QString role = QString::fromUtf8(PQuser(session_.get()));
        const QString file = " Plik: '" + blamed_.native() + "'";
        const auto schema = schemas_.find(blamed_);
        const QString schema_name = schema == schemas_.end() ? QString() : schema->second;
        if (fault == Fault::ConnectionLost) session_.reset();
        if (fault == Fault::Structure) stale_ = true;
        switch (fault) {
            case Fault::ConnectionLost: throw engine_failure(fault, why_lost(state) + "; " + where, blamed_.native());
            case Fault::AccessDenied:
                throw Failure(
                    fault,
                    QString("Rola „%1” nie ma uprawnień do danych w schemacie %2 (%3).").arg(role, schema_name, where) +
                        file);
            case Fault::DiskFull:
                throw Failure(fault, "Brak miejsca na dysku serwera bazy danych (" + where +
                                         "). Nic nie zostało zapisane." + file);
            default: break;
        }
        if (state == "3F000") {
            throw Failure(Fault::Structure, QString("Brak schematu %1 (%2, rola „%3”). Uruchom weryfikację struktur.")
                                                .arg(schema_name, where, role));
        }
        throw engine_failure(fault, detail, blamed_.native());
    }

    /// Why the server went: it was stopped, restarts after a crash, is only starting or stopping, or is not reached.
    static QString why_lost(const QByteArray& state) {
        if (state == "57P01") return "administrator serwera PostgreSQL zakończył to połączenie albo zatrzymał serwer";
        if (state == "57P02") return "serwer PostgreSQL przerwał pracę po awarii";
        if (state == "57P03") return "serwer PostgreSQL właśnie się uruchamia albo zamyka";
        return "połączenie z serwerem PostgreSQL zostało zerwane";
    }

    Result execute(const QByteArray& text) { return checked(PQexec(session(), text.constData())); }

    Result execute_prepared(const Sql& sql) {
        if (stale_ || statements_.size() >= most_statements) {
            execute("DEALLOCATE ALL");
            statements_.clear();
            stale_ = false;
        }
        // PostgreSQL takes no hint of an index, but without sorting only the tag's index gives the order.
        if (const bool may_sort = sql.index.isEmpty(); sorting_ != may_sort) {
            execute(may_sort ? "SET enable_sort = on" : "SET enable_sort = off");
            sorting_ = may_sort;
        }
        std::vector<const char*> values;
        for (const QByteArray& parameter : sql.parameters) values.push_back(parameter.constData());
        for (bool again = true;; again = false) {
            // First the session: one that comes anew after a lost one knows none of the statements prepared before.
            PGconn* const reached = session();
            if (!statements_.contains(sql.text)) {
                const QByteArray name = "s" + QByteArray::number(qint64(statements_.size()));
                checked(PQprepare(reached, name.constData(), sql.text.toUtf8().constData(), 0, nullptr));
                statements_[sql.text] = name;
            }
            PGresult* made = PQexecPrepared(reached, statements_.at(sql.text).constData(), int(values.size()),
                                            values.data(), nullptr, nullptr, 0);
            // Another workstation that widened a column leaves the statements prepared before it unable to run
            // once. Outside a transaction the refused statement did nothing, so it is prepared afresh and run again.
            if (again && PQresultStatus(made) == PGRES_FATAL_ERROR &&
                QByteArray(PQresultErrorField(made, PG_DIAG_SQLSTATE)) == "0A000" && session_ &&
                PQtransactionStatus(session_.get()) == PQTRANS_IDLE) {
                PQclear(made);
                execute("DEALLOCATE ALL");
                statements_.clear();
                continue;
            }
            return checked(made);
        }
    }

    /// The end of the name of an advisory lock function, with its argument.
    QByteArray lock_call(const Path& file, const QString& name, bool shared) const {
        const QByteArray digest =
            QCryptographicHash::hash((schemas_.at(file) + "\n" + name).toUtf8(), QCryptographicHash::Sha256);
        return (shared ? "_shared(" : "(") + QByteArray::number(qFromBigEndian<quint64>(digest.constData()) / 2) + ")";
    }

    /// A failed transaction takes no statement, so locks given back in one wait for its end.
    void send_unlocks() noexcept {
        if (unlocks_.isEmpty() || !session_ || PQtransactionStatus(session_.get()) == PQTRANS_INERROR) return;
        PQclear(PQexec(session_.get(), std::exchange(unlocks_, {}).constData()));
        forget_if_lost();
    }

    /// A session found lost where no failure is told is given up too, so that the next statement opens a new one.
    void forget_if_lost() noexcept {
        if (session_ && PQstatus(session_.get()) != CONNECTION_OK) session_.reset();
    }

    QString conninfo_;
    QStringList server_;
    std::map<Path, QString> schemas_;
    Path blamed_;
    std::unique_ptr<PGconn, decltype(&PQfinish)> session_{nullptr, PQfinish};
    std::unordered_map<QString, QByteArray> statements_;
    /// A table may have changed under the prepared statements.
    bool stale_ = false;
    /// The session's enable_sort; unknown after a rollback.
    std::optional<bool> sorting_;
    bool writing_ = false;
    QByteArrayList held_;
    QByteArray unlocks_;
};

}  // namespace

std::shared_ptr<Driver> make_postgres_driver(const QString& conninfo) {
    return std::make_shared<PostgresDriver>(conninfo);
}

}  // namespace vuk::db
