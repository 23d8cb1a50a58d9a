// Guarded calls of the resource services of the planning base in use (GetBaseXiZK) for code that is not itself a
// service (imports, verification, queries): each fetches the service from the base's proxy list, calls one method
// in the caller's transaction, and answers success or failure; what the service raised is written to the journal
// (category "Base": the routine, the resource and the exception's text), never passed on, except where said.
// Main thread only: the routines use the planning base in use and move its resource cursor.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/I_Disponibilites.h"

namespace korvo {

// Set by RessourceModifierNom when a service refused a change for insufficient rights; the caller clears it.
bool& RefusDroitsInsuffisants();

// The whole record.
bool RessourceModifier(uint32_t ARessource, TypeRessource& ARecord);
// A refusal carrying the insufficient-rights result also sets RefusDroitsInsuffisants; exceptions outside the
// Exception family pass.
bool RessourceModifierNom(uint32_t ARessource, const std::string& ANom);
bool RessourceModifierEffectifSaisi(uint32_t ARessource, int32_t AEffectif);
bool RessourceModifierIdentifiant(uint32_t ARessource, const std::string& AIdentifiant);
bool RessourceModifierLibelleLong(uint32_t ARessource, const std::string& ALibelle);
// Whether the follow-up of publication is mandatory; by default the product's feature switch. No call (false) when
// weeks are added while it is not.
std::function<bool()>& SuiviPublicationObligatoire();
bool RessourceMettreAJourDomaineModifie(uint32_t ARessource, bool AAjout, const TypeDomaine& ADomaine);
// Continuing on errors; true when no result comes back or the result reports no failure.
bool RessourceSupprimerTousLesLiens(uint32_t ARessource);
// The link between two parts of a class; true when the created link exists (ANumeroCree).
bool RessourceAjouterLien(uint32_t ARessource1, uint32_t ARessource2, uint32_t& ANumeroCree);
// The service's outcome, or RMI_Erreur (3) on any exception. Days are grid columns, places places of the day.
TypeResultatModificationDisponibilite RessourceAjouterUneDisponibilite(uint32_t ARessource,
                                                                       TypeGenreDisponibilite AGenre,
                                                                       const TypeDomaine& ADomaine,
                                                                       int32_t APremierJour, int32_t ADernierJour,
                                                                       int32_t APlaceJourDebut, int32_t APlaceJourFin);
TypeResultatModificationDisponibilite RessourceEnleverUneDisponibilite(uint32_t ARessource,
                                                                       TypeGenreDisponibilite AGenre,
                                                                       const TypeDomaine& ADomaine,
                                                                       int32_t APremierJour, int32_t ADernierJour,
                                                                       int32_t APlaceJourDebut, int32_t APlaceJourFin);
// Continuing on errors. No call and true for no resource; the numbers a failed batch lists are appended to
// ANonSupprimees when given.
bool RessourceSupprimerTableau(const std::vector<uint32_t>& ARessources,
                               std::vector<uint32_t>* ANonSupprimees = nullptr);

// Creations through the genre's service: the new resource's number, the resource table's cursor on it; 0 (journalled)
// on any exception.
uint32_t ClasseCreer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif, TColor ACouleur);
uint32_t GroupeCreer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif, TColor ACouleur);
uint32_t OptionCreer(const std::string& ACode, const std::string& ANom, TColor ACouleur, uint32_t APartition,
                     uint32_t AEffectif);
uint32_t ProfesseurCreer(const std::string& ACode, const std::string& ANom, const std::string& APrenom,
                         int32_t AApportAnnuel);
uint32_t SalleCreer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif);
uint32_t TDCreer(const std::string& ACode, const std::string& ANom, TColor ACouleur, uint32_t APartition,
                 bool ACreerRelationsTDs, uint32_t AEffectif);

// Teachers, rooms and groups: true when the call returns, false (journalled) on any exception.
bool ProfesseurModifierMotDePasse(uint32_t ARessource, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquer);
bool ProfesseurModifierIdentifiantConnexion(uint32_t ARessource, const TypeLoginChiffre& AIdentifiant);
bool ProfesseurModifierEmail(uint32_t ARessource, const std::string& AEmail);
bool ProfesseurModifierTelephonePortable(uint32_t ARessource, const std::string& ATelephone);
bool ProfesseurModifierTelephonePortableIndicatif(uint32_t ARessource, const std::string& AIndicatif);
bool ProfesseurModifierIdentifiantCAS(uint32_t ARessource, const TypeLoginChiffre& AIdentifiantCAS);
// True when no result comes back or the result reports no failure; ATexte receives the result's text (emptied
// when there is none).
bool ProfesseurModifierReceptionSMS(uint32_t ARessource, bool AReception, std::string& ATexte);
bool ProfesseurModifierReceptionEMAIL(uint32_t ARessource, bool AReception, std::string& ATexte);
bool SalleModifierSite(uint32_t ARessource, uint32_t ASite);
bool GroupeAjouterComposante(uint32_t ARessource, uint32_t AGroupe);

}  // namespace korvo
