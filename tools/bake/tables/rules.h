#pragma once

#include <vector>

#include "bake/tables/map_source.h"
#include "bake/tables/table_source.h"

/// What the game's code relies on in its tables. Each check fails on the line that breaks a rule.
namespace bake::tables {

using Catalogue = Sheet<proDrav::PatternPropsDefine>;
using MapSheet = Sheet<proDrav::MapGreateInfo>;
using MatchSheet = Sheet<proDrav::MatchInfo>;

/// `maps` holds the grid of each row of `sheet`.
void CheckMaps(const MapSheet& sheet, const std::vector<MapSource>& maps);
void CheckMatches(const MatchSheet& matches, const MapSheet& maps);
void CheckPersonalMatches(const MatchSheet& matches, const MapSheet& maps);
void CheckCharacters(const Sheet<proDrav::CharacterProperty>& characters);
void CheckProps(const Sheet<proDrav::PropsGenerateTableDefine>& props);

void CheckCatalogue(const Catalogue& catalogue);
void CheckEggs(const Sheet<proDrav::PatternEggDefine>& eggs, const Catalogue& catalogue);
void CheckShop(const Sheet<proDrav::PatternShopDefine>& shop, const Catalogue& catalogue);
void CheckBox(const Sheet<proDrav::PatternGameListDefine>& game, const Catalogue& catalogue);
void CheckSignIn(const Sheet<proDrav::PatternSignListDefine>& days, const Catalogue& catalogue);
void CheckTasks(const Sheet<proDrav::PatternTaskListDefine>& tasks, const Catalogue& catalogue);
void CheckSettlement(const Sheet<proDrav::PatternSettlement>& settlement);
void CheckSections(const Sheet<proDrav::PatternSectionListDefine>& sections);

}  // namespace bake::tables
