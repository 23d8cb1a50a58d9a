#include "planning/stockage/NetBaseZK.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresCP_Archivage.h"
#include "planning/schema/ParametresCP_Sauvegarde.h"
#include "planning/schema/ParametresCP_Site.h"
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
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/stockage/NetFichierParametresZK.h"
#include "planning/stockage/NetParametresZK.h"
#include "planning/stockage/NetTableZK_AttributsCours.h"
#include "planning/stockage/NetTableZK_AttributsRessource.h"
#include "planning/stockage/NetTableZK_Calendrier.h"
#include "planning/stockage/NetTableZK_Civilite.h"
#include "planning/stockage/NetTableZK_Cours.h"
#include "planning/stockage/NetTableZK_Cursus.h"
#include "planning/stockage/NetTableZK_DemandesReservation.h"
#include "planning/stockage/NetTableZK_Eleve.h"
#include "planning/stockage/NetTableZK_Entreprises.h"
#include "planning/stockage/NetTableZK_Etablissements.h"
#include "planning/stockage/NetTableZK_Famille.h"
#include "planning/stockage/NetTableZK_FichierExterne.h"
#include "planning/stockage/NetTableZK_Lettres.h"
#include "planning/stockage/NetTableZK_Liens.h"
#include "planning/stockage/NetTableZK_LiensValeurs.h"
#include "planning/stockage/NetTableZK_Lieux.h"
#include "planning/stockage/NetTableZK_Messages.h"
#include "planning/stockage/NetTableZK_Notation.h"
#include "planning/stockage/NetTableZK_Personnel.h"
#include "planning/stockage/NetTableZK_PublicationSurInternet.h"
#include "planning/stockage/NetTableZK_Responsable.h"
#include "planning/stockage/NetTableZK_Ressource.h"
#include "planning/stockage/NetTableZK_SectionsAnciennes.h"
#include "planning/stockage/NetTableZK_Sites.h"
#include "planning/stockage/NetTableZK_Typologies.h"

