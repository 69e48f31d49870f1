/*
 * Turns a text of queries into one text of marked-up answers. QueryFile takes the next query code
 * from its QueryReader and hands it to a Responder, which reads the parameters from the same
 * reader, looks the records up and returns an element to append. The reader moves forward past
 * each value it finds, so parameters have to be read in the order in which they stand in the text.
 * The ResponderView is overwritten on the way and shows the latest query and finds. Once
 * answer_next has returned false, finish stores the answers in place of the query file.
 */
#include "dealer/rules/responder.h"

#include "lib/parties.h"
#include "lib/vehicle_cards.h"
#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "schema/hox/cennik.h"
#include "schema/mag/magazyn.h"
#include "schema/vuk/kontakty.h"
#include "schema/vuk/main.h"
#include "schema/vuk/odbiorcy.h"
#include "schema/vuk/zlecenia.h"

namespace vuk::dealer {

namespace {

// Serves both as the key of a query's code and as the mark where the preceding query's parameters
// end.
constexpr char next_query[] = "TYPE=";
/// What the tool reads as "no value".
constexpr char missing_value[] = "99";
// Limits the search by name; the vehicle searches return whatever they find.
constexpr int most_clients = 31;

/// The peer reads `attribute= "value"` (spaced) and `attribute="value"` (tight) as they stand.
enum class Join { Spaced, Tight };

/// A double quote, "<" or "&" in a value would end it or start markup, so they go in as entities.
QString escaped(const QString& value) {
    // "&" has to be replaced first. Done last, it would also change the entities just written,
    // turning "&quot;" into "&amp;quot;".
    QString text = value;
    text.replace('&', "&amp;").replace('"', "&quot;").replace('<', "&lt;");
    return text;
}

// `blanks` is the number of spaces before the name. Spaced gives Code= "00" and Tight gives
// Code="00", with one space in front by default.
QString attribute(const QString& name, const QString& value, Join join = Join::Spaced, int blanks = 1) {
    return QString(blanks, ' ') + name + "=" + (join == Join::Spaced ? " " : "") + "\"" + escaped(value) + "\"";
}

/// The field as the tables hold it, blank-padded to its width.
QString padded(const QString& text, int width) { return text.leftJustified(width, ' ', true); }

// The common opening tag: "00" for found, "99" with a message for not found. The work order answer
// writes its own tag with other codes.
QString header(const QString& element, bool found) {
    return "<" + element + attribute("Code", found ? "00" : "99") +
           attribute("TexteDMS", found ? "" : "Brak danych", Join::Tight) + ">";
}

QString closed(const QString& element, bool found, const QString& content) {
    return header(element, found) + content + "</" + element + ">";
}

enum class ClientForm { A, B, C };

// `code` comes apart from the record because a work order may name a buyer who is not found; the
// element then has blank names but still the order's number. Form B adds the phone and mail, and
// form C changes the spacing and the way the number is written.
QString client_element(const Context& ctx, const Odbiorcy& client, int code, ClientForm form) {
    const Join rest = form == ClientForm::C ? Join::Tight : Join::Spaced;
    const QString id = form == ClientForm::C ? strzero(code, 6) : str(code, 6);
    QString text = "<CLIENT" + attribute("CLIENT_DMS_ID", id) + attribute("TypeClient", "4") +
                   attribute("Nom", client.nazwa_1.trimmed() + " " + client.nazwa_2.trimmed(), rest) +
                   attribute("Prenom", "", rest);
    if (form == ClientForm::B) {
        QString mobile = client.tel_2.trimmed();
        QString mail = client.e_mail.trimmed();
        // The first contact person found replaces both the phone and the mail of the client's
        // record, even where the person's own fields are blank. Client number 0 keeps the record's
        // values.
        const auto person = ctx.table<Kontakty>().match(Kontakty::by::kont1, {PartyKind::Client, client.kod}).first();
        if (person && client.kod != 0) {
            mobile = person->komorka.trimmed();
            mail = person->e_mail.trimmed();
        }
        text += attribute("PhoneMobile", mobile) + attribute("Email", mail);
    }
    // One field holds both the postal code and the town: "00-950 Warszawa" gives "00-950" from the
    // first six letters and "Warszawa" from index 7 on. The padding keeps the code six letters
    // wide when the field is shorter.
    const QString postal = padded(client.nazwa_3, 60);
    text += attribute("TypeEntreprise", "", rest) + attribute("RaisonSociale", "", rest) +
            attribute("NumeroVoie", "", rest) + attribute("TypeVoie", "", rest) +
            attribute("Adresse1", client.nazwa_4.trimmed(), rest) +
            attribute("Ville", postal.mid(7, 40).trimmed(), rest) + attribute("CodePostal", postal.left(6), rest) +
            attribute("NumeroCompte", id, rest) + " />";
    return text;
}

// Cuts the VIN from a position counted from 1: "WDB2030461A123456" is sent as "WDB", "203046" and
// "1A123456". Through the padding a short or empty VIN still gives parts of full width, filled
// with blanks.
QString vin_part(const Main& card, int from, int length) { return padded(card.nr_nadwoz, 20).mid(from - 1, length); }

QString vehicle_short(const Main& card) {
    return "<VEHICULE" + attribute("VEHICULE_DMS_ID", str(card.pozycja)) + attribute("VIN_WMI", vin_part(card, 1, 3)) +
           attribute("VIN_VDS", vin_part(card, 4, 6), Join::Tight) +
           attribute("VIN_VIS", vin_part(card, 10, 8), Join::Tight) +
           attribute("Immatriculation", card.nr_rej_pl.trimmed(), Join::Tight) +
           attribute("LibelleMarque", padded(card.marka, 20), Join::Tight) +
           attribute("LibelleModele", padded(card.model, 20), Join::Tight) + " />";
}

/// Form B answers a vehicle query, form C a work order, with the order's odometer and its line.
QString vehicle_long(const Main& card, const std::optional<Zlecenia>& order) {
    // The order's presence chooses the form. It decides the spacing of two attributes, the
    // spelling of the year attribute's name, the odometer and how the element is closed.
    const bool of_order = order.has_value();
    const Join second = of_order ? Join::Spaced : Join::Tight;
    // The date is cut by position below: "2004-05-17" gives "2004", "05" and "17". Ten blanks for
    // an empty date keep those parts at their widths.
    const QString start = card.start_gwar.empty() ? QString(10, ' ') : card.start_gwar.text();
    QString text = "<VEHICULE" + attribute("VEHICULE_DMS_ID", str(card.pozycja)) +
                   attribute("LibelleMarque", padded(card.marka, 20), Join::Tight) +
                   attribute("LibelleModele", padded(card.model, 20), Join::Tight) +
                   attribute("VIN_WMI", vin_part(card, 1, 3)) +
                   attribute("VIN_VDS", vin_part(card, 4, 6), Join::Tight) +
                   attribute("VIN_VIS", vin_part(card, 10, 8), Join::Tight) +
                   attribute("Immatriculation", card.nr_rej_pl.trimmed(), second) +
                   attribute(of_order ? "AnneeMiseCirculation" : "AnneMiseCirculation", start.left(4), second) +
                   attribute("MoisMiseCirculation", start.mid(5, 2), Join::Tight) +
                   attribute("JourMiseCirculation", start.mid(8, 2), Join::Tight) +
                   attribute("DernierKilometrage", of_order ? str(order->licznik, 6) : QString(), Join::Tight);
    // These attributes are sent with empty values in both forms.
    for (const char* name : {"CodeOPB", "Opr", "LigneMontage", "Quantieme", "PointVenteVendeur"})
        text += attribute(name, "", Join::Tight);
    // Without an order the element closes itself. With one it stays open, so that the order's line
    // can stand inside it before the closing tag.
    if (!of_order) return text + " />";
    const QString number = strzero(order->zlecenie, 8);
    return text + " ><LDT" + attribute("CODEIMPUTATIONDMS", number, Join::Tight) +
           attribute("LIGNE_DT_ID", number, Join::Tight) +
           attribute("LIBELLE_LIGNE_TRAVAIL", "ZLECENIE " + number, Join::Tight) + " /></VEHICULE>";
}

// A quantity below zero is reported as zero, so -3 is sent as "0.0".
QString stock_quantity(Decimal quantity) { return std::max(quantity, 0_d).text(1); }

}  // namespace

// Lives for a single query. It holds references to the context, store, view, reader and hooks, so
// these must outlive it, and what it reads moves the QueryFile's own reader forward.
class QueryFile::Responder {
public:
    Responder(const Context& ctx, const std::optional<Store>& store, ResponderView& view, QueryReader& reader,
              const ResponderHooks& hooks)
        : ctx_(ctx), store_(store), view_(view), reader_(reader), hooks_(hooks) {}

