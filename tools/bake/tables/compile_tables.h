#pragma once

#include <functional>
#include <map>
#include <string>

#include "bake/tables/source_line.h"

/// Turns the table and map sources into the sixteen binary tables, refusing any that break a rule of the game.
namespace bake::tables {

/// Gives the source at a path below content/tables/.
using SourceReader = std::function<SourceText(const std::string& path)>;

/// The bytes of each table, by table name.
std::map<std::string, std::string> CompileTables(const SourceReader& read);

}  // namespace bake::tables
