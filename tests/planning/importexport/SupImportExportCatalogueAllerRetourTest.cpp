// Curricula, calendars and logistics staff exported then imported on a generated planning.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "PlanningImportExportEssai.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "planning/importexport/SupImportExportCalendrier.h"
#include "planning/importexport/SupImportExportCursusEtModule.h"
#include "planning/importexport/SupImportExportLogisticien.h"
#include "planning/importexport/SupImportExportRecherchesZK.h"
#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "planning/services/AccesServicesZK.h"

namespace korvo::tests {
namespace {

using TTuples = std::vector<std::map<std::string, std::string>>;
using TColonnes = std::vector<std::pair<std::string, std::string>>;  // import field, export column

// Every record of the table with its number.
template <class X>
auto Instantane(X* ATable) {
  std::vector<std::pair<uint32_t, std::decay_t<decltype(*ATable->Contenu(0))>>> r;
  for (uint32_t n : ATable->Numeros().Items()) r.emplace_back(n, *ATable->Contenu(n));
  return r;
}

class AllerRetourCatalogue : public PlanningServi {
 protected:
  AllerRetourCatalogue() : PlanningServi(TProfilPlanning::Echelle(30)) {}

  void Peupler() {
    Ligne([&] {
      bool cree = false;
      const uint32_t td = TrouverOuCreerTypologieCours("TD", cree);
      std::vector<uint32_t> matieres = Xi->XiMatiere->Numeros().Items();
      for (const char* libelle : {"Anglais", "Allemand", "Espagnol"})
        matieres.push_back(TrouverOuCreerMatiereParLibelle(libelle, std::string(libelle).substr(0, 3), cree));
      matieres.erase(matieres.begin(), matieres.end() - 3);
      const uint32_t c1 = TrouverOuCreerCursus("Licence", "L1", cree);
      const uint32_t c2 = TrouverOuCreerCursus("Master", "", cree);
      TrouverOuCreerCursus("Doctorat", "D", cree);
      const uint32_t m1 = TrouverOuCreerModule("Tronc commun", "TC", cree);
      const uint32_t m2 = TrouverOuCreerModule("Options", "", cree);
      TrouverOuCreerModule("Vide", "", cree);
      TrouverOuCreerLienCursusModule(c1, m1, cree);
      TrouverOuCreerLienCursusModule(c2, m1, cree);
      TrouverOuCreerLienCursusModule(c1, m2, cree);
      const uint32_t a = TrouverOuCreerMatiereCursus(matieres[0], m1, ApportModule, 0, cree);
      ModifierQuotiteMatiereCursus(a, td, 120);
      const uint32_t libelle = TrouverOuCreerLibelleMatiereCursus("Langues", m2, cree);
      const uint32_t b = TrouverOuCreerMatiereCursus(matieres[1], m2, ApportModule, libelle, cree);
      ModifierQuotiteMatiereCursus(b, td, 60);
      TrouverOuCreerMatiereCursus(matieres[2], m2, ApportModule, libelle, cree);
      TrouverOuCreerMatiereCursus(matieres[2], c2, ApportCursus, 0, cree);

      const uint32_t annee = TrouverOuCreerCalendrier("Année", cree);
      TrouverOuCreerPeriode("T1", annee, TypeDomaine::Intervalle(1, 12), 1, cree);
      TrouverOuCreerPeriode("T2", annee, TypeDomaine::Intervalle(13, 24), 2, cree);
      const uint32_t s = TrouverOuCreerCalendrier("Semestres", cree);
      TrouverOuCreerPeriode("S1", s, TypeDomaine::Intervalle(1, 20), 1, cree);

      uint32_t p = 0;
      PersonnelCreer("Leroy", "Ana", p);
      PersonnelModifierIdentifiantCAS(p, TypeLoginChiffre::De("cas-ana"));
      PersonnelModifierEmail(p, "ana@ecole.fr");
      PersonnelModifierTelephoneFixe(p, "0102030405");
      const std::vector<uint32_t> salles = Xi->XiRessource->ChercherParGenre(korvo::Salle);
      if (!salles.empty()) PersonnelAssocierLesSalles(p, {salles.front()});
      PersonnelCreer("Petit", "Luc", p);
      return 0;
    });
  }

