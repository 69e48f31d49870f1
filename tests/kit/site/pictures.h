// Pictures that a site's settings name, such as the page that prints on the back of an order or an invoice.
#pragma once

#include <QStringList>

#include "platform/base/path.h"

namespace vuk::test {

/// Draws a portrait page with a heading and numbered paragraphs into `file` (PNG or JPEG, by its suffix).
Path draw_page_picture(const Path& file, const QString& heading, const QStringList& paragraphs);

/// The workshop's terms of repair, as a firm would print them on the back of its papers.
Path draw_terms_picture(const Path& file);

}  // namespace vuk::test
