// Guarded calls of the resource services of the planning base in use (GetBaseXiZK) for code that is not itself a
// service (imports, verification, queries): each fetches the service from the base's proxy list, calls one method
// in the caller's transaction, and answers success or failure; what the service raised is written to the journal
// (category "Base": the routine, the resource and the exception's text), never passed on, except where said.
// Main thread only: the routines use the planning base in use and move its resource cursor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

// Set by RessourceModifierNom when a service refused a change for insufficient rights; the caller clears it.
bool& RefusDroitsInsuffisants();

// The whole record.
bool RessourceModifier(uint32_t ARessource, TypeRessource& ARecord);
// A refusal carrying the insufficient-rights result also sets RefusDroitsInsuffisants; exceptions outside the
// Exception family pass.
bool RessourceModifierNom(uint32_t ARessource, const std::string& ANom);
// Continuing on errors. No call and true for no resource; the numbers a failed batch lists are appended to
// ANonSupprimees when given.
bool RessourceSupprimerTableau(const std::vector<uint32_t>& ARessources,
                               std::vector<uint32_t>* ANonSupprimees = nullptr);

}  // namespace korvo
