#include "model/constants/DatabaseSetup.h"

namespace tivora::model {

namespace {
// Generated at configure time from assets/database/blueprint_v1.sql.
constexpr char blueprintScript[] =
#include "model/constants/BlueprintSql.inc"
    ;
} // namespace

std::string_view DatabaseSetup::blueprintSql()
{
    return std::string_view(blueprintScript, sizeof(blueprintScript) - 1);
}

} // namespace tivora::model
