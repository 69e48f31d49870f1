// The voivodeship that a Polish postal code belongs to.
#pragma once

#include <QString>
#include <vector>

namespace vuk {

struct PostalArea {
    /// A postal code in which "*" is any character: "67-2**".
    QString pattern;
    QString voivodeship;
};

/// The areas of the whole country; no two of them overlap.
const std::vector<PostalArea>& fill_kod();
/// The voivodeship of a code such as "90-001", in plain letters ("lodzkie"); "" when there is none.
QString ask_kod(const QString& postal_code);

}  // namespace vuk
