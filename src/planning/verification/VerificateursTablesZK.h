// The table verifiers of a planning base: for each verified table a pair TVerificateur<Table>_Base (its reference
// correctors, from the table of declarations) and TVerificateur<Table> (those, then the table's unit checks). The
// lists below give every pair with its table class, the shared tables first. Main thread only.
#pragma once

#include <string_view>

#include "planning/verification/VerificateurTable.h"

namespace korvo {

// The shared tables' verifiers: X(name without "TVerificateur", table class).
#define KORVO_VERIFICATEURS_CP(X)        \
  X(EnteteCP, TXiEnteteCP)               \
  X(FichierExterne, TXiFichierExterne)   \
  X(LettreEnvoyeeCP, TXiLettreEnvoyeeCP) \
  X(LettreTypeCP, TXiLettreTypeCP)       \
  X(RapportDImport, TXiRapportDImport)   \
  X(SignatureCP, TXiSignatureCP)         \
  X(SMSEnvoyeCP, TXiSMSEnvoyeCP)
// The planning tables' verifiers, in their order of registration.
#define KORVO_VERIFICATEURS_ZK(X)                                                                              \
  X(AbsenceEleve, TXiAbsenceEleve)                                                                             \
  X(AnnulationCours, TXiAnnulationCours)                                                                       \
  X(Appel, TXiAppel)                                                                                           \
  X(ApportCursus, TXiApportCursus)                                                                             \
  X(Appreciation, TXiAppreciation)                                                                             \
  X(Authentifiant, TXiAuthentifiant)                                                                           \
  X(Calendrier, TXiCalendrier)                                                                                 \
  X(Civilite, TXiCivilite)                                                                                     \
  X(CopieGroupeUtilisateur, TXiCopieGroupeUtilisateur)                                                         \
  X(CopieUtilisateur, TXiCopieUtilisateur)                                                                     \
  X(Cours, TXiCours)                                                                                           \
  X(CoutHoraire, TXiCoutHoraire)                                                                               \
  X(Cursus, TXiCursus)                                                                                         \
  X(DatesDeStage, TXiDatesDeStage)                                                                             \
  X(DemandeReservation, TXiDemandeReservation)                                                                 \
  X(DemandeReservationHistoriqueCours, TXiDemandeReservationHistoriqueCours)                                   \
  X(Devoir, TXiDevoir)                                                                                         \
  X(DisponibiliteCours, TXiDisponibiliteCours)                                                                 \
  X(DisponibiliteRessource, TXiDisponibiliteRessource)                                                         \
  X(DocumentDeStage, TXiDocumentDeStage)                                                                       \
  X(DocumentJoint, TXiDocumentJoint)                                                                           \
  X(Eleve, TXiEleve)                                                                                           \
  X(Entreprise, TXiEntreprise)                                                                                 \
  X(Etablissement, TXiEtablissement)                                                                           \
  X(Famille, TXiFamille)                                                                                       \
  X(FormatImpression, TXiFormatImpression)                                                                     \
  X(GenreEtablissement, TXiGenreEtablissement)                                                                 \
  X(InfoAfficheePanneauLumineux, TXiInfoAfficheePanneauLumineux)                                               \
  X(LiensPartie, TXiLiensPartie)                                                                               \
  X(Lieu, TXiLieu)                                                                                             \
  X(MaitreDeStage, TXiMaitreDeStage)                                                                           \
  X(MaquetteBulletin, TXiMaquetteBulletin)                                                                     \
  X(MaquetteReleve, TXiMaquetteReleve)                                                                         \
  X(Matiere, TXiMatiere)                                                                                       \
  X(MatiereCursus, TXiMatiereCursus)                                                                           \
  X(MemoCours, TXiMemoCours)                                                                                   \
  X(ModeleCours, TXiModeleCours)                                                                               \
  X(Module, TXiModule)                                                                                         \
  X(ModuleNotation, TXiModuleNotation)                                                                         \
  X(MotifAbsence, TXiMotifAbsence)                                                                             \
  X(NoteDEleve, TXiNoteDEleve)                                                                                 \
  X(PanneauLumineux, TXiPanneauLumineux)                                                                       \
  X(Partition, TXiPartition)                                                                                   \
  X(Periode, TXiPeriode)                                                                                       \
  X(PeriodeNotation, TXiPeriodeNotation)                                                                       \
  X(PersonnalisationCursus, TXiPersonnalisationCursus)                                                         \
  X(Personnel, TXiPersonnel)                                                                                   \
  X(Programme, TXiProgramme)                                                                                   \
  X(ProgrammeContenu, TXiProgrammeContenu)                                                                     \
  X(ProtectionCours, TXiProtectionCours)                                                                       \
  X(ProtectionModeleCours, TXiProtectionModeleCours)                                                           \
  X(ProtectionRessource, TXiProtectionRessource)                                                               \
  X(PublicationSurInternet, TXiPublicationSurInternet)                                                         \
  X(QuotitesProfesseur, TXiQuotitesProfesseur)                                                                 \
  X(RelationAnnulationCoursRessource, TXiRelationAnnulationCoursRessource)                                     \
  X(RelationCours, TXiRelationCours)                                                                           \
  X(RelationCoursCursus, TXiRelationCoursCursus)                                                               \
  X(RelationCoutProfesseur, TXiRelationCoutProfesseur)                                                         \
  X(RelationCursusModule, TXiRelationCursusModule)                                                             \
  X(RelationDemandeReservationDestinataire, TXiRelationDemandeReservationDestinataire)                         \
  X(RelationDemandeReservationHistoriqueCoursRessource, TXiRelationDemandeReservationHistoriqueCoursRessource) \
  X(RelationDemandeReservationRelationCours, TXiRelationDemandeReservationRelationCours)                       \
  X(RelationDemandeReservationSalleInitiale, TXiRelationDemandeReservationSalleInitiale)                       \
  X(RelationDemandeReservationSousFamille, TXiRelationDemandeReservationSousFamille)                           \
  X(RelationDevoirRessourcePeriodeNotation, TXiRelationDevoirRessourcePeriodeNotation)                         \
  X(RelationDocumentJoint, TXiRelationDocumentJoint)                                                           \
  X(RelationEleveResponsable, TXiRelationEleveResponsable)                                                     \
  X(RelationEleveServiceNotation, TXiRelationEleveServiceNotation)                                             \
  X(RelationFamille, TXiRelationFamille)                                                                       \
  X(RelationLogisticienSalle, TXiRelationLogisticienSalle)                                                     \
  X(RelationMatieres, TXiRelationMatieres)                                                                     \
  X(RelationModeleCoursFamille, TXiRelationModeleCoursFamille)                                                 \
  X(RelationPanneauLumineuxRessource, TXiRelationPanneauLumineuxRessource)                                     \
  X(RelationParenteCours, TXiRelationParenteCours)                                                             \
  X(RelationPeriodeNotationModuleNotation, TXiRelationPeriodeNotationModuleNotation)                           \
  X(RelationPeriodeNotationServiceNotation, TXiRelationPeriodeNotationServiceNotation)                         \
  X(RelationProfesseurDiplome, TXiRelationProfesseurDiplome)                                                   \
  X(RelationProgrammeRessource, TXiRelationProgrammeRessource)                                                 \
  X(RelationRessourceEleve, TXiRelationRessourceEleve)                                                         \
  X(RelationRessourceMatiere, TXiRelationRessourceMatiere)                                                     \
  X(RelationRessourcePartition, TXiRelationRessourcePartition)                                                 \
  X(RelationRessourcePeriodeNotation, TXiRelationRessourcePeriodeNotation)                                     \
  X(RelationRessources, TXiRelationRessources)                                                                 \
  X(RelationRessourceServiceNotation, TXiRelationRessourceServiceNotation)                                     \
  X(RelationServiceNotationModuleNotation, TXiRelationServiceNotationModuleNotation)                           \
  X(RelationServicesNotation, TXiRelationServicesNotation)                                                     \
  X(RelationStageAvantageEnNature, TXiRelationStageAvantageEnNature)                                           \
  X(Responsable, TXiResponsable)                                                                               \
  X(Ressource, TXiRessource)                                                                                   \
  X(RessourceCursus, TXiRessourceCursus)                                                                       \
  X(ServiceNotation, TXiServiceNotation)                                                                       \
  X(SousFamille, TXiSousFamille)                                                                               \
  X(Stage, TXiStage)                                                                                           \
  X(TrajetSite, TXiTrajetSite)

// The common part of the generated verifiers.
class TVerificateurTableZK : public TVerificateurTable {
  KORVO_CLASSE(TVerificateurTableZK, TVerificateurTable)
 public:
  using TVerificateurTable::TVerificateurTable;

