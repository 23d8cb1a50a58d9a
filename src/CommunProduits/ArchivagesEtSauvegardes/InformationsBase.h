// The texts of the base information window: its caption, the version of the base file, the last change, and the
// summary lines of what the base holds (the optional sites, students and curriculum lines only when the base
// manages them). Main thread only (the card is read from the loaded base by the caller).
#pragma once

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "planning/stockage/CarteIdentiteZK.h"

namespace korvo {

KORVO_RS(InformationsBase, Titre, "Informations sur %s");
KORVO_RS(InformationsBase, Version, "Version de la base :");
KORVO_RS(InformationsBase, DerniereModification, "Dernière modification :");
KORVO_RS(InformationsBase, Emplacement, "Emplacement :");
KORVO_RS(InformationsBase, Recapitulatif, "Récapitulatif des principales données :");
KORVO_RS(InformationsBase, Matieres, " - %s matières");
KORVO_RS(InformationsBase, Enseignants, " - %s enseignants");
KORVO_RS(InformationsBase, Promotions, " - %s promotions");
KORVO_RS(InformationsBase, TDs, " - %s TDs");
KORVO_RS(InformationsBase, Options, " - %s options");
KORVO_RS(InformationsBase, Regroupements, " - %s regroupements");
KORVO_RS(InformationsBase, Salles, " - %s salles");
KORVO_RS(InformationsBase, Sites, " - %s sites");
KORVO_RS(InformationsBase, Etudiants, " - %s étudiants");
KORVO_RS(InformationsBase, Parents, " - %s parents");
KORVO_RS(InformationsBase, AbsencesEtudiants, " - %s absences d'étudiants");
KORVO_RS(InformationsBase, Devoirs, " - %s devoirs");
KORVO_RS(InformationsBase, Notes, " - %s notes");
KORVO_RS(InformationsBase, Appreciations, " - %s appréciations");
KORVO_RS(InformationsBase, Cours, " - %s cours");
KORVO_RS(InformationsBase, Modules, " - %s modules");
KORVO_RS(InformationsBase, Cursus, " - %s cursus");
KORVO_RS(InformationsBase, Demandes, " - %s demandes de réservation");
KORVO_RS(InformationsBase, Contenus, " - %s ensemble de contenus");
KORVO_RS(InformationsBase, DocumentsJoints, " - %s documents joints");

// "Informations sur Lycee" for "/bases/Lycee.zek".
std::string TitreInformationsBase(const std::string& AFichierBase);
// The application's name and a blank (nothing without a name), then the first four numbers joined by ".".
std::string TexteVersionBase(const TypeVersion& AVersion);
// "dd/mm/yyyy hh:nn:ss"; empty for 0.
std::string TexteDateHeure(TDateTime ADate);
// The memo's lines in order; the location line only with `AAvecEmplacement`.
std::vector<std::string> LignesInformationsBase(const TCarteIdentiteZK& ACarte, const std::string& AVersion,
                                                const std::string& ADate, const std::string& ADossier,
                                                bool AAvecEmplacement);

}  // namespace korvo
