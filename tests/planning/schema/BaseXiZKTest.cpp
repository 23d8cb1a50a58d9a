#include "planning/schema/BaseXiZK.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BaseZKEssai.h"
#include "planning/schema/I_FabriqueRequetesZK.h"
#include "planning/schema/MajGlobalesTablesXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/Type_GenreIndividu.h"
#include "planning/schema/Type_GenresReferences.h"
#include "serialisation/HttpChaine.h"
#include "serialisation/Valeurs/Type_Administre.h"
#include "serialisation/Valeurs/Type_DemandeurDemandeReservation.h"

namespace korvo::tests {
namespace {

std::vector<std::string> gEtapes;
// The number of rules of the student table when the query objects are created.
size_t gReferencesAuxRequetes = 0;

void NoterEtape(TBaseXiZK& base, std::string_view etape) {
  gEtapes.emplace_back(etape);
  if (etape == "CreerRequetes") gReferencesAuxRequetes = base.XiEleve->Referencements().size();
}

TEST(BaseXiZK, OrdreDeConstruction) {
  gEtapes.clear();
  TBaseXiZK::SetCrochetConstruction(&NoterEtape);
  TBaseZKEssai base;
  TBaseXiZK::SetCrochetConstruction(nullptr);
  EXPECT_EQ(gEtapes, (std::vector<std::string>{"CreerParametres", "CreerTables", "DeclarerGenres", "CreerRequetes",
                                               "CreerRequetesVisu", "ReinitialiserParametres"}));
  // References are declared between the genre map and the query objects.
  EXPECT_EQ(gReferencesAuxRequetes, 9u);
  EXPECT_EQ(base->Nom(), "Essai");
}

TEST(BaseXiZK, ParametresDansLOrdre) {
  TBaseZKEssai base;
  const std::vector<std::string_view> attendus = {"TParametresArchivage",        "TParametresConfiguration",
                                                  "TParametresExportICAL",       "TParametresExportTaviron",
                                                  "TParametresExportSQL",        "TParametresExportTexte",
                                                  "TParametresImportSQL",        "TParametresImportTexte",
                                                  "TParametresIndispoParDefaut", "TParametresModificationTraduction",
                                                  "TParametresNotation",         "TParametresProprietes",
                                                  "TParametresSauvegarde",       "TParametresSauvegardeMonoposte",
                                                  "TParametresStatutProfesseur", "TParametresTemps",
                                                  "TParametresLibelleHeure",     "TParametresDemiPension",
                                                  "TParametresLibelleSequence",  "TParametresSite"};
  ASSERT_EQ(base->NombreParametres(), 20);
  for (int32_t i = 0; i < 20; ++i) {
    EXPECT_EQ(base->GetParametresBaseFromIndex(i)->NomClasse(), attendus[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(base->GetParametresBaseFromIndex(i)->GetPublisher(), &base->Publisher());
  }
  EXPECT_EQ(base->GetParametresBaseFromIndex(15), base->ParametresTemps);
}

TEST(BaseXiZK, TablesDansLOrdreRelatifDeLaListe) {
  TBaseZKEssai base;
  // The whole table list, in order.
  const std::vector<std::string_view> attendues = {"TXiActiviteEntreprise",
                                                   "TXiAvantageEnNature",
                                                   "TXiCalendrierNotation",
                                                   "TXiCivilite",
                                                   "TXiCopieGroupeUtilisateur",
                                                   "TXiCopieUtilisateur",
                                                   "TXiCalendrier",
                                                   "TXiCoutHoraire",
                                                   "TXiCursus",
                                                   "TXiEntete",
                                                   "TXiFamille",
                                                   "TXiFichierExterne",
                                                   "TXiFonctionDansEntreprise",
                                                   "TXiFormatImpression",
                                                   "TXiGenreEtablissement",
                                                   "TXiEtablissement",
                                                   "TXiJourFerie",
                                                   "TXiLibelleMatiereCursus",
                                                   "TXiLienParente",
                                                   "TXiSorelo",
                                                   "TXiMailType",
                                                   "TXiMatiere",
                                                   "TXiMemoCours",
                                                   "TXiModaliteAdmission",
                                                   "TXiModificationTraduction",
                                                   "TXiModule",
                                                   "TXiMatiereCursus",
                                                   "TXiMotifAnnulation",
                                                   "TXiPanneauLumineux",
                                                   "TXiInfoAfficheePanneauLumineux",
                                                   "TXiPays",
                                                   "TXiLieu",
                                                   "TXiPeriode",
                                                   "TXiPeriodeNotation",
                                                   "TXiPersonnel",
                                                   "TXiPonderation",
                                                   "TXiProfession",
                                                   "TXiProvince",
                                                   "TXiEleve",
                                                   "TXiEntreprise",
                                                   "TXiMaitreDeStage",
                                                   "TXiPublicationSurInternet",
                                                   "TXiRapportDImport",
                                                   "TXiRegroupementCours",
                                                   "TXiRelationCursusModule",
                                                   "TXiRelationMatieres",
                                                   "TXiServiceNotation",
                                                   "TXiDevoir",
                                                   "TXiNoteDEleve",
                                                   "TXiRelationPeriodeNotationServiceNotation",
                                                   "TXiAppreciation",
                                                   "TXiRelationEleveServiceNotation",
                                                   "TXiRelationServicesNotation",
                                                   "TXiSignature",
                                                   "TXiMaquetteBulletin",
                                                   "TXiMaquetteReleve",
                                                   "TXiSite",
                                                   "TXiSituation",
                                                   "TXiResponsable",
                                                   "TXiRelationEleveResponsable",
                                                   "TXiSourceImportAuto",
                                                   "TXiSousFamille",
                                                   "TXiStatutProfesseur",
                                                   "TXiRessource",
                                                   "TXiAuthentifiant",
                                                   "TXiDisponibiliteRessource",
                                                   "TXiDocumentJoint",
                                                   "TXiLettreType",
                                                   "TXiLettreEnvoyee",
                                                   "TXiLiensPartie",
                                                   "TXiModuleNotation",
                                                   "TXiPartition",
                                                   "TXiProgramme",
                                                   "TXiProgrammeContenu",
                                                   "TXiProtectionRessource",
                                                   "TXiQuotitesProfesseur",
                                                   "TXiRelationCoutProfesseur",
                                                   "TXiRelationDevoirRessourcePeriodeNotation",
                                                   "TXiRelationDocumentJoint",
                                                   "TXiRelationLogisticienSalle",
                                                   "TXiRelationPanneauLumineuxRessource",
                                                   "TXiRelationPeriodeNotationModuleNotation",
                                                   "TXiRelationProfesseurDiplome",
                                                   "TXiRelationProgrammeRessource",
                                                   "TXiRelationRessourceEleve",
                                                   "TXiRelationRessourceMatiere",
                                                   "TXiRelationRessourcePartition",
                                                   "TXiRelationRessourcePeriodeNotation",
                                                   "TXiRelationRessources",
                                                   "TXiRelationRessourceServiceNotation",
                                                   "TXiRelationServiceNotationModuleNotation",
                                                   "TXiRessourceCursus",
                                                   "TXiSMSType",
                                                   "TXiMotifAbsence",
                                                   "TXiAbsenceEleve",
                                                   "TXiSMSEnvoye",
                                                   "TXiStage",
                                                   "TXiDatesDeStage",
                                                   "TXiDocumentDeStage",
                                                   "TXiRelationStageAvantageEnNature",
                                                   "TXiTrajetSite",
                                                   "TXiTypologieCours",
                                                   "TXiApportCursus",
                                                   "TXiCours",
                                                   "TXiRelationParenteCours",
                                                   "TXiAnnulationCours",
                                                   "TXiAppel",
                                                   "TXiDemandeReservation",
                                                   "TXiDemandeReservationHistoriqueCours",
                                                   "TXiDisponibiliteCours",
                                                   "TXiModeleCours",
                                                   "TXiPersonnalisationCursus",
                                                   "TXiProtectionCours",
                                                   "TXiProtectionModeleCours",
                                                   "TXiRelationAnnulationCoursRessource",
                                                   "TXiRelationCours",
                                                   "TXiRelationCoursCursus",
                                                   "TXiRelationDemandeReservationDestinataire",
                                                   "TXiRelationDemandeReservationHistoriqueCoursRessource",
                                                   "TXiRelationDemandeReservationRelationCours",
                                                   "TXiRelationDemandeReservationSalleInitiale",
                                                   "TXiRelationDemandeReservationSousFamille",
                                                   "TXiRelationFamille",
                                                   "TXiRelationModeleCoursFamille"};
  ASSERT_EQ(attendues.size(), 124u);
  ASSERT_EQ(base->NombreTables(), static_cast<int32_t>(attendues.size()));
  for (int32_t i = 0; i < base->NombreTables(); ++i) {
    TXiClientServeur_* table = base->GetTableFromIndex(i);
    EXPECT_EQ(table->NomTable(), attendues[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(base->GetTableFromType(table->ClasseTable()), table);
    EXPECT_EQ(table->AssocParGenre(), &base->AssocParGenre());
  }
  EXPECT_EQ(base->GetTableFromIndex(0)->NomTable(), "TXiActiviteEntreprise");
  EXPECT_EQ(base->GetTableFromIndex(103)->NomTable(), "TXiCours");
  EXPECT_EQ(base->GetTableFromIndex(123)->NomTable(), "TXiRelationModeleCoursFamille");
}

TEST(BaseXiZK, CarteDesGenres) {
  TBaseZKEssai base;
  TAssocParGenreValeurEtTable& carte = base->AssocParGenre();
  auto tables = [&](const TInfoType* type) { return carte.Tables(type); };
  // Every enumeration has one cell per value, each with its table.
  EXPECT_EQ(tables(InfoType<TypeGenreFamilles>()).size(), 12u);
  EXPECT_EQ(tables(InfoType<TypeGenreFamilles>())[GF_Matieres], base->XiMatiere);
  EXPECT_EQ(tables(InfoType<TypeGenreFamilles>())[GF_Eleves], base->XiEleve);
  EXPECT_EQ(tables(InfoType<TypeGenreFamilles>())[GF_Salles], base->XiRessource);
  EXPECT_EQ(tables(InfoType<TypeGenreFamilles>())[GF_Cours], base->XiCours);
  EXPECT_EQ(tables(InfoType<TypeGenreFamilles>())[GF_Cursus], base->XiCursus);
  EXPECT_EQ(tables(InfoType<TypeGenreFamilles>())[GF_Modules], base->XiModule);
  EXPECT_EQ(tables(InfoType<TypeGenreFamilles>())[GF_PeriodesNotation], base->XiPeriodeNotation);
  EXPECT_EQ(tables(InfoType<TypeGenreFamilles>())[GF_Entreprises], base->XiEntreprise);
  EXPECT_EQ(tables(InfoType<TypeGenreFamilles>())[GF_MaitresDeStage], base->XiMaitreDeStage);
  EXPECT_EQ(tables(InfoType<TypeGenreFamilles>())[GF_PanneauLumineux], base->XiPanneauLumineux);
  EXPECT_EQ(tables(InfoType<TypeGenreConnexion>()).size(), 5u);
  EXPECT_EQ(tables(InfoType<TypeGenreConnexion>()),
            (std::vector<TXiClientServeur_*>{base->XiEleve, base->XiPersonnel, base->XiRessource, base->XiRessource,
                                             base->XiPanneauLumineux}));
  EXPECT_EQ(tables(InfoType<TypeGenreAdministre>()),
            (std::vector<TXiClientServeur_*>{base->XiCopieGroupeUtilisateur, base->XiCopieUtilisateur}));
  EXPECT_EQ(tables(InfoType<TypeDemandeurDemandeReservation>())[ddrUtilisateur], base->XiCopieUtilisateur);
  EXPECT_EQ(tables(InfoType<TypeGenreIndividu>()).size(), 6u);
  EXPECT_EQ(tables(InfoType<TypeGenreIndividu>())[GI_Etudiant], base->XiEleve);
  EXPECT_EQ(tables(InfoType<TypeGenreIndividu>())[GI_Enseignant], base->XiRessource);
  EXPECT_EQ(tables(InfoType<TypeGenreIndividu>())[GI_Personnel], base->XiPersonnel);
  EXPECT_EQ(tables(InfoType<TypeGenreIndividu>())[GI_Parent], base->XiResponsable);
  EXPECT_EQ(tables(InfoType<TypeGenreIndividu>())[GI_ResponsableEntreprise], base->XiEntreprise);
  EXPECT_EQ(tables(InfoType<TypeGenreIndividu>())[GI_MaitreDeStage], base->XiMaitreDeStage);
  EXPECT_EQ(tables(InfoType<TypeGenreModifiant>()),
            (std::vector<TXiClientServeur_*>{base->XiCopieUtilisateur, base->XiRessource}));
  EXPECT_EQ(tables(InfoType<TypeGenreRessource>()), std::vector<TXiClientServeur_*>(6, base->XiRessource));
  EXPECT_EQ(tables(InfoType<TypeDemandeurDemandeReservation>())[ddrProfesseur], base->XiRessource);
  EXPECT_EQ(tables(InfoType<TypeGenreApport>()), (std::vector<TXiClientServeur_*>{base->XiCursus, base->XiModule}));
  // No cell of the eight enumerations is left empty.
  for (const TInfoType* type :
       {InfoType<TypeDemandeurDemandeReservation>(), InfoType<TypeGenreApport>(), InfoType<TypeGenreFamilles>(),
        InfoType<TypeGenreConnexion>(), InfoType<TypeGenreAdministre>(), InfoType<TypeGenreRessource>(),
        InfoType<TypeGenreIndividu>(), InfoType<TypeGenreModifiant>()})
    for (TXiClientServeur_* table : tables(type)) EXPECT_NE(table, nullptr) << type->Nom;
}

// Every reference of every table has its target table, whatever its kind.
TEST(BaseXiZK, ToutesLesReferencesOntLeurCible) {
  TBaseZKEssai base;
  for (int32_t i = 0; i < base->NombreTables(); ++i) {
    TXiClientServeur_* table = base->GetTableFromIndex(i);
    for (TReferencement* r : table->Referencements()) {
      const std::vector<TXiClientServeur_*> cibles = r->TablesDest();
      EXPECT_FALSE(cibles.empty()) << table->NomTable() << "." << r->Champ()->FNomChamp;
      for (TXiClientServeur_* cible : cibles)
        EXPECT_NE(cible, nullptr) << table->NomTable() << "." << r->Champ()->FNomChamp;
    }
  }
}

// A factory of query objects: one of each kind, and the week-and-place factory.
class TFabriqueEssai : public TObjetInterfacable, public virtual IFabriqueRequetesZK {
  KORVO_CLASSE(TFabriqueEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFabriqueRequetesZK)
 public:
  TFabriqueEssai() : TObjetInterfacable(true) {}
  void CreerRequetes(TBaseXiZK& base) override {
    Journal += base.XiEleve->Referencements().empty() ? "R(non liees) " : "R ";
    base.AjouterRequetes(Creer<TRequetesXi>().release());
  }
  void CreerRequetesVisu(TBaseXiZK& base) override {
    Journal += "V";
    base.AjouterRequetes(Creer<TRequetesVisu>().release());
  }
  std::string Journal;
};

TEST(BaseXiZK, RequetesParLaFabriqueEnregistree) {
  TRef<TFabriqueEssai> fabrique(CreerRef<TFabriqueEssai>());
  TSingletonDictionnaireExtensions::AjouterExtension(IFabriqueRequetesZK::IID, fabrique.get());
  {
    TBaseZKEssai base;
    EXPECT_EQ(fabrique->Journal, "R V");
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueRequetesZK::IID);
  TBaseZKEssai sansRequetes;
  EXPECT_EQ(fabrique->Journal, "R V");
}

TEST(BaseXiZK, LaGlobaleSuitLaBaseEnService) {
  TRef<TMajGlobalesTablesXiZK> maj(CreerRef<TMajGlobalesTablesXiZK>());
  TBaseZKEssai base;
  EXPECT_EQ(GetBaseXiZK(), nullptr);
  maj->MettreAJour(0, static_cast<TBaseXi*>(base.Base.get()));
  EXPECT_EQ(GetBaseXiZK(), base.Base.get());
  maj->MettreAJour(1, nullptr);  // another rank changes nothing
  EXPECT_EQ(GetBaseXiZK(), base.Base.get());
  maj->MettreAJour(0, nullptr);
  EXPECT_EQ(GetBaseXiZK(), nullptr);
  maj->MettreAJour(0, static_cast<TBaseXi*>(base.Base.get()));
  base.Base.reset();  // a base that goes does not stay in the global
  EXPECT_EQ(GetBaseXiZK(), nullptr);
}

}  // namespace
}  // namespace korvo::tests
