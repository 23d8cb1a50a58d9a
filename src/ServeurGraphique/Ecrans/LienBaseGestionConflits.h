// The base users screen's link to the loaded planning base, without Qt: what the base tells of its user and group
// copies (each against the user base: still there, its login, the built-in user), the owner and modifier queries,
// whether a copy may be deleted, and the commands on a copy through the base's service proxies (hand-over of owned
// data, deletion, preference files reset, the preference file's path). Main thread only (the base's thread).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/Ecrans/ReglesGestionConflitsBase.h"

namespace korvo {

class TBaseXiZK;
class TNetBase;

KORVO_RS(LienBaseGestionConflits, SuppressionRefusee, "Suppression de la copie %0:s refusée");
KORVO_RS(LienBaseGestionConflits, CopieReferencee, "elle est encore référencée dans la base");
KORVO_RS(LienBaseGestionConflits, ReinitialisationRefusee, "Réinitialisation des préférences de %0:s refusée");

struct TCopiesConflitsBase {
  std::vector<TCopieUtilisateurConflit> Utilisateurs;  // in the user-copy table's order
  std::vector<TCopieGroupeConflit> Groupes;
};

// Every user copy and group copy of the base, read against the user base that the base's copies name.
TCopiesConflitsBase LireCopiesConflitsBase(TBaseXiZK& ABase);
// The base's query: nothing refers to the user copy, or the group copy has no member and no request.
bool CopieSupprimable(TBaseXiZK& ABase, const TypeAdministre& AAdministre);

// The owned data of a user copy handed to another; false when the base refused (nothing is handed over then).
bool TransfererDonneesCopie(TBaseXiZK& ABase, uint32_t ACopie, uint32_t ARemplacant);
// Deleted only when the base's query allows it; a refusal or failure leaves a journal line and gives false.
bool SupprimerCopie(TBaseXiZK& ABase, const TypeAdministre& AAdministre, const std::string& ANom);

enum class TIssueReinitialisation : uint8_t { Faite, FichierInexistant, UtilisateurConnecte, Echec };
// The user's preference file (or print preference file) of the base's product removed by the base's service; a
// failure leaves a journal line.
TIssueReinitialisation ReinitialiserPreferencesCopie(TBaseXiZK& ABase, TNetBase& ANet, uint32_t ACopie,
                                                     bool AImpression, const std::string& ANom);
// That file's path (the one the reset removes); empty without a user base user or a base file.
std::string CheminPreferencesCopie(TBaseXiZK& ABase, const TNetBase& ANet, uint32_t ACopie, bool AImpression);

}  // namespace korvo
