#include "planning/schema/BaseXiZK.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/Bases.h"
#include "bases/Type_GestionFichiersExternes.h"
#include "planning/schema/I_FabriqueRequetesZK.h"
#include "planning/schema/ParametreObject.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/ParametresZK_ExportICAL.h"
#include "planning/schema/ParametresZK_ExportSQL.h"
#include "planning/schema/ParametresZK_ExportTaviron.h"
#include "planning/schema/ParametresZK_ExportTexte.h"
#include "planning/schema/ParametresZK_ImportSQL.h"
#include "planning/schema/ParametresZK_ImportTexte.h"
#include "planning/schema/ParametresZK_IndispoParDefaut.h"
#include "planning/schema/ParametresZK_LibelleHeure.h"
#include "planning/schema/ParametresZK_LibelleSequence.h"
#include "planning/schema/ParametresZK_ModificationTraduction.h"
#include "planning/schema/ParametresZK_Notation.h"
#include "planning/schema/ParametresZK_Proprietes.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/schema/ParametresZK_SauvegardeMonoposte.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/ParametresZK_StatutProfesseur.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_JourFerie.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_MailType.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_ModaliteAdmission.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_PersonnalisationCursus.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_ProtectionModeleCours.h"
#include "planning/schema/TableZK_ProtectionRessource.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/schema/TableZK_QuotitesProfesseur.h"
#include "planning/schema/TableZK_RegroupementCours.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/schema/TableZK_RelationCoutProfesseur.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationEleveServiceNotation.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_RelationMatieres.h"
#include "planning/schema/TableZK_RelationModeleCoursFamille.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_RelationPeriodeNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationProfesseurDiplome.h"
#include "planning/schema/TableZK_RelationProgrammeRessource.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_RessourceCursus.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_Signature.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_Sorelo.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "planning/schema/TableZK_TrajetSite.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/schema/Type_GenreIndividu.h"
#include "planning/schema/Type_GenresReferences.h"
#include "platform/ThreadPrincipal.h"
#include "serialisation/HttpChaine.h"
#include "serialisation/Valeurs/Calendrier.h"
#include "serialisation/Valeurs/Type_Administre.h"
#include "serialisation/Valeurs/Type_DemandeurDemandeReservation.h"

