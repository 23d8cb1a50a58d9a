// The subject service called as a yes-or-no (the subject import's calls), the default name of a subject still to be
// specified, and the mobility a course may take. They work on the planning base in use (BaseZKEnCours); the course
// cursor is put back on every path.
//
// Main thread only: they move the base's shared cursors and rely on the caller's transaction.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "planning/schema/Type_MobiliteCours.h"

namespace korvo {

KORVO_RS(MatiereEtMobilite, MatiereAPreciser, "Matière à préciser");
KORVO_RS(MatiereEtMobilite, AppelServiceMatiere, "%s : échec sur la matière %u");

// Each calls one operation of the subject service and answers true, or false when it raised (the exception is
// written to the journal). CreerMatiere answers whether the created subject can then be made current.
bool CreerMatiere(const std::string& ACode, const std::string& ALibelle, TColor ACouleur);
bool ModifierCodeMatiere(uint32_t ANumeroMatiere, const std::string& ACode);
bool ModifierLibelleMatiere(uint32_t ANumeroMatiere, const std::string& ALibelle);
bool ModifierNomCompletMatiere(uint32_t ANumeroMatiere, const std::string& ANomComplet);
bool ModifierIdentifiantMatiere(uint32_t ANumeroMatiere, const std::string& AIdentifiant);
bool ModifierCoeffMatiere(uint32_t ANumeroMatiere, uint32_t ACoeff);
bool ModifierMaxHeuresJourMatiere(uint32_t ANumeroMatiere, int32_t AMaxHeuresJour);
bool ModifierMaxHeuresHebdoMatiere(uint32_t ANumeroMatiere, int32_t AMaxHeuresHebdo);

// The text "Matière à préciser" in the active language; its unaccented form when the translation is empty.
std::string NomMatiereAPreciser();

// Whether the course may be split (false for a missing course).
bool CoursFractionnable(uint32_t ANumeroCours);
// Determine, plus one when the course is mobile, plus one more when it is superposable (Determine when missing).
TypeMobiliteCours MobiliteCours(uint32_t ANumeroCours);
// The mobilities the course may change to (empty for a missing course).
TypeEnsembleMobiliteCours MobilitesPossibles(uint32_t ANumeroCours);
// Whether the course may become fractionable or not as asked with the mobility asked (false for a missing course).
bool ModificationMobilitePossible(uint32_t ANumeroCours, bool AFractionnable, TypeMobiliteCours AMobilite);

}  // namespace korvo
