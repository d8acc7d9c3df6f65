/*
 * Joins the three identity strings with underscores, leaving out the offsets.
 */
#include "ModelIdentity.h"

std::string VersionText(const ModelIdentity& identity)
{
    return std::string(identity.typeLiteral) + "_" + identity.version + "_" + identity.date;
}
