// Civilities (both layouts, default rows), countries, provinces, places and admission modes: their stored
// records, their SQL descriptions, their registration by version and a round trip through a base file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DossierTemporaire.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "bases/NetBaseTrans.h"
#include "planning/stockage/NetTableZK_Civilite.h"
#include "planning/stockage/NetTableZK_Lieux.h"
#include "planning/stockage/StructureTable.h"

namespace korvo::tests {
namespace {

// A stored base holding only the tables given, registered for the version of a file about to be read.
struct TBaseTablesEssai {
  explicit TBaseTablesEssai(const TypeVersion& version) {
    net.SetVersionLue(version);
    net.AttacherBaseXi(xi.get());
  }
  std::unique_ptr<TBaseXiZK> xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TNetBaseTrans net;
};

const TStructureFixture& StructureCivilite() {
  static const TStructureFixture s = {{"Ident", TGenreChampFixture::Cardinal}, {"Nom", TGenreChampFixture::Chaine}};
  return s;
}
const TStructureFixture& StructureCiviliteAvant10_0_2() {
  static const TStructureFixture s = {{"Ident", TGenreChampFixture::Cardinal},
                                      {"Nom", TGenreChampFixture::ChaineCourte, 5}};
  return s;
}

TEST(CivilitesEtLieux, CivilitesSelonLaVersion) {
  EXPECT_EQ(TailleStructure(StructureCiviliteAvant10_0_2()), 16u);
  EXPECT_EQ(TailleStructure(StructureCivilite()), 8u);
  struct Cas {
    std::vector<uint8_t> version;
    const TStructureFixture& structure;
    const char* classe;
  };
  for (const Cas& c : std::vector<Cas>{{{10, 0, 1, 0}, StructureCiviliteAvant10_0_2(), "TNetCiviliteAvant10_0_2"},
                                       {{10, 0, 2, 0}, StructureCivilite(), "TNetCivilite"}}) {
    TBaseTablesEssai b(VersionZK(c.version));
    TNetXi* netXi = TInstanciateurCivilite::Instancier(&b.net);
    ASSERT_NE(netXi, nullptr);
    EXPECT_EQ(netXi->NomClasse(), c.classe);
    b.net.SetVersionLue(TypeVersion());
    const std::vector<uint8_t> parametres;
    const std::vector<uint8_t> fichier =
        FichierFixture(VersionZK(c.version), 2,
                       {{"CIVILITE",
                         true,
                         {EnregistrementFixture(c.structure, {{"Ident", int64_t{4}}, {"Nom", std::string("Mme")}}),
                          EnregistrementFixture(c.structure, {{"Ident", int64_t{9}}, {"Nom", std::string("Père")}})}}},
                       &parametres);
    ASSERT_TRUE(SansErreur(b.net.LireBaseDepuisOctets(fichier))) << VersionZK(c.version).EnChaine();
    TXiCivilite* civilites = b.xi->XiCivilite;
    ASSERT_EQ(civilites->Nombre(), 2u);
    EXPECT_EQ(civilites->GetNom(civilites->NumeroDIdent(4)), "Mme");
    EXPECT_EQ(civilites->GetNom(civilites->NumeroDIdent(9)), "Père");
  }
  // A damaged short-string length fails that article's conversion only.
  TBaseTablesEssai b(VersionZK({10, 0, 1, 0}));
  TInstanciateurCivilite::Instancier(&b.net);
  b.net.SetVersionLue(TypeVersion());
  const std::vector<uint8_t> parametres;
  const std::vector<uint8_t> fichier = FichierFixture(
      VersionZK({10, 0, 1, 0}), 2,
      {{"CIVILITE",
        true,
        {EnregistrementFixture(StructureCiviliteAvant10_0_2(), {{"Ident", int64_t{1}}, {"Nom", int64_t{6}}}),
         EnregistrementFixture(StructureCiviliteAvant10_0_2(), {{"Ident", int64_t{2}}, {"Nom", std::string("M.")}})}}},
      &parametres);
  TRef<IResultat> erreurs = b.net.LireBaseDepuisOctets(fichier);
  ASSERT_TRUE(erreurs);
  std::string texte = erreurs->GetTexte();
  for (const auto& e : erreurs->GetTousLesResultats()) texte += "\n" + e->GetTexte();
  EXPECT_NE(texte.find("TypeChaineCourte5"), std::string::npos) << texte;
  EXPECT_EQ(b.xi->XiCivilite->GetNom(b.xi->XiCivilite->NumeroDIdent(2)), "M.");
}

TEST(CivilitesEtLieux, CivilitesParDefautDansUneTableVide) {
  {
    TPlanningEssai p;
    p.Xi->CreerArticlesInitiaux(TXiCivilite::ClasseStatique(), false);
    ASSERT_EQ(p.Xi->XiCivilite->Nombre(), 3u);
    for (const char* nom : {"M.", "Mlle", "Mme"}) EXPECT_NE(p.Xi->XiCivilite->ChercherParNom(nom), 0u) << nom;
  }
  {  // A table holding "M." alone gets nothing.
    TPlanningEssai p;
    p.Xi->XiCivilite->CreerArticle(TypeCivilite{0, "M."});
    p.Xi->CreerArticlesInitiaux(TXiCivilite::ClasseStatique(), false);
    EXPECT_EQ(p.Xi->XiCivilite->Nombre(), 1u);
  }
}

TEST(CivilitesEtLieux, ProvincesEtModalitesSelonLaVersion) {
  struct Cas {
    std::vector<uint8_t> version;
    bool province;
    const char* modalite;  // nullptr: not registered
  };
  for (const Cas& c : std::vector<Cas>{{{4, 0, 5, 0}, false, nullptr},
                                       {{8, 0, 4, 0}, false, "TNetModaliteAdmissionAvant11_0_0"},
                                       {{8, 0, 5, 0}, true, "TNetModaliteAdmissionAvant11_0_0"},
                                       {{11, 0, 0, 0}, true, "TNetModaliteAdmission"}}) {
    TBaseTablesEssai b(VersionZK(c.version));
    EXPECT_EQ(TInstanciateurProvince::Instancier(&b.net) != nullptr, c.province) << VersionZK(c.version).EnChaine();
    TNetXi* modalite = TInstanciateurModaliteAdmission::Instancier(&b.net);
    if (!c.modalite)
      EXPECT_EQ(modalite, nullptr);
    else
      EXPECT_EQ(modalite ? std::string(modalite->NomClasse()) : "", c.modalite) << VersionZK(c.version).EnChaine();
  }
  // A 60-character admission label of a 10.x base.
  TBaseTablesEssai b(VersionZK({10, 5, 0, 0}));
  TInstanciateurModaliteAdmission::Instancier(&b.net);
  b.net.SetVersionLue(TypeVersion());
  const TStructureFixture structure = {{"Ident", TGenreChampFixture::Cardinal},
                                       {"Libelle", TGenreChampFixture::ChaineCourte, 60}};
  EXPECT_EQ(TailleStructure(structure), 126u);
  const std::vector<uint8_t> parametres;
  ASSERT_TRUE(SansErreur(b.net.LireBaseDepuisOctets(FichierFixture(
      VersionZK({10, 5, 0, 0}), 2,
      {{"MODALITEADMISSION",
        true,
        {EnregistrementFixture(structure, {{"Ident", int64_t{3}}, {"Libelle", std::string("Sur dossier")}})}}},
      &parametres))));
  ASSERT_EQ(b.xi->XiModaliteAdmission->Nombre(), 1u);
  EXPECT_EQ(b.xi->XiModaliteAdmission->Contenu(b.xi->XiModaliteAdmission->NumeroDIdent(3))->Libelle, "Sur dossier");
}

// Countries, provinces, places (with their country) and admission modes written, read and written again.
TEST(CivilitesEtLieux, AllerRetour) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Lieux.zek").string();
  std::vector<uint8_t> premier;
  {
    TPlanningEssai p;
    const uint32_t france = p.Xi->XiPays->CreerArticle(TypePays{0, "FR", "France", "Française"});
    p.Xi->XiPays->CreerArticle(TypePays{0, "BE", "Belgique", "Belge"});
    p.Xi->XiProvince->CreerArticle(TypeProvince{0, "Québec"});
    p.Xi->XiLieu->CreerArticle(TypeLieu{0, france, "Lyon"});
    p.Xi->XiLieu->CreerArticle(TypeLieu{0, 0, "Ailleurs"});
    p.Xi->XiModaliteAdmission->CreerArticle(TypeModaliteAdmission{0, "Sur concours"});
    // The default rows of every table (civilities, calendar), which reading a base would otherwise add.
    p.Xi->CreerArticlesInitiaux(nullptr, false);
    ASSERT_TRUE(SansErreur(p.Net.Creer(chemin)));
    premier = OctetsFichier(chemin);
  }
  TPlanningEssai relue;
  ASSERT_TRUE(SansErreur(relue.Net.LireFichier(chemin, GOF_LectureEcriture)));
  EXPECT_EQ(relue.Xi->XiPays->Nombre(), 2u);
  EXPECT_EQ(relue.Xi->XiCivilite->Nombre(), 3u);
  const TypeLieu& lyon = *relue.Xi->XiLieu->Contenu(relue.Xi->XiLieu->NumeroDIdent(1));
  EXPECT_EQ(lyon.Libelle, "Lyon");
  EXPECT_EQ(relue.Xi->XiPays->Contenu(lyon.NumeroPays)->Nom, "France");
  EXPECT_EQ(relue.Xi->XiLieu->Contenu(relue.Xi->XiLieu->NumeroDIdent(2))->NumeroPays, 0u);
  EXPECT_EQ(relue.Xi->XiProvince->Contenu(relue.Xi->XiProvince->NumeroDIdent(1))->Nom, "Québec");
  std::ignore = relue.Net.Ecrire();
  EXPECT_EQ(OctetsFichier(chemin), premier);
}

TEST(CivilitesEtLieux, DescriptionsSQL) {
  TPlanningEssai p;
  struct Colonne {
    const char* nom;
    bool nonNul;
  };
  struct Cas {
    size_t position;  // in the registration list
    const char* table;
    std::vector<Colonne> colonnes;
    std::vector<std::string> index;  // "name:column,column"
  };
  const std::vector<Cas> cas = {
      {3, "ZEK_CIVILITE", {{"IDENT", true}, {"NOM", false}}, {"IX_ZEK_CIVILITE:NOM"}},
      {30,
       "ZEK_PAYS",
       {{"IDENT", true}, {"CODE", true}, {"NOM", true}, {"NATIONALITE", true}},
       {"IX_ZEK_PAYS_NOM:NOM", "IX_ZEK_PAYS_NATIONALITE:NATIONALITE"}},
      {31, "ZEK_LIEU", {{"IDENT", true}, {"LIBELLE", true}, {"IDENTPAYS", false}}, {"IX_ZEK_LIEU:LIBELLE"}},
      {37, "ZEK_PROVINCE", {{"IDENT", false}, {"NOM", false}}, {"IX_ZEK_PROVINCE:NOM"}},
      {23, "ZEK_MODALITEADMISSION", {{"IDENT", true}, {"LIBELLE", true}}, {"IX_ZEK_MODALITEADMISSION:LIBELLE"}}};
  TStructureTable pays;
  ASSERT_TRUE(dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(30))->DecrireStructureSQL({}, pays));
  for (const Cas& c : cas) {
    auto* netXi = dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(c.position));
    ASSERT_NE(netXi, nullptr) << c.table;
    TStructureTable t;
    ASSERT_TRUE(netXi->DecrireStructureSQL({{"TXiPays", &pays}}, t)) << c.table;
    EXPECT_EQ(t.GetNomTable(), c.table);
    ASSERT_EQ(t.NombreChamps(), static_cast<int32_t>(c.colonnes.size())) << c.table;
    for (size_t i = 0; i < c.colonnes.size(); ++i) {
      const TStructureChamp* champ = t.GetChampDepuisIndex(static_cast<int32_t>(i));
      EXPECT_EQ(champ->GetNom(), c.colonnes[i].nom) << c.table;
      EXPECT_EQ(champ->NullInterdit(), c.colonnes[i].nonNul) << c.table << " " << c.colonnes[i].nom;
    }
    ASSERT_NE(t.GetContraintePK(), nullptr);
    EXPECT_EQ(t.GetContraintePK()->GetNom(), std::string("PK_") + c.table);
    EXPECT_EQ(t.GetContraintePK()->GetChamp(0)->GetNom(), "IDENT");
    ASSERT_EQ(t.Index().size(), c.index.size()) << c.table;
    for (size_t i = 0; i < c.index.size(); ++i) {
      std::string texte = t.Index()[i]->GetNom() + ":";
      for (int32_t k = 0; k < t.Index()[i]->NombreChamps(); ++k)
        texte += (k ? "," : "") + t.Index()[i]->GetChamp(k)->GetNom();
      EXPECT_EQ(texte, c.index[i]);
      EXPECT_TRUE(t.Index()[i]->EstUnique()) << texte;
    }
    if (std::string(c.table) == "ZEK_LIEU") {
      ASSERT_EQ(t.ContraintesFK().size(), 1u);
      EXPECT_EQ(t.ContraintesFK()[0].Nom, "FK_LIEUPAYS");
      EXPECT_EQ(t.ContraintesFK()[0].TableFK, &pays);
      EXPECT_NE(dynamic_cast<TStructureChampReference*>(t.GetChamp("IDENTPAYS")), nullptr);
    }
  }
  // The string sizes.
  TStructureTable t;
  dynamic_cast<TNetXiZK*>(p.Net.GetNetTableInscrite(30))->DecrireStructureSQL({}, t);
  EXPECT_EQ(dynamic_cast<const TStructureChampChaine*>(t.GetChamp("CODE"))->Taille(), 3);
  EXPECT_EQ(dynamic_cast<const TStructureChampChaine*>(t.GetChamp("NOM"))->Taille(), 30);
}

}  // namespace
}  // namespace korvo::tests
