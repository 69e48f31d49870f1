// The one place where failures end: what the user is told, and whether the program can go on.
#pragma once

#include "lib/context.h"

namespace vuk::shell {

/// The failed action has been undone by now. Trouble from outside (a file, the disk, a printer, the connection) is told
/// and work goes on; a damaged container is offered for repair; a mistake in the program ends it.
void P_ErrHandle(Context& ctx, const Failure& failure);

/// Tells that a file is read-only, and returns when the user wants it tried again; otherwise a Refusal ends the action
/// with the news that nothing was stored. Context::on_read_only.
void retry_read_only(Context& ctx, const Failure& failure);

/// Has every write on a read-only file ask so: the database's, the settings' and every other file's. A file written
/// inside a transaction is tried again with the whole transaction, so the question waits until that is undone.
void ask_when_read_only(Context& ctx);

/// The family's English message for a failed lock.
void err_fix(const Failure& failure);

/// Ends the program at once: the plain way out, which nothing in the program takes.
void QUIT_FUN(Context& ctx);

}  // namespace vuk::shell
