#include "ServeurGraphique/Ecrans/ReglesProfilsUtilisateurs.h"

#include <algorithm>
#include <array>

#include "bases/Utilisateurs/DroitsProfil.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo {

namespace {

// The captions by position, resource strings; 1 and 56 are carried but shown by no box.
KORVO_RS(EcrListeProfilsUtilisateurs, Droit00, "Activer le mode Usage Exclusif");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit02, "Réserver des salles en créant des cours");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit03, "Rechercher des salles pour les cours existants");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit04, "Gérer les salles pour les cours dont l'accès est limité");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit05, "Consulter les enseignants (liste, emplois du temps...)");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit06, "Accéder à leur occupation");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit07, "Consulter les cours");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit08, "Consulter les décomptes horaires des matières");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit09, "Consulter les décomptes horaires des enseignants");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit10, "Consulter les décomptes horaires des promotions");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit11, "Consulter les décomptes horaires des salles");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit12, "Créer des matières");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit13, "Supprimer des matières");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit14, "Modifier des matières");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit15, "Créer des enseignants");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit16, "Supprimer des enseignants");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit17, "Modifier des enseignants");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit18, "Créer des promotions");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit19, "Supprimer des promotions");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit20, "Modifier des promotions");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit21, "Créer des TD et options");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit22, "Supprimer des TD et options");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit23, "Modifier des TD et options");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit24, "Créer des étudiants");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit25, "Supprimer des étudiants");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit26, "Modifier des étudiants");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit27, "Créer des salles");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit28, "Supprimer des salles");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit29, "Modifier des salles");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit30, "Créer des cours");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit31, "Supprimer des cours");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit32, "Modifier des cours (sauf les salles)");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit33, "Lancer le placement automatique");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit34, "Répartir les cours dans les salles");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit35, "Utiliser le Service web");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit36, "Simuler une recherche et une réservation de salles");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit37, "Autoriser l'envoi d'e-mail");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit38, "Créer des cursus/modules");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit39, "Supprimer des cursus/modules");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit40, "Modifier des cursus/modules");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit41, "Autoriser les impressions");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit42, "Autoriser la génération de fichier PDF");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit43, "Autoriser l'export des emplois du temps au format iCal");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit44, "Autoriser l'édition des lettres et SMS types");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit45, "Autoriser l'envoi de SMS");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit46, "Autoriser la génération de pages HTML");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit47, "Autoriser la copie de base");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit48, "Créer des calendriers");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit49, "Modifier des calendriers");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit50, "Supprimer des calendriers");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit51, "Accéder aux absences");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit52, "Accéder aux plannings");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit53, "Accéder aux états récapitulatifs");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit54, "Accéder aux courriers et SMS");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit55, "Accéder aux stages");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit57,
         "Permettre les demandes de réservation pour les salles dont l'accès est limité");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit58, "Même si les salles sont occupées");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit59, "Créer des parents");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit60, "Supprimer des parents");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit61, "Modifier des parents");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit62, "Consulter les coûts horaires");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit63, "Consulter/Modifier les coûts horaires");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit64, "Accéder à la notation");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit65, "Gérer les calendriers et périodes de notation");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit66, "Gérer les modules et services de notation");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit67, "Gérer les sous-services");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit68, "Gérer les devoirs et les notes");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit69, "Modifier les paramètres de calcul des moyennes");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit70, "Consulter les relevés et bulletins de notes");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit71, "Gérer les maquettes de relevés et de bulletin de notes");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit72, "Saisir les appréciations des enseignants");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit73, "Consulter les résultats");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit74, "Autoriser l'envoi des courriers et SMS de la catégorie Mot de passe");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit75, "Gérer les affichages pour panneaux lumineux");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit76, "Autoriser les exports");
KORVO_RS(EcrListeProfilsUtilisateurs, Droit77, "Autoriser les imports");

struct TDroitAffiche {
  const TChaineRessource* Libelle;
  bool EspaceSecretariat;
};