    // The codes "13" and "22" pass is_known but have no branch here. They add an empty text and
    // still count as answered, so answer_next returns true for them.
    QString answer(const QString& code) {
        if (code == "01") return clients_by_name();
        if (code == "02") return owner_of_vehicle();
        if (code == "03") return client_by_code();
        if (code == "05") return vehicle_of_client();
        if (code == "06") return vehicles_by_vin_or_plate();
        if (code == "09") return vehicle_by_number();
        if (code == "11") return part_stock();
        if (code == "51") return work_order();
        return {};
    }

private:
    // Takes the value out of the reader: a second read of the same key would search further on.
    // When the key is missing, the reader stays where it was and the hook is not called.
    std::optional<QString> read(const QString& key) {
        auto value = reader_.parameter(key + "=");
        if (value && hooks_.value_read) hooks_.value_read(key + "=", *value);
        return value;
    }
    // Rounds to a whole number, so "0042" looks up record 42.
    static int number(const QString& text) { return Decimal::leading(text.trimmed()).round(0).to_int(); }

    // The order of the fields is the one that ResponderView::client describes; a change here has
    // to be made there too.
    void show_client(const Odbiorcy& client) {
        view_.client = {str(client.kod), client.nazwa_1, client.nazwa_2, client.nazwa_3, client.nazwa_4, client.nip};
    }
    void show_vehicle(const Main& card) {
        view_.vehicle = {str(card.pozycja), card.marka.trimmed() + " " + card.model.trimmed(), card.wersja,
                         card.nr_nadwoz, card.nr_rej_pl};
    }

