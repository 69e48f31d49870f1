// A group of clients for one CRM action, found from a pasted list of VINs or tax numbers, one per line.
#pragma once

#include "crm/rules/entry.h"

namespace vuk::crm {

/// A line that found a client, with what the declaration shows of him.
struct GroupLine {
    /// The VIN as pasted, or the tax number reduced to its letters and digits.
    QString info;
    int client = 0;
    QString name_1, name_2;
    QString first_name, surname, mobile, email;
};

/// Each line in turn: 17 characters are a VIN (the owner of its vehicle card), ten letters and digits are a tax
/// number (the holder with the lowest code). Lines that find no client are left out.
std::vector<GroupLine> decode_group(const Context& ctx, const QString& text);
/// How the declaration shows a decoded line.
QString decoded_text(const GroupLine& line);
/// What the entry notes for the member: the contact person as surname and first name.
GroupMember member_of(const GroupLine& line);

}  // namespace vuk::crm