constexpr std::array<TDroitAffiche, kNombreDroitsProfil> kDroits{{
    {&EcrListeProfilsUtilisateurs_RS_Droit00, false},
    {nullptr, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit02, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit03, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit04, true},
    {&EcrListeProfilsUtilisateurs_RS_Droit05, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit06, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit07, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit08, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit09, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit10, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit11, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit12, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit13, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit14, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit15, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit16, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit17, true},
    {&EcrListeProfilsUtilisateurs_RS_Droit18, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit19, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit20, true},
    {&EcrListeProfilsUtilisateurs_RS_Droit21, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit22, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit23, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit24, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit25, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit26, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit27, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit28, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit29, true},
    {&EcrListeProfilsUtilisateurs_RS_Droit30, true},
    {&EcrListeProfilsUtilisateurs_RS_Droit31, true},
    {&EcrListeProfilsUtilisateurs_RS_Droit32, true},
    {&EcrListeProfilsUtilisateurs_RS_Droit33, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit34, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit35, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit36, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit37, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit38, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit39, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit40, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit41, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit42, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit43, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit44, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit45, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit46, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit47, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit48, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit49, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit50, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit51, true},
    {&EcrListeProfilsUtilisateurs_RS_Droit52, true},
    {&EcrListeProfilsUtilisateurs_RS_Droit53, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit54, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit55, false},
    {nullptr, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit57, true},
    {&EcrListeProfilsUtilisateurs_RS_Droit58, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit59, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit60, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit61, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit62, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit63, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit64, true},
    {&EcrListeProfilsUtilisateurs_RS_Droit65, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit66, true},
    {&EcrListeProfilsUtilisateurs_RS_Droit67, true},
    {&EcrListeProfilsUtilisateurs_RS_Droit68, true},
    {&EcrListeProfilsUtilisateurs_RS_Droit69, true},
    {&EcrListeProfilsUtilisateurs_RS_Droit70, true},
    {&EcrListeProfilsUtilisateurs_RS_Droit71, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit72, true},
    {&EcrListeProfilsUtilisateurs_RS_Droit73, true},
    {&EcrListeProfilsUtilisateurs_RS_Droit74, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit75, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit76, false},
    {&EcrListeProfilsUtilisateurs_RS_Droit77, false},
}};

constexpr uint8_t M = kListeModification, C = kListeConsultation, MC = M | C;