    // The value is put in capitals but not trimmed before the search. As show_client overwrites
    // the view, the screen ends up with the last client of the list, while the answer holds them
    // all.
    QString clients_by_name() {
        const auto value = read("CHAMPS_CMPL");
        view_.searched = "Klient: " + value.value_or("");
        QString found;
        if (value) {
            const auto clients =
                ctx_.table<Odbiorcy>().seek(Odbiorcy::by::odbior2, {value->toUpper()}).limit(most_clients).all();
            for (const Odbiorcy& client : clients) {
                found += client_element(ctx_, client, client.kod, ClientForm::A);
                show_client(client);
            }
        }
        return closed("LZRC01", !found.isEmpty(), found);
    }

    // Tries the card number, then the VIN, then the registration, and reads the next parameter
    // only while no card has been found. What is left unread does no harm, since the search for
    // the next query code passes over it.
    QString owner_of_vehicle() {
        // An empty value, or the tool's "99" for none, passes on to the next way of finding the vehicle.
        const auto given = [](const std::optional<QString>& value) {
            return value && !value->trimmed().isEmpty() && value->trimmed() != missing_value;
        };
        std::optional<Main> card;
        if (const auto id = read("VEHICULE_DMS_ID"); given(id)) {
            view_.searched = "Samochód: " + *id;
            card = ctx_.table<Main>().match(Main::by::main7, {number(*id)}).first();
        }
        if (!card) {
            if (const auto vin = read("VIN"); given(vin)) {
                view_.searched = "Samochód: " + *vin;
                card = ctx_.table<Main>().match(Main::by::main3, {vin->toUpper().trimmed()}).first();
            }
        }
        if (!card) {
            if (const auto plate = read("IMMATRICULATION"); given(plate)) {
                view_.searched = "Samochód: " + *plate;
                card = ctx_.table<Main>().match(Main::by::main4, {plate->toUpper().trimmed()}).first();
            }
        }
        // A card whose owner is not found is still shown on the screen, but the answer says "not
        // found", because it is about the owner.
        const auto owner = card ? find_client(ctx_, card->wlasciciel) : std::nullopt;
        if (card) show_vehicle(*card);
        if (owner) show_client(*owner);
        return closed("LZRC02", owner.has_value(),
                      owner ? client_element(ctx_, *owner, owner->kod, ClientForm::A) : QString());
    }

