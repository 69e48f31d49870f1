// The card on the vehicle page, as it is shown, entered and corrected.
#pragma once

#include "lib/vehicle_cards.h"
#include "vehicles/rules/showroom.h"

namespace vuk::vehicles {

/// What the other tables say about the vehicle.
struct CardFacts {
    QString order_history;
    bool has_open_order = false;
    bool has_declined_work = false;
    int campaigns = 0;
    int unsettled_campaigns = 0;
    QString sales_state;
    QString driver;
    /// "pr.loj.-3" in the vehicle's third year.
    QString loyalty;
};

class CardDraft {
public:
    explicit CardDraft(Context& ctx) : ctx_(ctx) {}

    /// Starts from the stored card; a blank one stands for no vehicle.
    void show(const Main& stored);
    /// Starts a card that takes only its make and fuel from the one with the highest number.
    void begin_new();
    /// 0 for a new card, and when no vehicle is shown.
    int number() const { return stored_.pozycja; }
    const Main& stored() const { return stored_; }

    /// The owner becomes the user too.
    void choose_owner(int code);
    void choose_user(int code);
    void set_loyalty(bool member);
    bool has_contract() const;
    void set_contract(bool has);
    void toggle_licence();
    /// Fills an empty model from the model type. False when the list has no such type.
    bool apply_model_type();

    /// For each keystroke of a new card's VIN. One that another card holds is emptied and refused; for one that the
    /// showroom knows it gives that vehicle.
    std::optional<ShowroomVehicle> check_new_vin();
    void take_over(const ShowroomVehicle& vehicle);

    /// Stores the card, and its telephone and e-mail in its client.
    Main save();

    /// Its name lines, telephone and e-mail are those of its client, when it has one.
    Main card;
    CardFacts facts;
    QString owner_description, user_description, owner_mark;
    bool loyalty_ticked = false;

private:
    void describe_parties();
    /// `displayed` when the card is shown anew, rather than given another client.
    void show_holder(bool displayed = false);
    void follow_typed_codes();
    void write_back_contact(db::Tx& tx) const;

    Context& ctx_;
    Main stored_;
    bool is_new_ = false;
    /// As it was put on the card, so that typing can be told from it.
    VehicleHolder holder_;
    /// The client's own telephone and e-mail at that moment, so that a newer one of another workstation is kept.
    QString client_phone_, client_mail_;
};

/// The category and the accountants' marks: a Refusal when the vehicle may get no order, otherwise perhaps a warning.
/// `warn` is called at most once, and may be followed by the refusal.
void check_before_order(const Context& ctx, const Main& card, const std::function<void(const Message&)>& warn);

QStringList vehicle_classes(const Context& ctx);
QStringList insurers(const Context& ctx);
/// "Dat.rej." or "Dat.kor." with the moment and the login; "" without a moment.
QString stamp_text(const QString& caption, DateTime moment, const QString& login);

}  // namespace vuk::vehicles