 protected:
  // The reference correctors declared for the verifier `nom` (without "TVerificateur"); a declared field that the
  // record lacks or that is not a Cardinal is written once to the trace.
  void DeclarerCorrecteursDe(std::string_view nom);
  // The unit checks of the verifier `nom`.
  void AjouterVerificationsDe(std::string_view nom);
};

#define KORVO_DECLARER_VERIFICATEUR(Nom, Xi)                              \
  class TVerificateur##Nom##_Base : public TVerificateurTableZK {         \
    KORVO_CLASSE(TVerificateur##Nom##_Base, TVerificateurTableZK)         \
   public:                                                                \
    using TVerificateurTableZK::TVerificateurTableZK;                     \
    void AjouterVerificateurs() override { DeclarerCorrecteursDe(#Nom); } \
  };                                                                      \
  class TVerificateur##Nom : public TVerificateur##Nom##_Base {           \
    KORVO_CLASSE(TVerificateur##Nom, TVerificateur##Nom##_Base)           \
   public:                                                                \
    using TVerificateur##Nom##_Base::TVerificateur##Nom##_Base;           \
    void AjouterVerificateurs() override {                                \
      TVerificateur##Nom##_Base::AjouterVerificateurs();                  \
      AjouterVerificationsDe(#Nom);                                       \
    }                                                                     \
  };

KORVO_VERIFICATEURS_CP(KORVO_DECLARER_VERIFICATEUR)
KORVO_VERIFICATEURS_ZK(KORVO_DECLARER_VERIFICATEUR)

// The unit checks of a verifier by its name (without "TVerificateur"); in VerificationsSimplesZK.cpp.
void AjouterVerificationsUnitairesZK(TVerificateurTable& verificateur, std::string_view nom);

}  // namespace korvo