    QString client_by_code() {
        const auto value = read("CLIENT_DMS_ID");
        view_.searched = "Numer klienta: " + value.value_or("");
        // A missing parameter is not the same as number 0: without a value no search is made at
        // all.
        const auto client = value ? find_client(ctx_, number(*value)) : std::nullopt;
        if (client) show_client(*client);
        return closed("LZRC03", client.has_value(),
                      client ? client_element(ctx_, *client, client->kod, ClientForm::B) : QString());
    }

    QString vehicle_of_client() {
        const auto value = read("CLIENT_DMS_ID");
        view_.searched = "Numer klienta: " + value.value_or("");
        // Answers with the first card kept under the client's number, even if the client has more.
        const auto card = value ? ctx_.table<Main>().match(Main::by::main6, {number(*value)}).first() : std::nullopt;
        if (card) show_vehicle(*card);
        return closed("LZRC07", card.has_value(), card ? vehicle_short(*card) : QString());
    }

    QString vehicles_by_vin_or_plate() {
        // Has to be read before CHAMPS_CMPL, as reading that value drops the text in front of it.
        const auto how = read("CODE_INTERROGATION");
        const auto value = read("CHAMPS_CMPL");
        QString found;
        if (value) {
            const QString sought = value->toUpper().trimmed();
            view_.searched = "Pojazd: " + sought;
            std::vector<Main> cards;
            // "1" asks for a search by VIN, which is made only if a card with exactly that VIN
            // exists. Any other value, or none, searches by registration, where an empty text
            // finds nothing.
            if (how == "1") {
                if (ctx_.table<Main>().match(Main::by::main3, {sought}).exists())
                    cards = ctx_.table<Main>().seek(Main::by::main3, {sought}).all();
            } else if (!sought.isEmpty()) {
                cards = ctx_.table<Main>().seek(Main::by::main4, {sought}).all();
            }
            for (const Main& card : cards) {
                found += vehicle_short(card);
                show_vehicle(card);
            }
        }
        return closed("LZRC08", !found.isEmpty(), found);
    }

    QString vehicle_by_number() {
        const auto value = read("VEHICULE_DMS_ID");
        view_.searched = "ID samochodu: " + value.value_or("");
        const auto card = value ? ctx_.table<Main>().match(Main::by::main7, {number(*value)}).first() : std::nullopt;
        if (card) show_vehicle(*card);
        return closed("LZRC23", card.has_value(), card ? vehicle_long(*card, std::nullopt) : QString());
    }

