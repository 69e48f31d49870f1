// Parts requests exchanged with the warehouse as text files. A request's file is named "ZS", the order number in six
// digits, ".", its stage and a two-digit number: ZS001234.105. The warehouse program reads these files byte for byte:
// Windows-1250, lines ended by CR alone, no line end after the last line.
#pragma once

#include "lib/context.h"
#include "schema/vuk/main.h"

namespace vuk::hox {

enum class RequestStage { Waiting = 0, InWork = 1, Finished = 2 };

/// "zam_ser" in slot 1's folder, where the workshop's requisitions go. It is the warehouse's to create.
Path requisitions_folder(const Context& ctx);
/// "zam_jaq" in the data folder, where the showroom's service requests come.
Path showroom_requests_folder(const Context& ctx);

QString request_file_name(int order, RequestStage stage, int number);
/// The order number that a request's name carries; -1 for a name that is not a request's.
int request_order(const QString& file_name);

/// The requests of a stage, of every order or (with `order` 0 and up) of one, by name.
std::vector<Path> request_files(const Path& folder, RequestStage stage, int order = -1);
int count_requests(const Path& folder, RequestStage stage, int order = -1);

/// The date-times of the files, "2026.03.16 09:05:00".
QString request_time(DateTime moment);

struct Requisition {
    int station = 0;
    int order = 0;
    /// The order's own date; empty when it is not open.
    Date order_date;
    /// When the visit is planned, and at what hour.
    Date opening_date;
    QString opening_hour;
    Main vehicle;
    /// "S", "P" or "E".
    QString type = "S";
    QString text;
    QString requester;
};
QString request_type_name(const QString& type);
/// The whole text of a new request; lines are ended by "\n" here.
QString compose_requisition(const Requisition& request, DateTime now);
/// The request text is blank.
bool is_empty_request(const QString& text);

/// Writes `text` as a new file of the stage, under the next number that no file of the order and stage has, and never
/// over a file that another workstation has just created. Returns its path.
Path write_request(const Path& folder, int order, RequestStage stage, const QString& text);

/// A file's text with "\n" for its line ends; "" when it is gone.
QString read_request(const Path& file);

/// The signed sections that the receiver appends: taking, finishing and a comment.
QString taking_section(const QString& handler, DateTime now);
QString finishing_section(const QString& handler, DateTime now);
QString comment_section(const QString& comment, const QString& handler, DateTime now);

/// Moves a request to the next stage with `section` appended to the text that its file holds now. Only one receiver
/// can move a request: the others are told they are late. Returns the new file.
Path advance_request(const Path& file, RequestStage to, const QString& section);
/// Appends a comment to a request in work, in place.
void comment_request(const Path& file, const QString& section);

/// A request as the lists show it.
struct RequestRow {
    int zlecenie = 0;
    Date data;
    /// The VIN, or what became of the order.
    QString nr_nadwoz;
    QString pojazd;
    QString plik;
};
std::vector<RequestRow> list_requests(const Context& ctx, const Path& folder, RequestStage stage);

}  // namespace vuk::hox