// Display order within a category: Généralités' PanelModif then PanelModifEtConsult; Notation's 70 below 69, 73
// last.
const std::vector<TCaseDroitProfil> kCases{
    {"SBActiverUsageExclusif1", 0, CP_Generalites, M},
    {"SBPlacementAutomatique1", 33, CP_Generalites, M},
    {"SBRepartirSalles1", 34, CP_Generalites, M},
    {"SBActiverServiceWeb1", 35, CP_Generalites, M},
    {"SBActiverEnvoiSMS1", 45, CP_Generalites, M},
    {"SBActiverGenerationPagesHTML1", 46, CP_Generalites, M},
    {"SBActiverCopierBase", 47, CP_Generalites, M},
    {"SBActiverLesImports", 77, CP_Generalites, M},
    {"SBActiverImpressions1", 41, CP_Generalites, MC},
    {"SBActiverGenerationPDF1", 42, CP_Generalites, MC},
    {"SBActiverEnvoiMails1", 37, CP_Generalites, MC},
    {"SBActiverExportICal1", 43, CP_Generalites, MC},
    {"SBActiverLettresEtSMSTypes1", 44, CP_Generalites, MC},
    {"SBAutoriserLettreMDP", 74, CP_Generalites, MC},
    {"SBActiverLesExports", 76, CP_Generalites, MC},
    {"SBAutorisationMatiere1", 8, CP_Matieres, C},
    {"SBServiceMatiere1", 8, CP_Matieres, M},
    {"SBCreerMatiere1", 12, CP_Matieres, M},
    {"SBSupprimerMatiere1", 13, CP_Matieres, M},
    {"SBModifierMatiere1", 14, CP_Matieres, M},
    {"SBConsulterEnseignant1", 5, CP_Enseignants, C},
    {"SBConsulterOccEnseignant1", 6, CP_Enseignants, C},
    {"SBAutorisationProf1", 9, CP_Enseignants, C},
    {"SBConsulterCoutHoraire", 62, CP_Enseignants, C},
    {"SBServiceProf1", 9, CP_Enseignants, M},
    {"SBCreerProf1", 15, CP_Enseignants, M},
    {"SBSupprimerProf1", 16, CP_Enseignants, M},
    {"SBModifierProf1", 17, CP_Enseignants, M},
    {"SBModifierCoutHoraire", 63, CP_Enseignants, M},
    {"SBAutorisationDiplome1", 10, CP_Promotions, C},
    {"SBServiceDiplome1", 10, CP_Promotions, M},
    {"SBCreerDiplome1", 18, CP_Promotions, M},
    {"SBSupprimerDiplome1", 19, CP_Promotions, M},
    {"SBModifierDiplome1", 20, CP_Promotions, M},
    {"SBCreerTD1", 21, CP_Promotions, M},
    {"SBSupprimerTD1", 22, CP_Promotions, M},
    {"SBModifierTD1", 23, CP_Promotions, M},
    {"SBCreerEleve", 24, CP_Etudiants, M},
    {"SBSupprimerEleve", 25, CP_Etudiants, M},
    {"SBModifierEleve", 26, CP_Etudiants, M},
    {"SBCreerParent", 59, CP_Etudiants, M},
    {"SBSupprimerParent", 60, CP_Etudiants, M},
    {"SBModifierParent", 61, CP_Etudiants, M},
    {"SBAutorisationSalle1", 11, CP_Salles, C},
    {"SBVisualisationReservationSalle", 36, CP_Salles, C},
    {"SBReserversalleModif1", 2, CP_Salles, M},
    {"SBRechercheSalleModif1", 3, CP_Salles, M},
    {"SBGestionSalleModif1", 4, CP_Salles, M},
    {"SBCreationDemandeReservation2", 57, CP_Salles, M},
    {"SBCreationDEmandeReservationSiSalleOccupe2", 58, CP_Salles, M},
    {"SBAutorisationSalleModif1", 11, CP_Salles, M},
    {"SBCreerSalle1", 27, CP_Salles, M},
    {"SBSupprimerSalle1", 28, CP_Salles, M},
    {"SBModifierSalle1", 29, CP_Salles, M},
    {"SBConsulterCours1", 7, CP_Cours, C},
    {"SBReserverSalleCoursModif1", 2, CP_Cours, M},
    {"SBRechercheSalleCoursModif1", 3, CP_Cours, M},
    {"SBGestionSalleCoursModif1", 4, CP_Cours, M},
    {"SBCreationDemandeReservation", 57, CP_Cours, M},
    {"SBCreationDemandeReservationSiSalleOccupe", 58, CP_Cours, M},
    {"SBCreerCours1", 30, CP_Cours, M},
    {"SBSupprimerCours1", 31, CP_Cours, M},
    {"SBModifierCours1", 32, CP_Cours, M},
    {"SBCreerCursus1", 38, CP_Cursus, M},
    {"SBSupprimerCursus1", 39, CP_Cursus, M},
    {"SBModifierCursus1", 40, CP_Cursus, M},
    {"SBCreerCalendriers", 48, CP_Calendriers, M},
    {"SBModifierCalendriers", 49, CP_Calendriers, M},
    {"SBSupprimerCalendriers", 50, CP_Calendriers, M},
    {"SBAutoriserAccesAbsences", 51, CP_GroupesTravail, MC},
    {"SBAutoriserAccesPlanning", 52, CP_GroupesTravail, MC},
    {"SBAutoriserAccesEtatsRecap", 53, CP_GroupesTravail, MC},
    {"SBAutoriserAccesCourriersSMS", 54, CP_GroupesTravail, MC},
    {"SBAutoriserAccesStage", 55, CP_GroupesTravail, MC},
    {"SBAccesNotation", 64, CP_GroupesTravail, MC},
    {"SBGererCalendrierNotation", 65, CP_Notation, M},
    {"SBGererServiceNotation", 66, CP_Notation, M},
    {"SBGererSousServiceNotation", 67, CP_Notation, M},
    {"SBGererDevoirNotation", 68, CP_Notation, M},
    {"SBModifierCalculMoyenne", 69, CP_Notation, M},
    {"SBAccesReleveBulletin", 70, CP_Notation, MC},
    {"SBCreerMaquette", 71, CP_Notation, M},
    {"SBCreerAppreciation", 72, CP_Notation, M},
    {"SBAccesResultat", 73, CP_Notation, MC},
    {"SBGererPanneauLumineux", 75, CP_PanneauLumineux, M},
};

