// The vehicle outlines that a picture server offers, in place of the ones that the program draws itself.
#pragma once

#include "lib/context.h"

namespace vuk::mainwin {

/// Writes the bundle's pictures into the outline folder. Only a bare file name that begins with "pic" counts, and only
/// with content that is a picture. False, and nothing is written, when the bundle is not XML.
bool unpack_picture_bundle(const Context& ctx, const QByteArray& xml);

/// When an outline is missing: offers the download where a server is set, and otherwise draws it.
void check_outlines(Context& ctx);

}  // namespace vuk::mainwin