  static std::vector<std::vector<std::string>> LignesDe(const TTuples& ATuples, const TColonnes& AColonnes) {
    std::vector<std::vector<std::string>> lignes;
    for (const auto& t : ATuples) {
      std::vector<std::string> ligne;
      for (const auto& [champ, colonne] : AColonnes) ligne.push_back(t.count(colonne) ? t.at(colonne) : std::string());
      lignes.push_back(ligne);
    }
    return lignes;
  }
  static std::vector<std::string> Champs(const TColonnes& AColonnes) {
    std::vector<std::string> champs;
    for (const auto& c : AColonnes) champs.push_back(c.first);
    return champs;
  }
  // The table exported with every field, then imported with those columns: every line accepted, nothing counted.
  template <class E, class I>
  void AllerRetour(const TColonnes& AColonnes) {
    E exporte;
    TCibleEssai cible;
    const auto lignes = LignesDe(ExporterTout(exporte, cible), AColonnes);
    ASSERT_FALSE(lignes.empty());
    I import;
    const TResultatImport r = ImporterTexte(import, Champs(AColonnes), lignes);
    EXPECT_EQ(r.Acceptees, static_cast<int32_t>(lignes.size())) << r.Rapport;
    EXPECT_TRUE(r.Erreurs.empty()) << r.Erreurs.front();
    EXPECT_EQ(r.Rapport.find("ajouté"), std::string::npos) << r.Rapport;
    EXPECT_EQ(r.Rapport.find("modifi"), std::string::npos) << r.Rapport;
  }
};

TEST_F(AllerRetourCatalogue, TroisTablesSansChangement) {
  Peupler();
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  const auto cursus = Instantane(Xi->XiCursus);
  const auto modules = Instantane(Xi->XiModule);
  const auto liens = Instantane(Xi->XiRelationCursusModule);
  const auto apports = Instantane(Xi->XiMatiereCursus);
  const auto libelles = Instantane(Xi->XiLibelleMatiereCursus);
  const auto quotites = Instantane(Xi->XiApportCursus);
  const auto calendriers = Instantane(Xi->XiCalendrier);
  const auto periodes = Instantane(Xi->XiPeriode);
  const auto personnes = Instantane(Xi->XiPersonnel);
  const auto salles = Instantane(Xi->XiRelationLogisticienSalle);
  const auto authentifiants = Instantane(Xi->XiAuthentifiant);
  ASSERT_GE(quotites.size(), 2u);
  ASSERT_EQ(periodes.size(), 3u);

  TColonnes cursusColonnes = {{"CURNOM", "CURNOM"},   {"CURCODE", "CURCODE"}, {"MODNOM", "MODNOM"},
                              {"MODCODE", "MODCODE"}, {"MATNOM", "NOM_MAT"},  {"MATCODE", "Code_MAT"},
                              {"MATID", "UID_MAT"},   {"NATURE", "NATURE"}};
  for (uint32_t t : Xi->XiTypologieCours->ListeSansDefaut()) {
    const std::string colonne = NomColonneTypologie(Xi->XiTypologieCours->Contenu(t)->Nom);
    cursusColonnes.emplace_back(colonne, colonne);
  }
  AllerRetour<TExportCursusEtModules, TImportCursusEtModules>(cursusColonnes);
  AllerRetour<TExportCalendrier, TImportCalendrier>({{"NOM", "NOM"}, {"PERIODE", "PERIODE"}, {"DOMAINE", "DOMAINE"}});
  AllerRetour<TExportLogisticien, TImportLogisticien>({{"CAS", "CAS"},
                                                       {"NOM", "NOM"},
                                                       {"PRENOM", "PRENOM"},
                                                       {"CIVILITE", "CIVILITE"},
                                                       {"EMAIL", "EMAIL"},
                                                       {"FIXE", "FIXE"},
                                                       {"MOBILE", "MOBILE"},
                                                       {"Salles", "Salles"},
                                                       {"IdCnx", "IdCnx"}});

  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
  EXPECT_EQ(Instantane(Xi->XiCursus), cursus);
  EXPECT_EQ(Instantane(Xi->XiModule), modules);
  EXPECT_EQ(Instantane(Xi->XiRelationCursusModule), liens);
  EXPECT_EQ(Instantane(Xi->XiMatiereCursus), apports);
  EXPECT_EQ(Instantane(Xi->XiLibelleMatiereCursus), libelles);
  EXPECT_EQ(Instantane(Xi->XiApportCursus), quotites);
  EXPECT_EQ(Instantane(Xi->XiCalendrier), calendriers);
  EXPECT_EQ(Instantane(Xi->XiPeriode), periodes);
  EXPECT_EQ(Instantane(Xi->XiPersonnel), personnes);
  EXPECT_EQ(Instantane(Xi->XiRelationLogisticienSalle), salles);
  EXPECT_EQ(Instantane(Xi->XiAuthentifiant), authentifiants);
}

}  // namespace
}  // namespace korvo::tests
