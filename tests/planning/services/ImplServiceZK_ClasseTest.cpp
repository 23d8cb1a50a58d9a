// The class service: its registration after the resource service's, creation, the links derived from students and
// the templates, a wrong genre answered and a missing right raised.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ClientOctetsEssai.h"
#include "DeclarationsEssai.h"
#include "RessourcesEssai.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteReleve.h"

namespace korvo::tests {
namespace {

// Counts the modifications reported by the resource table.
class TEcrituresComptees : public TObjetInterfacable, public virtual IPersistanceXi {
  KORVO_CLASSE(TEcrituresComptees, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IPersistanceXi)
 public:
  TEcrituresComptees() : TObjetInterfacable(false) {}
  void ArticleCree(uint32_t) override {}
  void ArticleModifie(uint32_t) override { ++Modifications; }
  void ArticleSupprime(uint32_t, uint32_t) override {}
  std::string NomTable() override { return "Ressource"; }
  int Modifications = 0;
};

std::string NomClasse(const TRef<IResultat>& AResultat) {
  return AResultat ? std::string(dynamic_cast<TObjet*>(AResultat.get())->NomClasse()) : "";
}

TEST(ServiceClasse, EnregistrementApresLeServiceRessource) {
  TRessourcesVoisinsEssai e;
  EXPECT_TRUE(e.Liste.ProxyRecense(IServiceClasse::IID));
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceClasse>();
  ASSERT_EQ(info->GetNombreMethodes(), 69);
  const std::map<int32_t, std::string> places = {{3, "CreerRessource"},
                                                 {63, "ModifierTelephoneTableau"},
                                                 {64, "Creer"},
                                                 {65, "ModifierLiensSelonEleves"},
                                                 {68, "ModifierMaquetteReleveDuTableau"}};
  for (const auto& [indice, nom] : places) EXPECT_EQ(info->GetInfoMethodeDIndice(indice)->FNom, nom);
  const std::initializer_list<TypeDeclarationNumero> declarations = {
      {"CreerRessource", "ANumeroPartition", e.Xi->XiPartition},
      {"AjouterLien", "ANumeroCree", e.Xi->XiLiensPartie},
      {"Creer", "ANumeroCree", e.Xi->XiRessource},
      {"ModifierLiensSelonEleves", "ANumeroRessource", e.Xi->XiRessource},
      {"ModifierLiensSelonElevesDuTableau", "ATableauClasses.Elements", e.Xi->XiRessource},
      {"ModifierMaquetteBulletinDuTableau", "ANumeroMaquette", e.Xi->XiMaquetteBulletin},
      {"ModifierMaquetteReleveDuTableau", "ANumeroMaquette", e.Xi->XiMaquetteReleve},
      {"ModifierMaquetteReleveDuTableau", "ATableauClasses.Elements", e.Xi->XiRessource},
  };
  VerifierDeclarationsNumeros(info.get(), declarations);
}

TEST(ServiceClasse, CreationLiensEtMaquettes) {
  TRessourcesVoisinsEssai e;
  uint32_t classe = 0;
  EXPECT_EQ(e.Refus([&] { e.Classes->Creer("6A", "", 20, 0, classe); }), "TResultatBaseCreationImpossible");
  EXPECT_EQ(e.Refus([&] { e.Classes->Creer("6A", "Sixième A", 20, 0xFF, classe); }), "");
  EXPECT_EQ(e.Lire(classe).Genre, korvo::Classe);
  EXPECT_EQ(e.Lire(classe).EffectifSaisi, 20);
  ASSERT_EQ(e.Xi->XiPartition->ChercherParNumeroClasse(classe).size(), 1u);
  EXPECT_EQ(e.Xi->XiPartition->Contenu(e.Xi->XiPartition->ChercherParNumeroClasse(classe)[0])->Nom, "");

  // A TD: the result answered, not raised, nothing changed.
  const uint32_t td = e.Ressource(TD, "T1");
  TRef<IResultat> r;
  AppelEnTransaction(*e.Xi, [&] { r = e.Classes->ModifierLiensSelonEleves(td, true); });
  EXPECT_EQ(NomClasse(r), "TResultatBaseContexteIncorrect");
  EXPECT_FALSE(e.Lire(td).LiensSelonEleves);
  AppelEnTransaction(*e.Xi, [&] { r = e.Classes->ModifierLiensSelonEleves(classe, true); });
  EXPECT_FALSE(r);
  EXPECT_TRUE(e.Lire(classe).LiensSelonEleves);
  AppelEnTransaction(*e.Xi, [&] {
    r = e.Classes->ModifierLiensSelonElevesDuTableau({classe, td}, false, OOT_ContinuerSiErreur);
  });
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_FALSE(e.Lire(classe).LiensSelonEleves);

  // Templates: set once, the same again writes nothing, 0 fails every element.
  uint32_t bulletin = 0, releve = 0;
  AppelEnTransaction(*e.Xi, [&] {
    TypeMaquetteBulletin b;
    b.Libelle = "Trimestre";
    bulletin = e.Xi->XiMaquetteBulletin->CreerArticle(b);
    TypeMaquetteReleve m;
    m.Libelle = "Relevé";
    releve = e.Xi->XiMaquetteReleve->CreerArticle(m);
  });
  AppelEnTransaction(*e.Xi, [&] {
    r = e.Classes->ModifierMaquetteBulletinDuTableau({classe}, bulletin, OOT_AnnulerSiErreur);
    std::ignore = e.Classes->ModifierMaquetteReleveDuTableau({classe}, releve, OOT_AnnulerSiErreur);
  });
  EXPECT_EQ(e.Lire(classe).NumeroMaquetteBulletin, bulletin);
  EXPECT_EQ(e.Lire(classe).NumeroMaquetteReleve, releve);
  TEcrituresComptees ecritures;
  e.Xi->XiRessource->SetDelegue(&ecritures);
  AppelEnTransaction(
      *e.Xi, [&] { r = e.Classes->ModifierMaquetteBulletinDuTableau({classe}, bulletin, OOT_AnnulerSiErreur); });
  EXPECT_EQ(ecritures.Modifications, 0);
  AppelEnTransaction(*e.Xi, [&] {
    r = e.Classes->ModifierMaquetteBulletinDuTableau({classe, td}, 0, OOT_ContinuerSiErreur);
  });
  e.Xi->XiRessource->SetDelegue(nullptr);
  ASSERT_TRUE(r);
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(r.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreSucces(), 0);
  EXPECT_EQ(ecritures.Modifications, 0);
  EXPECT_EQ(e.Lire(classe).NumeroMaquetteBulletin, bulletin);
}

// Through the argument bytes, as a client's order.
TEST(ServiceClasse, AppelsDuClient) {
  TRessourcesVoisinsEssai e;
  TRef<IServiceClasse> client = ClientOctets<IServiceClasse>(&e.Liste);
  const auto texte = [&](auto&& AAppel) {
    try {
      AppelEnTransaction(*e.Xi, AAppel);
    } catch (const EResultat& ex) {
      return ex.Resultat()->GetTexte();
    }
    return std::string();
  };
  uint32_t classe = 0, td = 0;
  EXPECT_EQ(texte([&] { client->Creer("6A", "", 20, 0, classe); }), "Cet article existe déjà");
  EXPECT_EQ(texte([&] { client->Creer("6A", "6A", 20, 0, classe); }), "");
  ASSERT_NE(classe, 0u);
  EXPECT_EQ(e.Lire(classe).EffectifSaisi, 20);
  const uint32_t options = e.Xi->XiPartition->ChercherParClasseEtNom(classe, "");
  // A TD without partition, with a code and a name; then in the class's partition.
  EXPECT_EQ(texte([&] { client->CreerRessource(TD, "T1", "TD1", "", 0, 0, true, 0, 0, false, td); }),
            "Cet article existe déjà");
  EXPECT_EQ(texte([&] { client->CreerRessource(Option, "O1", "Latin", "", 0, options, true, 0, 0, false, td); }), "");
  EXPECT_EQ(PartitionDeRessource(*e.Xi, td), options);
  // A wrong genre comes back as the answer, not raised.
  TRef<IResultat> r;
  EXPECT_EQ(texte([&] { r = client->ModifierLiensSelonEleves(td, false); }), "");
  EXPECT_EQ(NomClasse(r), "TResultatBaseContexteIncorrect");
}

TEST_F(ServiceRessourceDroits, ClasseSansDroitLeve) {
  TRef<TServiceClasse> classes = TServiceInvocable::CreerService<TServiceClasse>(&e.Liste, nullptr, e.Xi.get());
  const uint32_t classe = e.Ressource(korvo::Classe, "6A"), td = e.Ressource(TD, "T1");
  Connecter(UtilisateurTousDroits(GA_Consult));
  const bool initial = e.Lire(classe).LiensSelonEleves;
  TRef<IResultat> r;
  for (uint32_t n : {classe, td})
    EXPECT_EQ(e.Refus([&] { r = classes->ModifierLiensSelonEleves(n, !initial); }), "TResultatBaseDroitsInsuffisants");
  AppelEnTransaction(
      *e.Xi, [&] { r = classes->ModifierLiensSelonElevesDuTableau({classe}, !initial, OOT_ContinuerSiErreur); });
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(e.Lire(classe).LiensSelonEleves, initial);
}

}  // namespace
}  // namespace korvo::tests