namespace korvo {

namespace {
// The position of the resource table in the registration list.
constexpr size_t kPositionRessource = 63;

}  // namespace

// The versions from which a table's stored layout changes, or from which a table is stored: a base prepared for one
// version reads only the files whose version falls between the same two of them.
const std::vector<std::vector<uint8_t>>& TNetBaseZK::SeuilsStructures() {
  static const std::vector<std::vector<uint8_t>> seuils = {{4, 0, 6},  {5, 0, 0},  {7, 0, 0},  {8, 0, 0},  {8, 0, 4},
                                                           {8, 0, 5},  {8, 0, 6},  {8, 5, 0},  {9, 0, 0},  {10, 0, 0},
                                                           {10, 0, 1}, {10, 0, 2}, {11, 0, 0}, {11, 0, 2}, {11, 0, 4}};
  return seuils;
}

namespace {
size_t Intervalle(const TypeVersion& version) {
  size_t i = 0;
  for (const auto& seuil : TNetBaseZK::SeuilsStructures())
    if (TypeVersion::ComparerNumeros(version.Numeros, seuil) >= 0) ++i;
  return i;
}
}  // namespace

// The registration list, in its fixed order (the order of the "DATA" sections). A table whose adapters are built
// gives its instanciator at its position; the others stay nil until then.
const std::array<TInscriptionTableZK, kNombreInscriptionsZK>& TNetBaseZK::ListeInscription() {
  static const std::array<TInscriptionTableZK, kNombreInscriptionsZK> liste = {{
      {"ActiviteEntreprise", "ACTIVITEENTREPRISE", &TInstanciateurActiviteEntreprise::Instancier},              // 1
      {"AvantageEnNature", "AVANTAGEENNATURE", &TInstanciateurAvantageEnNature::Instancier},                    // 2
      {"CalendrierNotation", "CALENDRIERNOTATION", &TInstanciateurCalendrierNotation::Instancier},              // 3
      {"Civilite", "CIVILITE", &TInstanciateurCivilite::Instancier},                                            // 4
      {"CopieGroupeUtilisateur", "CopieGroupeUtilisateur", &TInstanciateurCopieGroupeUtilisateur::Instancier},  // 5
      {"CopieUtilisateur", "COPIEUTILISATEUR", &TInstanciateurCopieUtilisateur::Instancier},                    // 6
      {"Calendrier", "CALENDRIER", &TInstanciateurCalendrier::Instancier},                                      // 7
      {"CoutHoraire", "COUTHORAIRE", &TInstanciateurCoutHoraire::Instancier},                                   // 8
      {"Cursus", "CURSUS", &TInstanciateurCursus::Instancier},                                                  // 9
      {"Entete", "ENTETE", &TInstanciateurEntete::Instancier},                                                  // 10
      {"Famille", "FAMILLE", &TInstanciateurFamille::Instancier},                                               // 11
      {"FichierExterne", "FICHIEREXTERNE", &TInstanciateurFichierExterne::Instancier},                          // 12
      {"FonctionDansEntreprise", "FONCTIONDANSENTREPRISE", &TInstanciateurFonctionDansEntreprise::Instancier},  // 13
      {"FormatImpression", "FIM", &TInstanciateurFormatImpression::Instancier},                                 // 14
      {"GenreEtablissement", "GENREETABLISSEMENT", &TInstanciateurGenreEtablissement::Instancier},              // 15
      {"Etablissement", "ETABLISSEMENT", &TInstanciateurEtablissement::Instancier},                             // 16
      {"JourFerie", "JOURFERIE", &TInstanciateurJourFerie::Instancier},                                         // 17
      {"LibelleMatiereCursus", "LIBELLEMATIERECURSUS", &TInstanciateurLibelleMatiereCursus::Instancier},        // 18
      {"LienParente", "LPA", &TInstanciateurLienParente::Instancier},                                           // 19
      {"Sorelo", "SORELO", &TInstanciateurSorelo::Instancier},                                                  // 20
      {"MailType", "MAILTYPE", &TInstanciateurMailType::Instancier},                                            // 21
      {"Matiere", "MATIERE", &TInstanciateurMatiere::Instancier},                                               // 22
      {"MemoCours", "MEMOCOURS", &TInstanciateurMemoCours::Instancier},                                         // 23
      {"ModaliteAdmission", "MODALITEADMISSION", &TInstanciateurModaliteAdmission::Instancier},                 // 24
      {"ModificationTraduction", "MODIFICATIONTRADUCTION", &TInstanciateurModificationTraduction::Instancier},  // 25
      {"Module", "MODULE", &TInstanciateurModule::Instancier},                                                  // 26
      {"MatiereCursus", "MATIERECURSUS", &TInstanciateurMatiereCursus::Instancier},                             // 27
      {"MotifAnnulation", "MOTIFANNULATION", &TInstanciateurMotifAnnulation::Instancier},                       // 28
      {"PanneauLumineux", "PANNEAULUMINEUX", &TInstanciateurPanneauLumineux::Instancier},                       // 29
      {"InfoAfficheePanneauLumineux", "INFOAFFICHEEPANNEAULUMINEUX",
       &TInstanciateurInfoAfficheePanneauLumineux::Instancier},                                                 // 30
      {"Pays", "PAYS", &TInstanciateurPays::Instancier},                                                        // 31
      {"Lieu", "LIEU", &TInstanciateurLieu::Instancier},                                                        // 32
      {"Periode", "PERIODE", &TInstanciateurPeriode::Instancier},                                               // 33
      {"PeriodeNotation", "PERIODENOTATION", &TInstanciateurPeriodeNotation::Instancier},                       // 34
      {"Personnel", "PERSONNEL", &TInstanciateurPersonnel::Instancier},                                         // 35
      {"Ponderation", "PONDERATION", &TInstanciateurPonderation::Instancier},                                   // 36
      {"Profession", "PON", &TInstanciateurProfession::Instancier},                                             // 37
      {"Province", "PROVINCE", &TInstanciateurProvince::Instancier},                                            // 38
      {"Eleve", "ELEVE", &TInstanciateurEleve::Instancier},                                                     // 39
      {"Entreprise", "ENTREPRISE", &TInstanciateurEntreprise::Instancier},                                      // 40
      {"MaitreDeStage", "MAITREDESTAGE", &TInstanciateurMaitreDeStage::Instancier},                             // 41
      {"PublicationSurInternet", "PUBLICATIONSURINTERNET", &TInstanciateurPublicationSurInternet::Instancier},  // 42
      {"RapportDImport", "RAPPORTDIMPORT", &TInstanciateurRapportDImport::Instancier},                          // 43
      {"RegroupementCours", "REGROUPEMENTCOURS", &TInstanciateurRegroupementCours::Instancier},                 // 44
      {"RelationCursusModule", "RELATIONCURSUSMODULE", &TInstanciateurRelationCursusModule::Instancier},        // 45
      {"RelationMatieres", "RELATIONMATIERE", &TInstanciateurRelationMatieres::Instancier},                     // 46
      {"ServiceNotation", "SERVICENOTATION", &TInstanciateurServiceNotation::Instancier},                       // 47
      {"Devoir", "DEVOIR", &TInstanciateurDevoir::Instancier},                                                  // 48
      {"NoteDEleve", "NOTEDELEVE", &TInstanciateurNoteDEleve::Instancier},                                      // 49
      {"RelationPeriodeNotationServiceNotation", "RELATIONPERIODENOTATIONSERVICENOTATION",
       &TInstanciateurRelationPeriodeNotationServiceNotation::Instancier},        // 50
      {"Appreciation", "APPRECIATION", &TInstanciateurAppreciation::Instancier},  // 51
      {"RelationEleveServiceNotation", "RELATIONELEVESERVICENOTATION",
       &TInstanciateurRelationEleveServiceNotation::Instancier},  // 52
      {"RelationServicesNotation", "RELATIONSERVICENOTATION",
       &TInstanciateurRelationServicesNotation::Instancier},                                                    // 53
      {"Signature", "SIGNATURE", &TInstanciateurSignature::Instancier},                                         // 54
      {"MaquetteBulletin", "MAQUETTEBULLETIN", &TInstanciateurMaquetteBulletin::Instancier},                    // 55
      {"MaquetteReleve", "MAQUETTERELEVE", &TInstanciateurMaquetteReleve::Instancier},                          // 56
      {"Site", "SITE", &TInstanciateurSite::Instancier},                                                        // 57
      {"Situation", "SIT", &TInstanciateurSituation::Instancier},                                               // 58
      {"Responsable", "RSP", &TInstanciateurResponsable::Instancier},                                           // 59
      {"RelationEleveResponsable", "REB", &TInstanciateurRelationEleveResponsable::Instancier},                 // 60
      {"SourceImportAuto", "SOURCEIMPORTAUTO", &TInstanciateurSourceImportAuto::Instancier},                    // 61
      {"SousFamille", "SOUSFAMILLE", &TInstanciateurSousFamille::Instancier},                                   // 62
      {"StatutProfesseur", "STATUTPROFESSEUR", &TInstanciateurStatutProfesseur::Instancier},                    // 63
      {"Ressource", "RESSOURCE", &TInstanciateurRessource::Instancier},                                         // 64
      {"Authentifiant", "AUTHENTIFIANT", &TInstanciateurAuthentifiant::Instancier},                             // 65
      {"DisponibiliteRessource", "DISPONIBILITERESSOURCE", &TInstanciateurDisponibiliteRessource::Instancier},  // 66
      {"DocumentJoint", "DOJ", &TInstanciateurDocumentJoint::Instancier},                                       // 67
      {"LettreType", "LETTRETYPE", &TInstanciateurLettreType::Instancier},                                      // 68
      {"LettreEnvoyee", "LETTREENVOYEE", &TInstanciateurLettreEnvoyee::Instancier},                             // 69
      {"LiensPartie", "LIENSPARTIE", &TInstanciateurLiensPartie::Instancier},                                   // 70
      {"ModuleNotation", "MODULENOTATION", &TInstanciateurModuleNotation::Instancier},                          // 71
      {"Partition", "PARTITION", &TInstanciateurPartition::Instancier},                                         // 72
      {"Programme", "PRO", &TInstanciateurProgramme::Instancier},                                               // 73
      {"ProgrammeContenu", "CTN", &TInstanciateurProgrammeContenu::Instancier},                                 // 74
      {"ProtectionRessource", "PROTECTIONRESSOURCE", &TInstanciateurProtectionRessource::Instancier},           // 75
      {"QuotitesProfesseur", "QUOTITEPROF", &TInstanciateurQuotitesProfesseur::Instancier},                     // 76
      {"RelationCoutProfesseur", "RELATIONCOUTPROFESSEUR", &TInstanciateurRelationCoutProfesseur::Instancier},  // 77
      {"RelationDevoirRessourcePeriodeNotation", "RELATIONDEVOIRRESSOURCEPERIODENOTATION",
       &TInstanciateurRelationDevoirRessourcePeriodeNotation::Instancier},                 // 78
      {"RelationDocumentJoint", "RDJ", &TInstanciateurRelationDocumentJoint::Instancier},  // 79
      {"RelationLogisticienSalle", "RELATIONLOGISTICIENSALLE",
       &TInstanciateurRelationLogisticienSalle::Instancier},  // 80
      {"RelationPanneauLumineuxRessource", "PANNEAULUMINEUXRESSOURCE",
       &TInstanciateurRelationPanneauLumineuxRessource::Instancier},  // 81
      {"RelationPeriodeNotationModuleNotation", "RELATIONPERIODENOTATIONMODULENOTATION",
       &TInstanciateurRelationPeriodeNotationModuleNotation::Instancier},                                     // 82
      {"RelationProfesseurDiplome", "RELPROFDIPLOME", &TInstanciateurRelationProfesseurDiplome::Instancier},  // 83
      {"RelationProgrammeRessource", "RELATIONPROGRAMMERESSOURCE",
       &TInstanciateurRelationProgrammeRessource::Instancier},                                                  // 84
      {"RelationRessourceEleve", "RelationRessourceEleve", &TInstanciateurRelationRessourceEleve::Instancier},  // 85
      {"RelationRessourceMatiere", "RELATIONRESSOURCEMATIERE",
       &TInstanciateurRelationRessourceMatiere::Instancier},  // 86
      {"RelationRessourcePartition", "RELATIONRESSOURCEPARTITION",
       &TInstanciateurRelationRessourcePartition::Instancier},  // 87
      {"RelationRessourcePeriodeNotation", "RELATIONRESSOURCEPERIODENOTATION",
       &TInstanciateurRelationRessourcePeriodeNotation::Instancier},                                // 88
      {"RelationRessources", "RELATIONRESSOURCES", &TInstanciateurRelationRessources::Instancier},  // 89
      {"RelationRessourceServiceNotation", "RELATIONRESSOURCESERVICENOTATION",
       &TInstanciateurRelationRessourceServiceNotation::Instancier},  // 90
      {"RelationServiceNotationModuleNotation", "RELATIONSERVICENOTATIONMODULENOTATION",
       &TInstanciateurRelationServiceNotationModuleNotation::Instancier},                  // 91
      {"RessourceCursus", "RESSOURCECURSUS", &TInstanciateurRessourceCursus::Instancier},  // 92
      {"SMSType", "SMSTYPE", &TInstanciateurSMSType::Instancier},                          // 93
      {"MotifAbsence", "MOTIFABSENCE", &TInstanciateurMotifAbsence::Instancier},           // 94
      {"AbsenceEleve", ".ABE", &TInstanciateurAbsenceEleve::Instancier},                   // 95
      {"SMSEnvoye", "SMSENVOYE", &TInstanciateurSMSEnvoye::Instancier},                    // 96
      {"Stage", "STAGE", &TInstanciateurStage::Instancier},                                // 97
      {"DatesDeStage", "DATESDESTAGE", &TInstanciateurDatesDeStage::Instancier},           // 98
      {"DocumentDeStage", "DOS", &TInstanciateurDocumentDeStage::Instancier},              // 99
      {"RelationStageAvantageEnNature", "RELATIONSTAGEAVANTAGEENNATURE",
       &TInstanciateurRelationStageAvantageEnNature::Instancier},                                         // 100
      {"TrajetSite", "TRAJETSITE", &TInstanciateurTrajetSite::Instancier},                                // 101
      {"TypologieCours", "TYPOLOGIECOURS", &TInstanciateurTypologieCours::Instancier},                    // 102
      {"ApportCursus", "APPORTCURSUS", &TInstanciateurApportCursus::Instancier},                          // 103
      {"Cours", "COURS", &TInstanciateurCours::Instancier},                                               // 104
      {"RelationParenteCours", "RELATIONPARENTECOURS", &TInstanciateurRelationParenteCours::Instancier},  // 105
      {"AnnulationCours", "ANNULATIONCOURS", &TInstanciateurAnnulationCours::Instancier},                 // 106
      {"Appel", "APPEL", &TInstanciateurAppel::Instancier},                                               // 107
      {"DemandeReservation", "DEMRESERVATION", &TInstanciateurDemandeReservation::Instancier},            // 108
      {"DemandeReservationHistoriqueCours", "DEMRESHISTORIQUECOURS",
       &TInstanciateurDemandeReservationHistoriqueCours::Instancier},                                           // 109
      {"DisponibiliteCours", "DISPONIBILITECOURS", &TInstanciateurDisponibiliteCours::Instancier},              // 110
      {"ModeleCours", "MODELECOURS", &TInstanciateurModeleCours::Instancier},                                   // 111
      {"PersonnalisationCursus", "PERSONNALISATIONCURSUS", &TInstanciateurPersonnalisationCursus::Instancier},  // 112
      {"ProtectionCours", "PROTECTIONCOURS", &TInstanciateurProtectionCours::Instancier},                       // 113
      {"ProtectionModeleCours", "PROTECTIONMODELECOURS", &TInstanciateurProtectionModeleCours::Instancier},     // 114
      {"RelationAnnulationCoursRessource", "RELATIONANNULATIONCOURSRESSOURCE",
       &TInstanciateurRelationAnnulationCoursRessource::Instancier},                                   // 115
      {"RelationCours", "RELATIONCOURS", &TInstanciateurRelationCours::Instancier},                    // 116
      {"RelationCoursCursus", "RELATIONCOURSCURSUS", &TInstanciateurRelationCoursCursus::Instancier},  // 117
      {"RelationDemandeReservationDestinataire", "DEMRESERVATIONDESTINATAIRE",
       &TInstanciateurRelationDemandeReservationDestinataire::Instancier},  // 118
      {"RelationDemandeReservationHistoriqueCoursRessource", "RELATIONDEMANDERESERVATIONHISTORIQUECOURSRESSOURCE",
       &TInstanciateurRelationDemandeReservationHistoriqueCoursRessource::Instancier},  // 119
      {"RelationDemandeReservationRelationCours", "RELATIONDEMANDERESERVATIONRELATIONCOURS",
       &TInstanciateurRelationDemandeReservationRelationCours::Instancier},  // 120
      {"RelationDemandeReservationSalleInitiale", "DEMRESERVATIONRESSOURCE",
       &TInstanciateurRelationDemandeReservationSalleInitiale::Instancier},  // 121
      {"RelationDemandeReservationSousFamille", "DEMRESERVATIONFAMILLE",
       &TInstanciateurRelationDemandeReservationSousFamille::Instancier},                  // 122
      {"RelationFamille", "RELATIONFAMILLE", &TInstanciateurRelationFamille::Instancier},  // 123
      {"RelationModeleCoursFamille", "RELATIONMODELECOURSFAMILLE",
       &TInstanciateurRelationModeleCoursFamille::Instancier},                       // 124
      {"LibelleClasse", "LIBELLECLASSE", &TInstanciateurLibelleClasse::Instancier},  // 125
      {"LibelleSalle", "LIBELLESALLE", &TInstanciateurLibelleSalle::Instancier},     // 126
      {"Photo", "PHO", &TInstanciateurPhoto::Instancier},                            // 127
  }};
  return liste;
}

TNetBaseZK::TNetBaseZK(TBaseXiZK* baseXiZK, std::optional<TypeVersion> versionFichier, TypeVersion versionProgramme,
                       int32_t rang)
    : TNetBaseTrans(std::move(versionProgramme), ".zek", rang), FBaseXiZK(baseXiZK) {
  if (versionFichier) SetVersionLue(*versionFichier);
  FVersionStructures = GetVersion();
  AttacherBaseXi(baseXiZK);
  if (baseXiZK) RemplacerFichier(std::make_unique<TNetFichierParametresZK>(this));
  // The data blocks first (tables, then notifications), then "PARAMBASE": its empty section comes last.
  CreerNetDonnees();
  CreerNetParametres();
  if (versionFichier) SetVersionLue(TypeVersion());
}

TNetBaseZK::~TNetBaseZK() {
  if (FAbonne)
    InvocateurEvenementNetBase()->Enlever(
        TMethode<void(TNetBase*, TypeEvenementNetBase)>(this, &TNetBaseZK::EvenementBase));
  Fermer();
  LibererNetDonnees();
}

void TNetBaseZK::CreerNetDonnees() {
  TNetBaseTrans::CreerNetDonnees();
  const auto& liste = ListeInscription();
  for (size_t i = 0; i < liste.size(); ++i) FNetTables[i] = liste[i].Instancier ? liste[i].Instancier(this) : nullptr;
  FNetNotifications = CreerNetDonnee<TNetDonneeNotification>();
  FNetNotifications->SetMulticast(FBaseXiZK ? &FBaseXiZK->Multicast() : nullptr);
  InvocateurEvenementNetBase()->Ajouter(
      TMethode<void(TNetBase*, TypeEvenementNetBase)>(this, &TNetBaseZK::EvenementBase));
  FAbonne = true;
}

void TNetBaseZK::CreerNetParametres() {
  TNetBaseTrans::CreerNetParametres();
  FNetDonneeParametresBase = CreerNetDonnee<TNetDonneeParametresBase>();
  if (!FBaseXiZK) return;
  const std::pair<TParametresBase*, const char*> blocs[kNombreParametresZK] = {
      {FBaseXiZK->ParametresArchivage, "PRMARCHV"},
      {FBaseXiZK->ParametresConfiguration, "CFG"},
      {FBaseXiZK->ParametresExportICAL, "PRMEXPICAL"},
      {FBaseXiZK->ParametresExportTaviron, "PRMEXPTAVIRON"},
      {FBaseXiZK->ParametresExportSQL, "PRMEXPSQL"},
      {FBaseXiZK->ParametresExportTexte, "PRMEXPTXT"},
      {FBaseXiZK->ParametresImportSQL, "PRMIMPSQL"},
      {FBaseXiZK->ParametresImportTexte, "PRMIMPTXT"},
      {FBaseXiZK->ParametresIndispoParDefaut, "INDISPO"},
      {FBaseXiZK->ParametresModificationTraduction, "ModifTraduction"},
      {FBaseXiZK->ParametresNotation, "Notation"},
      {FBaseXiZK->ParametresProprietes, "PROPRIETES"},
      {FBaseXiZK->ParametresSauvegarde, "PRMSAUV"},
      {FBaseXiZK->ParametresSauvegardeMonoposte, "PRMSAUVMONO"},
      {FBaseXiZK->ParametresStatutProfesseur, "STPR"},
      {FBaseXiZK->ParametresTemps, "TPS"},
      {FBaseXiZK->ParametresLibelleHeure, "LIBH"},
      {FBaseXiZK->ParametresDemiPension, "DP"},
      {FBaseXiZK->ParametresLibelleSequence, "LIBS"},
      {FBaseXiZK->ParametresSite, "SIT"}};
  for (size_t i = 0; i < kNombreParametresZK; ++i) {
    const std::string_view nom = blocs[i].second;
    TNetParametresBase* bloc = nullptr;
    if (nom == "TPS")
      bloc = korvo::Creer<TNetParametresTemps>(this, FBaseXiZK).release();
    else if (nom == "LIBH")
      bloc = korvo::Creer<TNetParametresLibelleHeure>(this, FBaseXiZK).release();
    else if (nom == "LIBS")
      bloc = korvo::Creer<TNetParametresLibelleSequence>(this, FBaseXiZK).release();
    else if (nom == "SIT")
      bloc = korvo::Creer<TNetParametresSite>(this, FBaseXiZK).release();
    else if (nom == "STPR")
      bloc = korvo::Creer<TNetParametresStatutProfesseur>(this, FBaseXiZK).release();
    else if (nom == "INDISPO")
      bloc = korvo::Creer<TNetParametresIndispoParDefaut>(this, FBaseXiZK).release();
    else if (nom == "ModifTraduction")
      bloc = korvo::Creer<TNetParametresModificationTraduction>(this, FBaseXiZK).release();
    else if (nom == "Notation")
      bloc = korvo::Creer<TNetParametresNotation>(this, FBaseXiZK).release();
    else if (nom == "PROPRIETES")
      bloc = korvo::Creer<TNetParametresProprietes>(this, FBaseXiZK).release();
    else if (nom == "PRMSAUV" || nom == "PRMSAUVMONO")
      bloc = korvo::Creer<TNetParametresSauvegarde>(this, FBaseXiZK, nom == "PRMSAUVMONO").release();
    else
      bloc = korvo::Creer<TNetParametresBaseZK>(this, FBaseXiZK, blocs[i].first, std::string(nom)).release();
    FNetParametres[i] = bloc;
    FNetDonneeParametresBase->AjouterNetParametresBase(bloc);
  }
}

TNetParametresBase* TNetBaseZK::NetParametres(std::string_view nom) const {
  for (TNetParametresBase* bloc : FNetParametres)
    if (bloc && bloc->GetNom() == nom) return bloc;
  LeverErreurNet<EExceptionLectureFichier>(LireChaine(NetParametresBase_RS_NomIncorrect));
}

TNetXiZK* TNetBaseZK::NetRessource() const { return static_cast<TNetXiZK*>(FNetTables[kPositionRessource]); }

bool TNetBaseZK::StructuresCompatibles(const TypeVersion& version) const {
  return Intervalle(version) == Intervalle(FVersionStructures);
}

void TNetBaseZK::PasserAuxStructuresCourantes() {
  if (Intervalle(FVersionStructures) == Intervalle(GetVersionProgramme())) return;
  if (FAbonne) {
    InvocateurEvenementNetBase()->Enlever(
        TMethode<void(TNetBase*, TypeEvenementNetBase)>(this, &TNetBaseZK::EvenementBase));
    FAbonne = false;
  }
  LibererNetDonnees();
  FNetTables.fill(nullptr);
  FNetParametres.fill(nullptr);
  FNetNotifications = nullptr;
  FNetDonneeParametresBase = nullptr;
  const TypeVersion lue = GetVersionLue();
  SetVersionLue(TypeVersion());
  FVersionStructures = GetVersion();
  CreerNetDonnees();
  CreerNetParametres();
  SetVersionLue(lue);
  DonnerCheminAuxFichiersExternes();
}

int32_t TNetBaseZK::ControlerVersionFichier(int32_t classeTrouvee, TRef<IResultat>& erreurs, const TypeVersion& version,
                                            TypeClasseNetFormatter classe) {
  const int32_t controle = TNetBaseTrans::ControlerVersionFichier(classeTrouvee, erreurs, version, classe);
  if (controle == kLectureRefusee || classeTrouvee != kVersionLue || !classe || StructuresCompatibles(version))
    return controle;
  AjouterErreurSous(erreurs, LireChaine(NetBase_RS_ErreurLectureBase),
                    Format(NetBaseZK_RS_StructuresIncompatibles, {version.EnChaine(), FVersionStructures.EnChaine()}));
  return kLectureRefusee;
}

void TNetBaseZK::ApresLectureVersion() {
  TNetBaseTrans::ApresLectureVersion();
  if (!StructuresCompatibles(GetVersionLue()))
    LeverErreurNet<EExceptionLectureStream>(
        Format(NetBaseZK_RS_StructuresIncompatibles, {GetVersionLue().EnChaine(), FVersionStructures.EnChaine()}));
}

void TNetBaseZK::ApresLecture(TRef<IResultat>& erreurs) {
  TNetBaseTrans::ApresLecture(erreurs);
  // evt_NomBaseChange comes only after the whole reading.
  if (!EstDansEtat(ENB_LectureDepuisFlux)) DonnerCheminAuxFichiersExternes();
  if (FBaseXiZK) FBaseXiZK->CreerArticlesInitiaux(nullptr, ACreationInterdite());
}

void TNetBaseZK::DonnerCheminAuxFichiersExternes() {
  // A base whose external files are handled apart (state 0x200) keeps its path there.
  if (!EstDansEtat(ENB_FichiersExternes) && FBaseXiZK && FBaseXiZK->XiFichierExterne)
    FBaseXiZK->XiFichierExterne->SetNomBase(GetChemin());
}

void TNetBaseZK::EvenementBase(TNetBase*, TypeEvenementNetBase evenement) {
  if (evenement == evt_AvantLectureDonnees) {
    for (TNetXi* table : FNetTables)
      if (auto* zk = dynamic_cast<TNetXiZK*>(table)) zk->InscrireConvertisseurs(Dictionnaire());
  } else if (evenement == evt_NomBaseChange) {
    DonnerCheminAuxFichiersExternes();
  } else if (evenement == evt_DestructionBase && FAbonne) {
    InvocateurEvenementNetBase()->Enlever(
        TMethode<void(TNetBase*, TypeEvenementNetBase)>(this, &TNetBaseZK::EvenementBase));
    FAbonne = false;
  }
}

}  // namespace korvo