constexpr std::array<TLigneCategorie, 12> kCategoriesModification{{
    {CP_Generalites, "Généralités", "Autorisations concernant les généralités"},
    {CP_Matieres, "Matières", "Autorisations concernant les matières"},
    {CP_Enseignants, "Enseignants", "Autorisations concernant les enseignants"},
    {CP_Promotions, "Promotions/TD/Options", "Autorisations concernant les promotions"},
    {CP_Etudiants, "Etudiants/Parents", "Autorisations concernant les étudiants"},
    {CP_Salles, "Salles", "Autorisations concernant les salles"},
    {CP_Cours, "Cours", "Autorisations concernant les cours"},
    {CP_Cursus, "Cursus/modules", "Autorisations concernant les cursus"},
    {CP_Calendriers, "Calendriers", "Autorisations concernant les calendriers"},
    {CP_GroupesTravail, "Groupes de travail", "Groupes de travail"},
    {CP_Notation, "Notation", "Notation"},
    {CP_PanneauLumineux, "Panneau lumineux", "Panneau lumineux"},
}};

constexpr std::array<TLigneCategorie, 8> kCategoriesConsultation{{
    {CP_Generalites, "Généralités", "Autorisations concernant les généralités"},
    {CP_Matieres, "Matières", "Autorisations concernant les matières"},
    {CP_Enseignants, "Enseignants", "Autorisations concernant les enseignants"},
    {CP_Promotions, "Promotions", "Autorisations concernant les promotions"},
    {CP_Salles, "Salles", "Autorisations concernant les salles"},
    {CP_Cours, "Cours", "Autorisations concernant les cours"},
    {CP_GroupesTravail, "Groupes de travail", "Groupes de travail"},
    {CP_Notation, "Notation", "Notation"},
}};

bool Droit(const TypeDroitsProfil& ADroits, int32_t APosition) {
  return ChampDroitProfil(const_cast<TypeDroitsProfil&>(ADroits), APosition);
}
void SetDroit(TypeDroitsProfil& ADroits, int32_t APosition, bool AEtat) {
  ChampDroitProfil(ADroits, APosition) = AEtat;
}

// The work-group access rights, of which one at least stays set.
constexpr std::array<int32_t, 5> kGroupesTravail{51, 52, 53, 54, 55};
constexpr int32_t kAccesPlanning = 52;

bool AucunGroupeTravail(const TypeDroitsProfil& ADroits, int32_t ASauf = -1) {
  return std::none_of(kGroupesTravail.begin(), kGroupesTravail.end(),
                      [&](int32_t p) { return p != ASauf && Droit(ADroits, p); });
}

std::string Remplacer(std::string ATexte, std::string_view AMotif, std::string_view AValeur) {
  const size_t i = ATexte.find(AMotif);
  if (i != std::string::npos) ATexte.replace(i, AMotif.size(), AValeur);
  return ATexte;
}

}  // namespace

const std::vector<TCaseDroitProfil>& CasesDroitsProfil() { return kCases; }

const TCaseDroitProfil* CaseDroitProfil(std::string_view ANom) {
  const auto it = std::find_if(kCases.begin(), kCases.end(), [&](const TCaseDroitProfil& c) { return c.Nom == ANom; });
  return it == kCases.end() ? nullptr : &*it;
}

std::string LibelleDroitProfil(int32_t APosition) {
  const TDroitAffiche& d = kDroits.at(static_cast<size_t>(APosition));
  if (!d.Libelle) return {};
  const std::string libelle = LireChaine(*d.Libelle);
  return d.EspaceSecretariat ? libelle + " (*)" : libelle;
}

bool DroitUtiliseParEspaceSecretariat(int32_t APosition) {
  return kDroits.at(static_cast<size_t>(APosition)).EspaceSecretariat;
}