    QString part_stock() {
        const auto value = read("REFERENCE_PR");
        const QString sought = value.value_or("").trimmed();
        view_.searched = "Kod towaru: " + sought;
        // A blank code and a closed store give the same "not found" answer as an unknown part.
        if (!value || sought.isEmpty() || !store_) return closed("LZRC08", false, {});
        const auto item = store_->warehouse.table<hox::Cennik>().seek(hox::Cennik::by::cennik2, {sought}).first();
        if (!item) return closed("LZRC08", false, {});
        // Two steps: the part's code leads to the warehouse's price list, and the index found
        // there leads to the stock record of this store.
        const auto stock = store_->table<mag::Magazyn>().match(mag::Magazyn::by::magazyn1, {item->indeks}).first();
        const int gap = 2;
        QString text = "<PR" + attribute("ReferencePR", sought);
        // A part that is in the price list but not in this store is still answered with "00" in
        // the outer tag; CODE_PR "99" and zero quantities inside tell that there is no stock.
        if (!stock) {
            text += attribute("CODE_PR", "99", Join::Spaced, gap) + attribute("idStockDMS", "", Join::Spaced, gap) +
                    attribute("LibellePR", "", Join::Spaced, gap) + attribute("LieuDeStockage", "", Join::Spaced, gap) +
                    attribute("QuantiteDisponible", "0.0", Join::Spaced, gap) +
                    attribute("QuantiteEnCommande", "0.0", Join::Spaced, gap) +
                    attribute("QuantiteReserveeSurLeStock", "0.0", Join::Spaced, gap) +
                    attribute("ReferencePRInitial", "", Join::Spaced, gap) +
                    attribute("WR_STOCK_PLACE", "", Join::Spaced, gap);
        } else {
            // CODE_PR has one blank in front here and two in the branch above, which matters as
            // the peer reads the text as it stands. The reserved quantity is the stock less its
            // available part: `stan` 5 and `stan_dp` 3 send "2.0".
            text += attribute("CODE_PR", "0") + attribute("idStockDMS", "mag.01", Join::Spaced, gap) +
                    attribute("LibellePR", item->nazwa.trimmed(), Join::Spaced, gap) +
                    attribute("LieuDeStockage", stock->lokal.trimmed(), Join::Spaced, gap) +
                    attribute("QuantiteDisponible", stock_quantity(stock->stan), Join::Spaced, gap) +
                    attribute("QuantiteEnCommande", "0.0", Join::Spaced, gap) +
                    attribute("QuantiteReserveeSurLeStock", stock_quantity(stock->stan - stock->stan_dp), Join::Spaced,
                              gap) +
                    attribute("ReferencePRInitial", "", Join::Spaced, gap) +
                    attribute("WR_STOCK_PLACE", stock->lokal.trimmed(), Join::Spaced, gap);
        }
        return closed("LZRC08", true, text + " />");
    }

    QString work_order() {
        const auto value = read("DOSSIER_DMS_ID");
        const int wanted = value ? number(*value) : 0;
        view_.searched = "Zlecenie: " + value.value_or("");
        const auto order = value ? find_order(ctx_, wanted) : std::nullopt;
        const QString id = strzero(wanted, 8);
        // The refusal repeats the number asked for, padded to eight places, or zeros when the
        // query gave none.
        if (!order) {
            return "<LZRF51" + attribute("Code", "95", Join::Tight) + attribute("DOSSIER_DMS_ID", id, Join::Tight) +
                   attribute("TexteDMS", "BRAK ZLECENIA", Join::Tight) + "></LZRF51>";
        }
        // Set only for an order that was found; otherwise the view keeps the number from before.
        view_.order = order->zlecenie;
        // A buyer or card that is missing is replaced by a blank record, so the answer keeps its
        // full set of attributes.
        const Odbiorcy buyer = find_client(ctx_, order->nabywca).value_or(Odbiorcy());
        Main card = ctx_.table<Main>().match(Main::by::main7, {order->pozycja}).first_or_blank();
        return "<LZRF51" + attribute("Code", "0", Join::Tight) + attribute("DOSSIER_DMS_ID", id) +
               attribute("TexteDMS", "", Join::Spaced, 2) + ">" +
               client_element(ctx_, buyer, order->nabywca, ClientForm::C) + vehicle_long(card, order) + "</LZRF51>";
    }

