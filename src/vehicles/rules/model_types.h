// The list of model types: the maker's type codes, each with its description and labour rate.
#pragma once

#include "lib/context.h"
#include "schema/vuk/typy_mdl.h"

namespace vuk::vehicles {

/// In the order of their codes.
db::Query<TypyMdl> model_types(const Context& ctx);
std::optional<TypyMdl> find_model_type(const Context& ctx, const QString& code);
/// The first type whose code begins with what the user typed.
std::optional<TypyMdl> search_model_type(const Context& ctx, const QString& typed);

/// Gives a list without any code its first one, "999999".
void ensure_base_model_type(Context& ctx);
/// Writes the details under the draft's code, into the type that has it or into a new one.
TypyMdl save_model_type(Context& ctx, const TypyMdl& draft);
void delete_model_type(Context& ctx, const TypyMdl& type);

/// `code` when a model type may carry it as its labour rate, else "".
QString model_rate_code(const QString& code);

}  // namespace vuk::vehicles
