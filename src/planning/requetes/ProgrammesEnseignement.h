// Teaching programmes of resources, the services through which they are taught (a programme, a subject and the
// resources of one IdentRPR) and their ordered contents, with the two calls of the programme-content service that
// keep the order numbers consistent. They read the planning base in use (BaseZKEnCours); the read routines answer 0
// or empty when nothing matches. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/requetes/RelationParenteCours.h"

namespace korvo {

KORVO_RS(ProgrammesEnseignement, AppelServiceContenu, "%s : échec sur le contenu de programme %u");

// The resources of the rows (programme, subject, service), as a set: the teachers only, or only the others.
std::vector<uint32_t> RessourcesDuServiceDeProgramme(uint32_t ANumeroProgramme, uint32_t AIdentRPR,
                                                     uint32_t ANumeroMatiere, bool AProfesseurs);
// The programmes the resource takes part in (programme-resource rows), as a set; empty unless the resource is a
// teacher exactly when AProfesseur says so.
std::vector<uint32_t> ProgrammesDeRessource(uint32_t ANumeroRessource, bool AProfesseur);
// The service of the subject whose teachers and other resources are exactly those given, in a programme of
// ARessourceProgramme: for each programme (ascending) the first such service (ascending); the last programme that
// has one wins. 0 when none.
uint32_t IdentServiceDeProgramme(uint32_t ARessourceProgramme, const std::vector<uint32_t>& AProfesseurs,
                                 uint32_t ANumeroMatiere, const std::vector<uint32_t>& AAutresRessources);
uint32_t RessourceDuProgramme(uint32_t ANumeroProgramme);
// The programme's contents in name order (none for programme 0).
std::vector<uint32_t> ContenusDuProgramme(uint32_t ANumeroProgramme);
uint32_t ContenuDuProgrammeParOrdre(uint32_t ANumeroProgramme, int32_t ANoOrdre);
// The programme's contents (those with an order number below ALimiteOrdre when it is not 0) by ascending number,
// each made current, until ARappel answers true; answers that. The contents cursor is put back on every path.
bool PourContenusDuProgramme(uint32_t ANumeroProgramme, int32_t ALimiteOrdre, const TRappelCurseurs& ARappel,
                             void* AData);
uint32_t ProgrammeDuContenu(uint32_t ANumeroContenu);
int32_t NoOrdreContenu(uint32_t ANumeroContenu);
int32_t NoOrdreContenuCourant();
// 1 + the highest order number of the programme's contents; 1 without contents.
int32_t ProchainNoOrdreContenu(uint32_t ANumeroProgramme);
// Every content of the programme whose order number is above ANoOrdre moves one lower (ascending order numbers);
// false when a move failed (the others are still tried).
bool DecalerContenusApres(uint32_t ANumeroProgramme, int32_t ANoOrdre);
// The service's ModifierNoOrdre without inversion; false (and a journal line) when it raised.
bool ModifierNoOrdreContenu(uint32_t ANumeroContenu, int32_t ANoOrdre);
// The service's SupprimerTableau, going on after an error; true when the result reports no failure, false (and a
// journal line) when it raised. An empty array answers true without a call.
bool SupprimerContenus(const std::vector<uint32_t>& AContenus);

}  // namespace korvo