bool ListeModificationPour(TypeGenreAutorisation AGenre) { return AGenre == GA_Admin || AGenre == GA_Modif; }

std::vector<TLigneCategorie> CategoriesDuGenre(TypeGenreAutorisation AGenre) {
  if (ListeModificationPour(AGenre)) return {kCategoriesModification.begin(), kCategoriesModification.end()};
  return {kCategoriesConsultation.begin(), kCategoriesConsultation.end()};
}

int32_t LigneCategorie(TCategorieProfil ARetenue, TypeGenreAutorisation AGenre) {
  const std::vector<TLigneCategorie> lignes = CategoriesDuGenre(AGenre);
  const auto it =
      std::find_if(lignes.begin(), lignes.end(), [&](const TLigneCategorie& l) { return l.Categorie == ARetenue; });
  return it == lignes.end() ? 0 : static_cast<int32_t>(it - lignes.begin());
}

std::vector<const TCaseDroitProfil*> CasesVisibles(TCategorieProfil ACategorie, TypeGenreAutorisation AGenre) {
  const uint8_t liste = ListeModificationPour(AGenre) ? kListeModification : kListeConsultation;
  std::vector<const TCaseDroitProfil*> cases;
  if (ACategorie == CP_Notation && AGenre == GA_Consult) {
    // Only the consultation rights, moved to the top of the box.
    for (int32_t p : {70, 73})
      for (const TCaseDroitProfil& c : kCases)
        if (c.Categorie == CP_Notation && c.Position == p) cases.push_back(&c);
    return cases;
  }
  for (const TCaseDroitProfil& c : kCases)
    if (c.Categorie == ACategorie && (c.Listes & liste)) cases.push_back(&c);
  return cases;
}

bool CategorieAvecNoteSecretariat(TCategorieProfil ACategorie, TypeGenreAutorisation AGenre) {
  const std::vector<const TCaseDroitProfil*> cases = CasesVisibles(ACategorie, AGenre);
  return std::any_of(cases.begin(), cases.end(),
                     [](const TCaseDroitProfil* c) { return DroitUtiliseParEspaceSecretariat(c->Position); });
}

bool ProfilModifiable(const TContexteProfil& AContexte) {
  return AContexte.Genre != GA_Admin && (AContexte.SuperUtilisateur || AContexte.SansAffectation);
}

bool CaseActive(const TCaseDroitProfil& ACase, const TContexteProfil& AContexte, const TypeDroitsProfil& ADroits) {
  if (!ProfilModifiable(AContexte)) return false;
  switch (ACase.Position) {
    case 6:
      return Droit(ADroits, 5);
    case 9:
      return ACase.Listes != kListeConsultation || Droit(ADroits, 5);
    case 33:
    case 34:
      return Droit(ADroits, 0);
    case 58:
      return Droit(ADroits, 57);
  }
  return true;
}

bool CaseCochee(const TCaseDroitProfil& ACase, const TypeDroitsProfil& ADroits) {
  return Droit(ADroits, ACase.Position);
}

TEffetClicDroit AppliquerClicDroit(const TCaseDroitProfil& ACase, bool ANouvelEtat, bool AProfilAdministration,
                                   const TContexteProfil& AContexte, TypeDroitsProfil& ADroits) {
  TEffetClicDroit effet;
  if (AProfilAdministration || !CaseActive(ACase, AContexte, ADroits)) return effet;
  const int32_t p = ACase.Position;
  const bool regleGroupes =
      std::find(kGroupesTravail.begin(), kGroupesTravail.end(), p) != kGroupesTravail.end() || p == 74;
  if (regleGroupes && AucunGroupeTravail(ADroits, p)) {
    effet.Recocher = true;
  } else {
    SetDroit(ADroits, p, ANouvelEtat);
    if (ACase.Position == 63) SetDroit(ADroits, 62, ANouvelEtat);
    if (!ANouvelEtat && p == 0) SetDroit(ADroits, 33, false), SetDroit(ADroits, 34, false);
    if (!ANouvelEtat && p == 5) SetDroit(ADroits, 6, false), SetDroit(ADroits, 9, false);
    if (!ANouvelEtat && p == 57) SetDroit(ADroits, 58, false);
    effet.Envoyer = true;
  }
  if (regleGroupes && AucunGroupeTravail(ADroits) && ProfilModifiable(AContexte)) {
    SetDroit(ADroits, kAccesPlanning, true);
    effet.Envoyer = true;
  }
  return effet;
}