namespace korvo {

namespace detail {
// Written on the main thread only, by the registry of global table variables.
TBaseXiZK*& GlobaleBaseXiZK() {
  static TBaseXiZK* base = nullptr;
  return base;
}
}  // namespace detail

namespace {
TBaseXiZK::TCrochetConstruction gCrochetConstruction = nullptr;
}  // namespace

TBaseXiZK* GetBaseXiZK() { return detail::GlobaleBaseXiZK(); }

TBaseXiZK::TBaseXiZK(std::string ANom, TRef<IGestionUtilisateurConnecte> AGestionUtilisateurConnecte)
    : TBaseXi(std::move(ANom)), FGestionUtilisateurConnecte(std::move(AGestionUtilisateurConnecte)) {}

TBaseXiZK::~TBaseXiZK() {
  FactoryTypeSemaineEtPlace.reset();
  if (detail::GlobaleBaseXiZK() == this) detail::GlobaleBaseXiZK() = nullptr;
}

std::unique_ptr<TBaseXiZK> TBaseXiZK::Construire(std::string ANom,
                                                 TRef<IGestionUtilisateurConnecte> AGestionUtilisateurConnecte) {
  std::unique_ptr<TBaseXiZK> base(new TBaseXiZK(std::move(ANom), std::move(AGestionUtilisateurConnecte)));
  base->ApresConstruction();
  return base;
}

void TBaseXiZK::SetCrochetConstruction(TCrochetConstruction ACrochet) { gCrochetConstruction = ACrochet; }

void TBaseXiZK::Etape(std::string_view AEtape) {
  if (gCrochetConstruction) gCrochetConstruction(*this, AEtape);
}

void TBaseXiZK::CreerParametres() {
  plateforme::VerifierThreadPrincipal();
  Etape("CreerParametres");
  TBaseXi::CreerParametres();
  ParametresArchivage = AjouterParametres(Creer<TParametresArchivage>().release());
  ParametresConfiguration = AjouterParametres(Creer<TParametresConfiguration>().release());
  ParametresExportICAL = AjouterParametres(Creer<TParametresExportICAL>().release());
  ParametresExportTaviron = AjouterParametres(Creer<TParametresExportTaviron>().release());
  ParametresExportSQL = AjouterParametres(Creer<TParametresExportSQL>().release());
  ParametresExportTexte = AjouterParametres(Creer<TParametresExportTexte>().release());
  ParametresImportSQL = AjouterParametres(Creer<TParametresImportSQL>().release());
  ParametresImportTexte = AjouterParametres(Creer<TParametresImportTexte>().release());
  ParametresIndispoParDefaut = AjouterParametres(Creer<TParametresIndispoParDefaut>().release());
  ParametresModificationTraduction = AjouterParametres(Creer<TParametresModificationTraduction>().release());
  ParametresNotation = AjouterParametres(Creer<TParametresNotation>().release());
  ParametresProprietes = AjouterParametres(Creer<TParametresProprietes>().release());
  ParametresSauvegarde = AjouterParametres(Creer<TParametresSauvegarde>().release());
  ParametresSauvegardeMonoposte = AjouterParametres(Creer<TParametresSauvegardeMonoposte>().release());
  ParametresStatutProfesseur = AjouterParametres(Creer<TParametresStatutProfesseur>().release());
  ParametresTemps = AjouterParametres(Creer<TParametresTemps>().release());
  ParametresLibelleHeure = AjouterParametres(Creer<TParametresLibelleHeure>(ParametresTemps).release());
  ParametresDemiPension =
      AjouterParametres(Creer<TParametresDemiPension>(ParametresLibelleHeure, ParametresTemps).release());
  ParametresLibelleSequence = AjouterParametres(Creer<TParametresLibelleSequence>(ParametresTemps).release());
  ParametresSite = AjouterParametres(Creer<TParametresSite>(ParametresTemps).release());
}

// A table receives the parameter records it needs, then the tables it uses, each group in alphabetical order of
// class names, and is created after every table it receives.
// A table whose constructor and one virtual member are defined in its own unit keeps the instantiation of the
// table templates there; instantiated here, each table costs this unit hundreds of megabytes to compile.
void TBaseXiZK::CreerTables() {
  Etape("CreerTables");
  XiActiviteEntreprise = AjouterTable(Creer<TXiActiviteEntreprise>().release());
  XiAvantageEnNature = AjouterTable(Creer<TXiAvantageEnNature>().release());
  XiCalendrierNotation = AjouterTable(Creer<TXiCalendrierNotation>().release());
  XiCivilite = AjouterTable(Creer<TXiCivilite>().release());
  XiCopieGroupeUtilisateur = AjouterTable(Creer<TXiCopieGroupeUtilisateur>().release());
  XiCopieUtilisateur = AjouterTable(Creer<TXiCopieUtilisateur>(FGestionUtilisateurConnecte).release());
  XiCalendrier = AjouterTable(Creer<TXiCalendrier>(XiCopieUtilisateur).release());
  XiCoutHoraire = AjouterTable(Creer<TXiCoutHoraire>().release());
  XiCursus = AjouterTable(Creer<TXiCursus>(XiCopieUtilisateur).release());
  XiEntete = AjouterTable(Creer<TXiEntete>().release());
  XiFamille = AjouterTable(Creer<TXiFamille>(ParametresConfiguration, XiCopieUtilisateur).release());
  XiFichierExterne = AjouterTable(Creer<TXiFichierExterne>().release());
  XiFonctionDansEntreprise = AjouterTable(Creer<TXiFonctionDansEntreprise>().release());
  XiFormatImpression = AjouterTable(Creer<TXiFormatImpression>(XiFichierExterne).release());
  XiGenreEtablissement = AjouterTable(Creer<TXiGenreEtablissement>().release());
  XiEtablissement = AjouterTable(Creer<TXiEtablissement>(XiGenreEtablissement).release());
  XiJourFerie = AjouterTable(Creer<TXiJourFerie>().release());
  XiLibelleMatiereCursus = AjouterTable(Creer<TXiLibelleMatiereCursus>().release());
  XiLienParente = AjouterTable(Creer<TXiLienParente>().release());
  XiSorelo = AjouterTable(Creer<TXiSorelo>().release());
  XiMailType = AjouterTable(Creer<TXiMailType>().release());
  XiMatiere = AjouterTable(Creer<TXiMatiere>(XiCopieUtilisateur).release());
  XiMemoCours = AjouterTable(Creer<TXiMemoCours>().release());
  XiModaliteAdmission = AjouterTable(Creer<TXiModaliteAdmission>().release());
  XiModificationTraduction = AjouterTable(Creer<TXiModificationTraduction>().release());
  XiModule = AjouterTable(Creer<TXiModule>(XiCopieUtilisateur).release());
  XiMatiereCursus =
      AjouterTable(Creer<TXiMatiereCursus>(XiCursus, XiLibelleMatiereCursus, XiMatiere, XiModule).release());
  XiMotifAnnulation = AjouterTable(Creer<TXiMotifAnnulation>().release());
  XiPanneauLumineux = AjouterTable(Creer<TXiPanneauLumineux>(ParametresTemps, XiCopieUtilisateur).release());
  XiInfoAfficheePanneauLumineux = AjouterTable(Creer<TXiInfoAfficheePanneauLumineux>(XiPanneauLumineux).release());
  XiPays = AjouterTable(Creer<TXiPays>().release());
  XiLieu = AjouterTable(Creer<TXiLieu>(XiPays).release());
  XiPeriode = AjouterTable(Creer<TXiPeriode>(XiCalendrier).release());
  XiPeriodeNotation = AjouterTable(Creer<TXiPeriodeNotation>(XiCalendrierNotation, XiCopieUtilisateur).release());
  XiPersonnel = AjouterTable(Creer<TXiPersonnel>(XiCivilite, XiCopieUtilisateur).release());
  XiPonderation = AjouterTable(Creer<TXiPonderation>().release());
  XiProfession = AjouterTable(Creer<TXiProfession>().release());
  XiProvince = AjouterTable(Creer<TXiProvince>().release());
  XiEleve = AjouterTable(Creer<TXiEleve>(ParametresConfiguration, XiCivilite, XiCopieUtilisateur, XiFichierExterne,
                                         XiLieu, XiModaliteAdmission, XiPays, XiProvince)
                             .release());
  XiEntreprise = AjouterTable(Creer<TXiEntreprise>(XiActiviteEntreprise, XiCivilite, XiCopieUtilisateur,
                                                   XiFonctionDansEntreprise, XiLieu, XiPays, XiProvince)
                                  .release());
  XiMaitreDeStage = AjouterTable(
      Creer<TXiMaitreDeStage>(XiCivilite, XiCopieUtilisateur, XiEntreprise, XiFonctionDansEntreprise).release());
  XiPublicationSurInternet = AjouterTable(Creer<TXiPublicationSurInternet>().release());
  XiRapportDImport = AjouterTable(Creer<TXiRapportDImport>(XiFichierExterne).release());
  XiRegroupementCours = AjouterTable(Creer<TXiRegroupementCours>().release());
  XiRelationCursusModule = AjouterTable(Creer<TXiRelationCursusModule>(XiCursus, XiModule).release());
  XiRelationMatieres = AjouterTable(Creer<TXiRelationMatieres>(XiMatiere).release());
  XiServiceNotation = AjouterTable(Creer<TXiServiceNotation>(XiMatiere).release());
  XiDevoir = AjouterTable(Creer<TXiDevoir>(XiServiceNotation).release());
  XiNoteDEleve = AjouterTable(Creer<TXiNoteDEleve>(XiDevoir, XiEleve).release());
  XiRelationPeriodeNotationServiceNotation =
      AjouterTable(Creer<TXiRelationPeriodeNotationServiceNotation>(XiPeriodeNotation, XiServiceNotation).release());
  XiAppreciation = AjouterTable(Creer<TXiAppreciation>(XiEleve, XiRelationPeriodeNotationServiceNotation).release());
  XiRelationEleveServiceNotation =
      AjouterTable(Creer<TXiRelationEleveServiceNotation>(XiEleve, XiRelationPeriodeNotationServiceNotation).release());
  XiRelationServicesNotation = AjouterTable(Creer<TXiRelationServicesNotation>(XiServiceNotation).release());
  XiSignature = AjouterTable(Creer<TXiSignature>().release());
  XiMaquetteBulletin = AjouterTable(Creer<TXiMaquetteBulletin>(XiEntete, XiSignature).release());
  XiMaquetteReleve = AjouterTable(Creer<TXiMaquetteReleve>(XiEntete, XiSignature).release());
  XiSite = AjouterTable(Creer<TXiSite>().release());
  XiSituation = AjouterTable(Creer<TXiSituation>().release());
  XiResponsable =
      AjouterTable(Creer<TXiResponsable>(XiCivilite, XiLieu, XiPays, XiProfession, XiProvince, XiSituation).release());
  XiRelationEleveResponsable =
      AjouterTable(Creer<TXiRelationEleveResponsable>(XiEleve, XiLienParente, XiResponsable).release());
  XiSourceImportAuto = AjouterTable(Creer<TXiSourceImportAuto>().release());
  XiSousFamille = AjouterTable(Creer<TXiSousFamille>(ParametresConfiguration, XiFamille).release());
  XiStatutProfesseur = AjouterTable(Creer<TXiStatutProfesseur>().release());
  // The resource table and the tables that need it.
  XiRessource =
      AjouterTable(Creer<TXiRessource>(ParametresConfiguration, ParametresStatutProfesseur, XiCalendrier, XiCivilite,
                                       XiCopieUtilisateur, XiCoutHoraire, XiLieu, XiMaquetteBulletin, XiMaquetteReleve,
                                       XiPays, XiProvince, XiSite, XiStatutProfesseur)
                       .release());
  XiAuthentifiant = AjouterTable(Creer<TXiAuthentifiant>(XiEleve, XiPersonnel, XiRessource).release());
  XiDisponibiliteRessource = AjouterTable(Creer<TXiDisponibiliteRessource>(XiRessource).release());
  XiDocumentJoint = AjouterTable(Creer<TXiDocumentJoint>(XiFichierExterne, XiRessource).release());
  XiLettreType = AjouterTable(Creer<TXiLettreType>(XiEntete, XiFichierExterne).release());
  XiLettreEnvoyee = AjouterTable(Creer<TXiLettreEnvoyee>(XiEntete, XiFichierExterne, XiLettreType).release());
  XiLiensPartie = AjouterTable(Creer<TXiLiensPartie>(XiRessource).release());
  XiModuleNotation = AjouterTable(Creer<TXiModuleNotation>(ParametresNotation, XiRessource).release());
  XiPartition = AjouterTable(Creer<TXiPartition>(XiRessource).release());
  XiProgramme = AjouterTable(Creer<TXiProgramme>(XiRessource).release());
  XiProgrammeContenu = AjouterTable(Creer<TXiProgrammeContenu>(XiProgramme).release());
  XiProtectionRessource =
      AjouterTable(Creer<TXiProtectionRessource>(XiCopieGroupeUtilisateur, XiCopieUtilisateur, XiRessource).release());
  XiQuotitesProfesseur = AjouterTable(
      Creer<TXiQuotitesProfesseur>(ParametresConfiguration, ParametresStatutProfesseur, XiRessource, XiStatutProfesseur)
          .release());
  XiRelationCoutProfesseur = AjouterTable(Creer<TXiRelationCoutProfesseur>(XiCoutHoraire, XiRessource).release());
  XiRelationDevoirRessourcePeriodeNotation = AjouterTable(
      Creer<TXiRelationDevoirRessourcePeriodeNotation>(XiDevoir, XiPeriodeNotation, XiRessource).release());
  XiRelationDocumentJoint =
      AjouterTable(Creer<TXiRelationDocumentJoint>(XiDocumentJoint, XiProgrammeContenu).release());
  XiRelationLogisticienSalle = AjouterTable(Creer<TXiRelationLogisticienSalle>(XiPersonnel, XiRessource).release());
  XiRelationPanneauLumineuxRessource =
      AjouterTable(Creer<TXiRelationPanneauLumineuxRessource>(XiPanneauLumineux, XiRessource).release());
  XiRelationPeriodeNotationModuleNotation =
      AjouterTable(Creer<TXiRelationPeriodeNotationModuleNotation>(XiModuleNotation, XiPeriodeNotation).release());
  XiRelationProfesseurDiplome = AjouterTable(Creer<TXiRelationProfesseurDiplome>(XiRessource).release());
  XiRelationProgrammeRessource =
      AjouterTable(Creer<TXiRelationProgrammeRessource>(XiMatiere, XiProgramme, XiRessource).release());
  XiRelationRessourceEleve = AjouterTable(Creer<TXiRelationRessourceEleve>(XiEleve, XiRessource).release());
  XiRelationRessourceMatiere = AjouterTable(Creer<TXiRelationRessourceMatiere>(XiMatiere, XiRessource).release());
  XiRelationRessourcePartition = AjouterTable(Creer<TXiRelationRessourcePartition>(XiPartition, XiRessource).release());
  XiRelationRessourcePeriodeNotation =
      AjouterTable(Creer<TXiRelationRessourcePeriodeNotation>(XiPeriodeNotation, XiRessource).release());
  XiRelationRessources = AjouterTable(Creer<TXiRelationRessources>(XiRessource).release());
  XiRelationRessourceServiceNotation =
      AjouterTable(Creer<TXiRelationRessourceServiceNotation>(XiRessource, XiServiceNotation).release());
  XiRelationServiceNotationModuleNotation =
      AjouterTable(Creer<TXiRelationServiceNotationModuleNotation>(XiModuleNotation, XiServiceNotation).release());
  XiRessourceCursus = AjouterTable(Creer<TXiRessourceCursus>(XiCursus, XiPeriode, XiRessource).release());
  XiSMSType = AjouterTable(Creer<TXiSMSType>().release());
  XiMotifAbsence = AjouterTable(Creer<TXiMotifAbsence>(XiLettreType, XiSMSType).release());
  XiAbsenceEleve = AjouterTable(Creer<TXiAbsenceEleve>(XiEleve, XiLettreType, XiMotifAbsence, XiSMSType).release());
  XiSMSEnvoye = AjouterTable(Creer<TXiSMSEnvoye>(XiSMSType).release());
  XiStage = AjouterTable(
      Creer<TXiStage>(ParametresConfiguration, XiEleve, XiEntreprise, XiMaitreDeStage, XiRessource).release());
  XiDatesDeStage = AjouterTable(Creer<TXiDatesDeStage>(XiStage).release());
  XiDocumentDeStage = AjouterTable(Creer<TXiDocumentDeStage>(XiFichierExterne, XiStage).release());
  XiRelationStageAvantageEnNature =
      AjouterTable(Creer<TXiRelationStageAvantageEnNature>(XiAvantageEnNature, XiStage).release());
  XiTrajetSite = AjouterTable(Creer<TXiTrajetSite>(XiSite).release());
  XiTypologieCours = AjouterTable(Creer<TXiTypologieCours>(ParametresTemps).release());
  XiApportCursus = AjouterTable(Creer<TXiApportCursus>(XiMatiereCursus, XiTypologieCours).release());
  // The course table and the tables that need it.
  XiCours = AjouterTable(Creer<TXiCours>(ParametresTemps, XiCopieUtilisateur, XiMatiere, XiMemoCours, XiPonderation,
                                         XiRegroupementCours, XiRessource, XiSite, XiTypologieCours)
                             .release());
  XiRelationParenteCours = AjouterTable(Creer<TXiRelationParenteCours>(XiCours).release());
  XiAnnulationCours = AjouterTable(Creer<TXiAnnulationCours>(XiCopieUtilisateur, XiCours, XiMatiere, XiMotifAnnulation,
                                                             XiPonderation, XiRessource, XiSite, XiTypologieCours)
                                       .release());
  XiAppel = AjouterTable(Creer<TXiAppel>(XiCours).release());
  XiDemandeReservation =
      AjouterTable(Creer<TXiDemandeReservation>(XiCopieUtilisateur, XiCours, XiPeriode, XiRessource, XiSite).release());
  XiDemandeReservationHistoriqueCours = AjouterTable(
      Creer<TXiDemandeReservationHistoriqueCours>(XiDemandeReservation, XiMatiere, XiTypologieCours).release());
  XiDisponibiliteCours = AjouterTable(Creer<TXiDisponibiliteCours>(XiCours).release());
  XiModeleCours =
      AjouterTable(Creer<TXiModeleCours>(XiCopieUtilisateur, XiPonderation, XiSite, XiTypologieCours).release());
  XiPersonnalisationCursus =
      AjouterTable(Creer<TXiPersonnalisationCursus>(XiApportCursus, XiRessourceCursus).release());
  XiProtectionCours =
      AjouterTable(Creer<TXiProtectionCours>(XiCopieGroupeUtilisateur, XiCopieUtilisateur, XiCours).release());
  XiProtectionModeleCours = AjouterTable(
      Creer<TXiProtectionModeleCours>(XiCopieGroupeUtilisateur, XiCopieUtilisateur, XiModeleCours).release());
  XiRelationAnnulationCoursRessource =
      AjouterTable(Creer<TXiRelationAnnulationCoursRessource>(XiAnnulationCours, XiRessource).release());
  XiRelationCours = AjouterTable(Creer<TXiRelationCours>(XiCours, XiRessource).release());
  XiRelationCoursCursus = AjouterTable(Creer<TXiRelationCoursCursus>(XiCours, XiCursus, XiModule).release());
  XiRelationDemandeReservationDestinataire =
      AjouterTable(Creer<TXiRelationDemandeReservationDestinataire>(XiCopieGroupeUtilisateur, XiCopieUtilisateur,
                                                                    XiDemandeReservation)
                       .release());
  XiRelationDemandeReservationHistoriqueCoursRessource = AjouterTable(
      Creer<TXiRelationDemandeReservationHistoriqueCoursRessource>(XiDemandeReservationHistoriqueCours, XiRessource)
          .release());
  XiRelationDemandeReservationRelationCours =
      AjouterTable(Creer<TXiRelationDemandeReservationRelationCours>(XiDemandeReservation, XiRelationCours).release());
  XiRelationDemandeReservationSalleInitiale =
      AjouterTable(Creer<TXiRelationDemandeReservationSalleInitiale>(XiDemandeReservation, XiRessource).release());
  XiRelationDemandeReservationSousFamille =
      AjouterTable(Creer<TXiRelationDemandeReservationSousFamille>(XiDemandeReservation, XiSousFamille).release());
  XiRelationFamille =
      AjouterTable(Creer<TXiRelationFamille>(XiCours, XiCursus, XiEleve, XiEntreprise, XiFamille, XiMaitreDeStage,
                                             XiMatiere, XiModule, XiPeriodeNotation, XiRessource, XiSousFamille)
                       .release());
  XiRelationModeleCoursFamille =
      AjouterTable(Creer<TXiRelationModeleCoursFamille>(XiModeleCours, XiSousFamille).release());
}

void TBaseXiZK::DeclarerGenres() {
  Etape("DeclarerGenres");
  TBaseXi::DeclarerGenres();
  EnregistrerGenre(ddrProfesseur, XiRessource);
  EnregistrerGenre(ddrUtilisateur, XiCopieUtilisateur);

  EnregistrerGenre(ApportCursus, XiCursus);
  EnregistrerGenre(ApportModule, XiModule);

  EnregistrerGenre(GF_Matieres, XiMatiere);
  EnregistrerGenre(GF_Professeurs, XiRessource);
  EnregistrerGenre(GF_Classes, XiRessource);
  EnregistrerGenre(GF_Salles, XiRessource);
  EnregistrerGenre(GF_Eleves, XiEleve);
  EnregistrerGenre(GF_Cursus, XiCursus);
  EnregistrerGenre(GF_Modules, XiModule);
  EnregistrerGenre(GF_Cours, XiCours);
  EnregistrerGenre(GF_Entreprises, XiEntreprise);
  EnregistrerGenre(GF_MaitresDeStage, XiMaitreDeStage);
  EnregistrerGenre(GF_PeriodesNotation, XiPeriodeNotation);
  EnregistrerGenre(GF_PanneauLumineux, XiPanneauLumineux);

  EnregistrerGenre(GConnex_Personnel, XiPersonnel);
  EnregistrerGenre(GConnex_Eleve, XiEleve);
  EnregistrerGenre(GConnex_Professeur, XiRessource);
  EnregistrerGenre(GConnex_Salle, XiRessource);
  EnregistrerGenre(GConnex_PanneauLumineux, XiPanneauLumineux);

  EnregistrerGenre(User, XiCopieUtilisateur);
  EnregistrerGenre(Grp, XiCopieGroupeUtilisateur);

  const TypeGenreRessource genresRessource[] = {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe,
                                                TypeGenreRessource::Classe,     TypeGenreRessource::TD,
                                                TypeGenreRessource::Option,     TypeGenreRessource::Salle};
  for (TypeGenreRessource genre : genresRessource) EnregistrerGenre(genre, XiRessource);

  EnregistrerGenre(GI_Enseignant, XiRessource);
  EnregistrerGenre(GI_Etudiant, XiEleve);
  EnregistrerGenre(GI_Parent, XiResponsable);
  EnregistrerGenre(GI_Personnel, XiPersonnel);
  EnregistrerGenre(GI_ResponsableEntreprise, XiEntreprise);
  EnregistrerGenre(GI_MaitreDeStage, XiMaitreDeStage);

  EnregistrerGenre(dmRessource, XiRessource);
  EnregistrerGenre(dmUtilisateur, XiCopieUtilisateur);
}

void TBaseXiZK::CreerRequetes() {
  Etape("CreerRequetes");
  TBaseXi::CreerRequetes();
  if (TRef<IFabriqueRequetesZK> fabrique = GetFabriqueRequetesZK()) fabrique->CreerRequetes(*this);
}

void TBaseXiZK::CreerRequetesVisu() {
  Etape("CreerRequetesVisu");
  TBaseXi::CreerRequetesVisu();
  if (TRef<IFabriqueRequetesZK> fabrique = GetFabriqueRequetesZK()) fabrique->CreerRequetesVisu(*this);
}

void TBaseXiZK::ReinitialiserParametres() {
  Etape("ReinitialiserParametres");
  TBaseXi::ReinitialiserParametres();
  ParametresTemps->AppliquerParametresInitiaux(TMethodesCalendrier::LundiLePlusProche(DatePart(Maintenant())),
                                               JoursLundiASamedi, 2, 10);
  // The records that derive their defaults from the grid come first; the SQL import settings are kept.
  TParametresBase* const ordre[] = {ParametresLibelleHeure,
                                    ParametresLibelleSequence,
                                    ParametresDemiPension,
                                    ParametresSite,
                                    ParametresConfiguration,
                                    ParametresProprietes,
                                    ParametresModificationTraduction,
                                    ParametresStatutProfesseur,
                                    ParametresExportICAL,
                                    ParametresExportTaviron,
                                    ParametresExportSQL,
                                    ParametresExportTexte,
                                    ParametresImportTexte,
                                    ParametresArchivage,
                                    ParametresSauvegarde,
                                    ParametresSauvegardeMonoposte,
                                    ParametresIndispoParDefaut,
                                    ParametresNotation};
  for (TParametresBase* parametres : ordre) parametres->Reinitialiser();
}

void InitialiserSchemaPlanning() {
  UneSeuleFois([] {
    InitialiserBases();
    InitialiserParametreObject();
    SetPaysEdition(TypePaysDistribution::ITALIE);
    InitialiserGestionFichiersExternes();
  });
}

}  // namespace korvo
