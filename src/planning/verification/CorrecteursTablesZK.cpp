#include "planning/verification/CorrecteursTablesZK.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo {

namespace {

// clang-format off
constexpr TDeclarationCorrecteur kDeclarations[] = {
    {"AbsenceEleve", "NumeroEleve", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"AbsenceEleve", "NumeroMotifAbsence", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"AbsenceEleve", "NumeroLettreTypeEleve", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"AbsenceEleve", "NumeroLettreTypeResponsable", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"AbsenceEleve", "NumeroSMSTypeEleve", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"AbsenceEleve", "NumeroSMSTypeResponsable", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"AnnulationCours", "NumeroMatiere", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"AnnulationCours", "NumeroMotifAnnulation", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"AnnulationCours", "Modifiant", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"AnnulationCours", "NumeroCours", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"AnnulationCours", "NumeroSite", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"AnnulationCours", "NumeroTypologie", TGenreCorrecteur::Defaut, TArticleParDefaut::Typologie},
    {"AnnulationCours", "NumeroPonderation", TGenreCorrecteur::Defaut, TArticleParDefaut::Ponderation},
    {"AnnulationCours", "NumeroPonderationT2", TGenreCorrecteur::Defaut, TArticleParDefaut::Ponderation},
    {"Appel", "NumeroCours", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"ApportCursus", "NumeroMatiereCursus", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"ApportCursus", "NumeroType", TGenreCorrecteur::Defaut, TArticleParDefaut::Typologie},
    {"Appreciation", "NumeroEleve", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Appreciation", "NumeroRelationPeriodeNotationServiceNotation", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Authentifiant", "NumeroIndividu", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Calendrier", "Proprietaire", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Cours", "NumeroMatiere", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Cours", "Proprietaire", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Cours", "Createur", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Cours", "DernierModifiant", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Cours", "NumeroRegroupement", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Cours", "NumeroRessourceEchec", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Cours", "NumeroMemo", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Cours", "NumeroSite", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Cours", "NumeroCoursCopie", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Cours", "NumeroPonderation", TGenreCorrecteur::Defaut, TArticleParDefaut::Ponderation},
    {"Cours", "NumeroPonderationT2", TGenreCorrecteur::Defaut, TArticleParDefaut::Ponderation},
    {"Cours", "NumeroTypologie", TGenreCorrecteur::Defaut, TArticleParDefaut::Typologie},
    {"Cursus", "Proprietaire", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"DatesDeStage", "NumeroStage", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"DemandeReservation", "NumeroDemandeur", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"DemandeReservation", "NumeroPeriodeCalendrier", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"DemandeReservation", "TraiteePar", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"DemandeReservation", "NumeroSite", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"DemandeReservation", "NumeroCours", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"DemandeReservation", "TransfererPar", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"DemandeReservationHistoriqueCours", "NumeroDemande", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"DemandeReservationHistoriqueCours", "NumeroMatiere", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"DemandeReservationHistoriqueCours", "NumeroTypologie", TGenreCorrecteur::Defaut, TArticleParDefaut::Typologie},
    {"Devoir", "NumeroServiceNotation", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"DisponibiliteCours", "NumeroCours", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"DisponibiliteRessource", "NumeroRessource", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"DocumentDeStage", "NumeroStage", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"DocumentDeStage", "NumeroFichierExterne", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"DocumentJoint", "NumeroRessource", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"DocumentJoint", "NumeroFichierExterne", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Eleve", "Proprietaire", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Eleve", "NumeroCivilite", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Eleve", "Adresse.Ville", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Eleve", "Adresse.NumeroPays", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Eleve", "Adresse.NumeroProvince", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Eleve", "InfoNaissance.NumeroLieu", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Eleve", "InfoNaissance.Nationalite", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Eleve", "InfoAnnee.NumeroModaliteAdmission", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Eleve", "NumeroPhoto", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Entreprise", "Proprietaire", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Entreprise", "Adresse.Ville", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Entreprise", "Adresse.NumeroPays", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Entreprise", "Adresse.NumeroProvince", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Entreprise", "NumeroActiviteEntreprise", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Entreprise", "Responsable.NumeroCivilite", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Entreprise", "Responsable.NumeroFonction", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Etablissement", "NumeroGenreEtablissement", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Famille", "Proprietaire", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"FormatImpression", "NumeroFichierExterne", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"InfoAfficheePanneauLumineux", "NumeroPanneauLumineux", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"LettreEnvoyeeCP", "NumeroFichierExterne", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"LettreEnvoyeeCP", "NumeroLettreType", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"LettreEnvoyeeCP", "NumeroEntete", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"LettreTypeCP", "IdentLettreTypeSuivante", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"LettreTypeCP", "NumeroFichierExterne", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"LettreTypeCP", "NumeroEntete", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"LiensPartie", "NumeroRessource1", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"LiensPartie", "NumeroRessource2", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Lieu", "NumeroPays", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"MaitreDeStage", "NumeroEntreprise", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"MaitreDeStage", "Proprietaire", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"MaitreDeStage", "NumeroCivilite", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"MaitreDeStage", "NumeroFonction", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"MaquetteBulletin", "NumeroSignature", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"MaquetteBulletin", "NumeroEntete", TGenreCorrecteur::Defaut, TArticleParDefaut::Entete},
    {"MaquetteReleve", "NumeroSignature", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"MaquetteReleve", "NumeroEntete", TGenreCorrecteur::Defaut, TArticleParDefaut::Entete},
    {"Matiere", "Proprietaire", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"MatiereCursus", "NumeroMatiere", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"MatiereCursus", "NumeroElement", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"MatiereCursus", "NumeroLibelle", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"ModeleCours", "ProprietaireModele", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"ModeleCours", "NumeroSite", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"ModeleCours", "NumeroTypologie", TGenreCorrecteur::Defaut, TArticleParDefaut::Typologie},
    {"ModeleCours", "NumeroPonderation", TGenreCorrecteur::Defaut, TArticleParDefaut::Ponderation},
    {"Module", "Proprietaire", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"ModuleNotation", "NumeroRessource", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"MotifAbsence", "LettreTypeEleve", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"MotifAbsence", "LettreTypeResponsable", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"MotifAbsence", "SMSTypeEleve", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"MotifAbsence", "SMSTypeResponsable", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"NoteDEleve", "NumeroEleve", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"NoteDEleve", "NumeroDevoir", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"PanneauLumineux", "Proprietaire", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Partition", "NumeroClasse", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Periode", "NumeroCalendrier", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"PeriodeNotation", "NumeroCalendrierNotation", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"PeriodeNotation", "Proprietaire", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"PersonnalisationCursus", "NoRessourceCursus", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"PersonnalisationCursus", "NoApportCursus", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Personnel", "NoTableExterne", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Personnel", "NumeroCivilite", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Programme", "NoRessource", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"ProgrammeContenu", "NoProgramme", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"ProtectionCours", "NumeroCours", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"ProtectionCours", "Administre.NumeroAdministre", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"ProtectionModeleCours", "NumeroModeleCours", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"ProtectionModeleCours", "Administre.NumeroAdministre", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"ProtectionRessource", "NumeroRessource", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"ProtectionRessource", "Administre.NumeroAdministre", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"PublicationSurInternet", "IdentPere", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"QuotitesProfesseur", "NumeroProfesseur", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RapportDImport", "NumeroFichierExterne", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"RelationAnnulationCoursRessource", "NumeroAnnulationCours", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationAnnulationCoursRessource", "NumeroRessource", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationCours", "NumeroRessource", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationCours", "NumeroCours", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationCoursCursus", "NumeroCours", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationCoursCursus", "NumeroCursus", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationCoursCursus", "NumeroModule", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationCoutProfesseur", "NumeroProfesseur", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationCoutProfesseur", "NumeroPromotion", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationCoutProfesseur", "NumeroCout", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationCursusModule", "NumeroCursus", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationCursusModule", "NumeroModule", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationDemandeReservationDestinataire", "NumeroDemandeReservation", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationDemandeReservationDestinataire", "Destinataire.NumeroAdministre", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationDemandeReservationHistoriqueCoursRessource", "NumeroDemandeReservationHistoriqueCours", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationDemandeReservationHistoriqueCoursRessource", "NumeroRessource", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationDemandeReservationRelationCours", "NumeroDemandeReservation", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationDemandeReservationRelationCours", "NumeroRelationCours", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationDemandeReservationSalleInitiale", "NumeroDemandeReservation", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationDemandeReservationSalleInitiale", "NumeroRessource", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationDemandeReservationSousFamille", "NumeroDemandeReservation", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationDemandeReservationSousFamille", "NumeroSousFamille", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationDevoirRessourcePeriodeNotation", "NumeroDevoir", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationDevoirRessourcePeriodeNotation", "NumeroRessource", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationDevoirRessourcePeriodeNotation", "NumeroPeriodeNotation", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationDocumentJoint", "NumeroProgrammeContenu", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationDocumentJoint", "NumeroDocumentJoint", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationEleveResponsable", "NumeroEleve", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationEleveResponsable", "NumeroResponsable", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationEleveResponsable", "NumeroLienParente", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"RelationEleveServiceNotation", "NumeroEleve", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationEleveServiceNotation", "NumeroRelationPeriodeNotationService", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationFamille", "NumeroElement", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationFamille", "NumeroFamille", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationFamille", "NumeroSousFamille", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationLogisticienSalle", "NumeroLogisticien", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationLogisticienSalle", "NumeroSalle", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationMatieres", "NumeroMatiere1", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationMatieres", "NumeroMatiere2", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationModeleCoursFamille", "NumeroModeleCours", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationModeleCoursFamille", "NumeroSousFamille", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationPanneauLumineuxRessource", "NumeroRessource", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationPanneauLumineuxRessource", "NumeroPanneauLumineux", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationParenteCours", "NumeroCoursPere", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationParenteCours", "NumeroCoursFils", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationPeriodeNotationModuleNotation", "NumeroModuleNotation", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationPeriodeNotationModuleNotation", "NumeroPeriodeNotation", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationPeriodeNotationServiceNotation", "NumeroServiceNotation", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationPeriodeNotationServiceNotation", "NumeroPeriodeNotation", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationProfesseurDiplome", "NumeroProfesseur", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationProfesseurDiplome", "NumeroDiplome", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationProgrammeRessource", "NumeroProgramme", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationProgrammeRessource", "NumeroMatiere", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationProgrammeRessource", "NumeroRessource", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationRessourceEleve", "NumeroRessource", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationRessourceEleve", "NumeroEleve", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationRessourceMatiere", "NumeroRessource", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationRessourceMatiere", "NumeroMatiere", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationRessourceMatiere", "NumeroMatierePerso", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationRessourcePartition", "NumeroRessource", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationRessourcePartition", "NumeroPartition", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationRessourcePeriodeNotation", "NumeroRessource", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationRessourcePeriodeNotation", "NumeroPeriodeNotation", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationRessourceServiceNotation", "NumeroServiceNotation", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationRessourceServiceNotation", "NumeroRessource", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationRessources", "NumeroRessource1", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationRessources", "NumeroRessource2", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationServiceNotationModuleNotation", "NumeroServiceNotation", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationServiceNotationModuleNotation", "NumeroModuleNotation", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationServiceNotationModuleNotation", "NumeroServicePere", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationServicesNotation", "NumeroFils", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationServicesNotation", "NumeroPere", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationStageAvantageEnNature", "NumeroStage", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RelationStageAvantageEnNature", "NumeroAvantageEnNature", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Responsable", "Adresse.Ville", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Responsable", "Adresse.NumeroPays", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Responsable", "Adresse.NumeroProvince", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Responsable", "NumeroSituation", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Responsable", "NumeroCivilite", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Responsable", "NumeroProfession", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Ressource", "Proprietaire", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Ressource", "NumeroCivilite", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Ressource", "NumeroStatut", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Ressource", "Adresse.Ville", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Ressource", "Adresse.NumeroPays", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Ressource", "Adresse.NumeroProvince", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Ressource", "NumeroCalendrier", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Ressource", "CoutHoraireDefaut", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Ressource", "NumeroMaquetteReleve", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Ressource", "NumeroMaquetteBulletin", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"RessourceCursus", "NumeroRessource", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RessourceCursus", "NumeroCursus", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"RessourceCursus", "NumeroPeriode", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"SMSEnvoyeCP", "NumeroSMSType", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"ServiceNotation", "NumeroMatiere", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"SousFamille", "NumeroFamille", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Stage", "NumeroEtudiant", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"Stage", "NumeroEntreprise", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Stage", "NumeroMaitreDeStage", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Stage", "NumeroEnseignantTuteur", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"Stage", "NumeroEnseignantResponsable", TGenreCorrecteur::Zero, TArticleParDefaut::Aucun},
    {"TrajetSite", "NumeroSiteA", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
    {"TrajetSite", "NumeroSiteB", TGenreCorrecteur::Suppression, TArticleParDefaut::Aucun},
};
// clang-format on

}  // namespace

std::span<const TDeclarationCorrecteur> DeclarationsCorrecteurs() { return kDeclarations; }

uint32_t NumeroArticleParDefaut(TBaseXi* base, TArticleParDefaut quel) {
  auto* xi = dynamic_cast<TBaseXiZK*>(base);
  if (!xi) return 0;
  switch (quel) {
    case TArticleParDefaut::Typologie:
      if (!xi->XiTypologieCours) return 0;
      if (xi->XiTypologieCours->NumeroTypologieParDefaut != 0) return xi->XiTypologieCours->NumeroTypologieParDefaut;
      return xi->XiTypologieCours->ChercherParNom(TXiTypologieCours::LibelleAucun());
    case TArticleParDefaut::Ponderation:
      return xi->XiPonderation ? xi->XiPonderation->NumeroPonderationParDefaut : 0;
    case TArticleParDefaut::Entete:
      if (!xi->XiEntete) return 0;
      if (xi->XiEntete->NumeroEntetePrincipal != 0) return xi->XiEntete->NumeroEntetePrincipal;
      return xi->XiEntete->ChercherEntetePrincipal();
    case TArticleParDefaut::Aucun:
      break;
  }
  return 0;
}

TRef<IErreur> TCorrecteurModificationParDefaut::Corriger(uint32_t numero) {
  FValeur = NumeroArticleParDefaut(FBaseXi, FQuel);
  return TCorrecteurModification::Corriger(numero);
}

TRef<ICorrecteurArticle> CreerCorrecteur(const TDeclarationCorrecteur& declaration) {
  std::string champ(declaration.Champ);
  switch (declaration.Genre) {
    case TGenreCorrecteur::Suppression:
      return TRef<ICorrecteurArticle>(CreerRef<TCorrecteurSuppression>(std::move(champ)).get());
    case TGenreCorrecteur::Zero:
      return TRef<ICorrecteurArticle>(CreerRef<TCorrecteurModification>(std::move(champ), 0).get());
    case TGenreCorrecteur::Defaut:
      break;
  }
  return TRef<ICorrecteurArticle>(
      CreerRef<TCorrecteurModificationParDefaut>(std::move(champ), declaration.ParDefaut).get());
}

}  // namespace korvo