uint32_t MinutesDeconnexion(uint32_t ADelaiSecondes) { return ADelaiSecondes / 60; }

std::optional<uint32_t> DelaiDeconnexionSaisi(int64_t AMinutes) {
  if (AMinutes < 0 || AMinutes > kMinutesDeconnexionMax) return std::nullopt;
  return static_cast<uint32_t>(AMinutes * 60);
}

std::string MessageBornesDelai() {
  return Remplacer(Remplacer(LireChaine(EcrListeProfilsUtilisateurs_RS_BornesSaisie), "%d", "0"), "%d",
                   std::to_string(kMinutesDeconnexionMax));
}

TLibellesDeconnexion LibellesDeconnexion() {
  const std::string texte = LireChaine(EcrListeProfilsUtilisateurs_RS_Deconnexion);
  const size_t i = texte.find(" %d ");
  if (i == std::string::npos) return {texte, {}};
  return {texte.substr(0, i), texte.substr(i + 4)};
}

bool DelaiDeconnexionActif(const TContexteProfil& AContexte, bool ACoche) {
  return ProfilModifiable(AContexte) && ACoche;
}

std::string TexteGenreProfil(TypeGenreAutorisation AGenre) {
  switch (AGenre) {
    case GA_Admin:
      return "ADMIN";
    case GA_Modif:
      return "MODIF";
    default:
      return "CONSULT";
  }
}

TypeGenreAutorisation GenreApresBascule(TypeGenreAutorisation AGenre) {
  if (AGenre == GA_Modif) return GA_Consult;
  if (AGenre == GA_Consult) return GA_Modif;
  return AGenre;
}

std::string RefusModificationProfil(bool AProfilAdministration, bool ASuperUtilisateur, bool ASansAffectation) {
  if (AProfilAdministration) return LireChaine(EcrListeProfilsUtilisateurs_RS_RefusAdministration);
  if (!ASuperUtilisateur && !ASansAffectation) return LireChaine(EcrListeProfilsUtilisateurs_RS_RefusAffectes);
  return {};
}

bool NomProfilDejaPris(TXiGroupeUtilisateurs& AGroupes, const std::string& ANom, uint32_t AGroupe) {
  const uint32_t numero = AGroupes.NumeroDeNom(ANom);
  return numero != 0 && numero != AGroupe;
}

std::string TitreDroitsProfil(const TypeGroupeUtilisateurs* AGroupe) {
  if (!AGroupe) return " " + std::string(LireChaine(EcrListeProfilsUtilisateurs_RS_TitreGenerique));
  return " " + std::string(LireChaine(EcrListeProfilsUtilisateurs_RS_TitreProfil)) + " \"" + AGroupe->Nom + "\" - " +
         std::string(LireChaine(EcrListeProfilsUtilisateurs_RS_Type)) + " " + TexteGenreProfil(AGroupe->Autorisations);
}

std::string QuestionSuppressionProfil(const std::string& ANom, bool AAvecAffectations) {
  if (!AAvecAffectations)
    return std::string(LireChaine(EcrListeProfilsUtilisateurs_RS_QuestionSuppression)) + " '" + ANom + "'?";
  return std::string(LireChaine(EcrListeProfilsUtilisateurs_RS_QuestionSuppressionAffectes)) + " '" + ANom + "'.\n" +
         std::string(LireChaine(EcrListeProfilsUtilisateurs_RS_ConfirmerSuppression));
}

TValeursNouveauProfil ValeursNouveauProfil() {
  TValeursNouveauProfil v;
  v.ConnexionAutorisee[GCM_VESK] = true;
  v.ConnexionAutorisee[GCM_VIESCOLAIRE] = false;
  v.Droits[GCM_VESK] = DroitsEnTableauOctets(DroitsParDefautAutorisation(GA_Modif));
  return v;
}

}  // namespace korvo
