// The long texts that a new installation starts with. The firms, towns and people in them are invented.
#pragma once

namespace vuk::default_text {

extern const char* const consent_to_processing;
extern const char* const consent_to_own_marketing;
extern const char* const consent_to_importer_marketing;
extern const char* const information_clause;
extern const char* const service_promises;
extern const char* const data_processing_notice;
/// A campaign's letter and its envelope, whose lines end with a carriage return alone, the last one too.
extern const char* const campaign_letter;
extern const char* const campaign_envelope;
/// The replacement car's loan contract, with the placeholders that the contract print fills.
extern const char* const loan_contract;
/// The notice on personal data that the schedule keeps.
extern const char* const schedule_data_notice;

}  // namespace vuk::default_text