    const Context& ctx_;
    const std::optional<Store>& store_;
    ResponderView& view_;
    QueryReader& reader_;
    const ResponderHooks& hooks_;
};

namespace {

bool is_known(const QString& code) {
    static const QStringList known{"01", "02", "03", "05", "06", "09", "11", "13", "22", "51"};
    return known.contains(code);
}

}  // namespace

// Searches past the next marker too, so parameters that the preceding query left unread are
// skipped.
std::optional<QString> QueryReader::code() { return value(next_query, rest_.size()); }

// A parameter is looked for in its own query only: one that is missing must not take the next query's value and
// swallow that query with it.
std::optional<QString> QueryReader::parameter(const QString& key) {
    const qsizetype next = rest_.indexOf(next_query);
    return value(key, next < 0 ? rest_.size() : next);
}

// Finds the key, then the first quoted text after it, and drops everything up to the closing
// quote. From VIN="ABC" IMMATRICULATION="X1" the key "VIN=" returns ABC, and the rest begins just
// before IMMATRICULATION. When nothing is returned, `rest_` is unchanged.
std::optional<QString> QueryReader::value(const QString& key, qsizetype searched) {
    const QString part = rest_.left(searched);
    const qsizetype at = part.indexOf(key);
    if (at < 0) return std::nullopt;
    const qsizetype from = at + key.size();
    for (qsizetype i = from; i < part.size(); ++i) {
        // The element ends before a quote was opened, so the key has no value; going on would take
        // one from a later element.
        if (part.mid(i, 2) == "/>") return std::nullopt;
        if (part[i] != '"') continue;
        const qsizetype end = part.indexOf('"', i + 1);
        if (end < 0) return std::nullopt;
        const QString found = part.mid(i + 1, end - i - 1);
        rest_ = rest_.mid(end + 1);
        return found;
    }
    return std::nullopt;
}

// The context and the store are kept as references, so both must outlive the QueryFile.
QueryFile::QueryFile(const Context& ctx, const std::optional<Store>& store, Path query, const QString& text)
    : ctx_(ctx), store_(store), query_(std::move(query)), reader_(text) {}

QueryFile::~QueryFile() = default;

// Returns null when the folder is empty. The whole text is read and decoded here, so later changes
// to the file do not reach the answers.
std::unique_ptr<QueryFile> QueryFile::first(const Context& ctx, const std::optional<Store>& store) {
    const std::vector<Path> files = ctx.path(ctx.settings.gox.gox_read.trimmed()).files();
    if (files.empty()) return nullptr;
    return std::make_unique<QueryFile>(ctx, store, files.front(), decode(files.front().read()));
}

// Passes over unknown codes and stops after one answered query. With the codes "07", "03", "99"
// the first call skips "07", answers "03" and returns true; the second returns false.
bool QueryFile::answer_next(ResponderView& view, const ResponderHooks& hooks) {
    for (;;) {
        const auto read = reader_.code();
        if (read && hooks.value_read) hooks.value_read(next_query, *read);
        // The tool's mark of a missing value: a code "99", written or unreadable, ends the file's queries.
        const QString code = read.value_or(missing_value);
        view.code = code.left(2);
        if (code == missing_value) {
            view.code_status = "nierozpoznany kod zapytania...";
            return false;
        }
        view.code_status = is_known(code) ? "ok" : "nieznany kod zapytania...";
        // The skipped query adds nothing to the answer and does not call `answered`.
        if (!is_known(code)) continue;
        answers_ += Responder(ctx_, store_, view, reader_, hooks).answer(code);
        if (hooks.answered) hooks.answered();
        return true;
    }
}

QByteArray QueryFile::answer() const { return encode(answers_); }

// To be called after the last answer_next, since only the answers collected so far are written.
// From the removal of the query until the move, the ".tmp" file is the only copy of the exchange,
// so it must be complete before that. An older answer of the same name is replaced.
void QueryFile::finish(const Path& save_folder) const {
    const Path answer_file = save_folder / query_.name();
    const Path written = save_folder / (query_.name() + ".tmp");
    written.write(answer());
    query_.remove();
    if (answer_file.exists()) answer_file.remove();
    written.move_to(answer_file);
}

QByteArray answer_queries(const Context& ctx, const std::optional<Store>& store, const QString& text,
                          ResponderView& view, const ResponderHooks& hooks) {
    // The text belongs to no file, so the path is empty and finish must not be called on this
    // object.
    QueryFile file(ctx, store, {}, text);
    while (file.answer_next(view, hooks)) {
    }
    return file.answer();
}

QStringList query_pieces(const QString& text) {
    QString marked = text;
    // Puts "||" before each element and then splits there: "<DMS a><PR b>" becomes "||<DMS a>||<PR
    // b>" and gives two pieces, the empty one in front being left out.
    for (const char* element : {"<DMS", "<LDT", "<PR", "<MO"}) marked.replace(element, QString("||") + element);
    return marked.split("||", Qt::SkipEmptyParts);
}

}  // namespace vuk::dealer
