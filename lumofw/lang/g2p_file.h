#pragma once

#include "lumofw/lang/g2p_table.h"

#include <cstdio>

namespace lumofw {

inline constexpr char g2pTag[] = "LumofwLang/G2P";

/// Reads a "G2PB" file into `table` and returns a status code. A missing or faulty file gives
/// LUMOFW_ERROR_IO and a line in the trace.
int loadG2pFile(const char *path, G2pTable &table);
/// The same from an open file, which the trace calls `name`.
int readG2pFile(std::FILE *file, const char *name, G2pTable &table);

} // namespace lumofw
