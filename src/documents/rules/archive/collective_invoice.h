// A collective invoice in preparation: its list, what the user has chosen, its totals and its registration.
#pragma once

#include "documents/rules/archive/collective_list.h"
#include "documents/rules/document_print.h"

namespace vuk::documents {

class CollectiveInvoice {
public:
    /// Starts from the choices of the last invoice of the kind.
    CollectiveInvoice(Context& ctx, const Faktury& confirmation);

    // ---- What is typed, and stored as it stands
    /// Holds the dates, suffix, itemised list's number, notes, text lines, dealer code, account and currency data.
    Faktury header;
    CollectiveForm form = CollectiveForm::Invoice;
    int copies = 1;
    int letterhead = 0;

    // ---- Choices that move others. Each recounts.
    void set_buyer(int code);
    void set_reverse_charge(bool on);
    /// The sale date and the due date follow.
    void set_date(Date date);
    /// Takes the standard VAT rate of that day.
    void take_rate_of(Date date);
    void use_currency(bool foreign);
    /// Looks up the rate of the day before the invoice; a currency that has none keeps its rate.
    void look_up_exchange_rate();
    /// Whether the złoty amounts follow those in the currency, and not the other way.
    void set_currency_first(bool first);
    void recount();

    const QString& buyer_text() const { return buyer_text_; }
    bool may_reverse_charge() const { return buyer_abroad_; }
    bool currency_first() const { return currency_first_; }
    int vat_code() const { return vat_code_; }
    bool in_currency() const;
    Decimal to_currency(Decimal zloty) const { return (zloty / header.kurs).round(2); }
    Decimal to_zloty(Decimal foreign) const { return (foreign * header.kurs).round(2); }

    // ---- The list
    const CollectiveList& list() const { return list_; }
    /// With both sets of amounts in step, and the text for the invoice in `info`.
    const std::vector<Faktury>& rows() const { return rows_; }
    void toggle(const Faktury& document);
    void take_off(const Faktury& row);
    void discard() { list_.discard(); }
    void release_list() { list_.release(); }
    /// Stores the amounts and the claim in the row and in its document. A text of the user's own stays on the row.
    void correct(const Faktury& typed);

    // ---- Totals
    const SettledAmounts& zloty() const { return zloty_; }
    /// These three are in the invoice's currency.
    Decimal net() const { return (in_currency() ? foreign_ : zloty_).sum(); }
    Decimal vat() const { return vat_on(net(), vat_code_); }
    Decimal gross() const { return net() + vat(); }
    Decimal vat_in_zloty() const { return in_currency() ? to_zloty(vat()) : vat(); }
    /// In a currency, the net and the VAT of the list, each turned into złoty. The registration instead adds up the
    /// totals that it stores, which may differ from this by a few grosze without currency priority.
    Decimal gross_in_zloty() const { return in_currency() ? to_zloty(net()) + vat_in_zloty() : gross(); }
    /// Whether some amount is negative, which calls for a reason.
    bool is_correcting() const { return correcting_; }

    // ---- Registration
    void require_complete() const;
    /// Writes the invoice, settles the documents and empties the stored list, all or nothing. `rows` stay for printing.
    void register_invoice();
    const std::optional<Faktury>& registered() const { return registered_; }
    DocumentPrint print() const;

private:
    void load_choices();
    void save_choices();
    int standard_rate(Date date) const;
    /// The złoty and the currency totals as they are registered.
    std::pair<SettledAmounts, SettledAmounts> registered_totals() const;
    Faktury document() const;
    std::vector<Obroty> document_lines() const;
    void settle_sources(db::Tx& tx, const Faktury& invoice) const;

    Context& ctx_;
    CollectiveList list_;
    std::vector<Faktury> rows_;
    SettledAmounts zloty_, foreign_;
    QString buyer_text_;
    bool buyer_abroad_ = false;
    bool currency_first_ = false;
    bool correcting_ = false;
    int vat_code_ = 0;
    std::optional<Faktury> registered_;
};

}  // namespace vuk::documents
