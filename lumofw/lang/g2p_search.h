#pragma once

#include "lumofw/lang/g2p_table.h"

namespace lumofw {

/// The phonemes of a text by a table's entries, separated by blanks. Nothing for a text that is not
/// UTF-8 of the basic plane and, when `strict`, for one with a character that no entry covers.
std::optional<std::string> findPhonemes(const G2pTable &table, std::string_view text, bool strict);

} // namespace lumofw
