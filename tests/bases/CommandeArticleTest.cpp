// "MA" commands: article changes of a served base recorded in its transactions, written, broadcast and replayed
// on a copy; the written form and its lazy decoding.
#include <gtest/gtest.h>

#include <filesystem>

#include "BaseTransEssai.h"
#include "DossierTemporaire.h"
#include "ResultatsEssai.h"
#include "bases/CommandeModificationArticle.h"
#include "bases/moteur/NetDatabaseFormatter.h"

namespace korvo::tests {
namespace {

std::vector<std::string> NomsClassesEcole(TXiClassesEcole* t) {
  std::vector<std::string> noms;
  for (uint32_t n : *t) noms.push_back(t->Contenu(n)->Nom);
  return noms;
}

class TClasseAliasLuEssai : public TObjetInterfacable {
  KORVO_CLASSE(TClasseAliasLuEssai, TObjetInterfacable)
};

class CommandeArticle : public ::testing::Test {
 protected:
  CommandeArticle() {
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       static_cast<IGestionnaireInterlocuteurs*>(reseau.get()));
    EXPECT_TRUE(SansErreur(serveur.Creer((dossier / "Ecole.zek").string())));
    serveur.SetEstClientServeur(true);
    serveur.CreerNotifiantReseau(0);
  }
  ~CommandeArticle() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  }

  DossierTemporaire dossier;
  TProprio<TInterlocuteurEssai> reseau = korvo::CreerProprio<TInterlocuteurEssai>();
  TBaseEcoleTrans serveur;
};

TEST_F(CommandeArticle, CreationModificationSuppressionRejoueesSurUneCopie) {
  TBaseEcoleTrans copie;
  TXiClassesEcole* classes = serveur.BaseXi->Classes;
  TRef<ITransactionBase> t = serveur.BaseXi->CreerTransaction(false);
  uint32_t a = classes->Creer(TClasseEcole{0, "6A"});
  uint32_t b = classes->Creer(TClasseEcole{0, "6B"});
  serveur.BaseXi->Eleves->Creer(TEleveEcole{0, "Anne", b});
  t->Commit();
  TRef<ITransactionBase> u = serveur.BaseXi->CreerTransaction(false);
  TClasseEcole modifiee = *classes->Contenu(a);
  modifiee.Nom = "6A bis";
  classes->Modifier(a, modifiee);
  uint32_t ephemere = classes->Creer(TClasseEcole{0, "éphémère"});
  classes->Supprimer(ephemere);
  u->Commit();
  ASSERT_EQ(reseau->Envois.size(), 2u);
  for (const auto& envoi : reseau->Envois) Recevoir(copie, envoi);
  EXPECT_EQ(NomsClassesEcole(copie.BaseXi->Classes), NomsClassesEcole(classes));
  EXPECT_EQ(NomsClassesEcole(copie.BaseXi->Classes), (std::vector<std::string>{"6A bis", "6B"}));
  ASSERT_EQ(copie.BaseXi->Eleves->Nombre(), 1u);
  const TEleveEcole* anne = copie.BaseXi->Eleves->Contenu(*copie.BaseXi->Eleves->begin());
  EXPECT_EQ(copie.BaseXi->Classes->Contenu(anne->Classe)->Nom, "6B");
  EXPECT_EQ(copie.BaseXi->Classes->DernierIdent(), classes->DernierIdent());
  // The copy recorded nothing while replaying: no echo.
  EXPECT_EQ(reseau->Envois.size(), 2u);
  // The base file holds the same commands.
  TBaseEcoleTrans relue;
  EXPECT_TRUE(SansErreur(relue.LireFichier((dossier / "Ecole.zek").string(), GOF_LectureSeule)));
  EXPECT_EQ(NomsClassesEcole(relue.BaseXi->Classes), NomsClassesEcole(classes));
  // What the reading replayed is on disk: the base read may be served as it is (after a crash too); a change made
  // afterwards is not.
  EXPECT_TRUE(serveur.EstModifiee());
  EXPECT_FALSE(relue.EstModifiee());
  EXPECT_FALSE(relue.DoitEtreEnregistreeAvantService());
  relue.BaseXi->Classes->Creer(TClasseEcole{0, "4D"});
  EXPECT_TRUE(relue.EstModifiee());
}

TEST_F(CommandeArticle, LaCopiePublieLesEvenementsDeTableAutourDeChaqueArticleRecu) {
  TBaseEcoleTrans copie;
  std::vector<std::string> chemins;
  ASSERT_TRUE(copie.BaseXi->Publisher().AbonnerTable(
      copie.BaseXi->Classes, cNotifGenerique, 0,
      TypeCallbackNotification(this, [&](TPublisher*, const TypeCheminEvenement& chemin, void*) {
        std::string texte;
        for (const auto& partie : chemin) texte += partie + "/";
        chemins.push_back(texte);
      })));
  TXiClassesEcole* classes = serveur.BaseXi->Classes;
  uint32_t a = classes->Creer(TClasseEcole{0, "6A"});
  classes->Supprimer(a);
  for (const auto& envoi : reseau->Envois) Recevoir(copie, envoi);
  ASSERT_EQ(chemins.size(), 4u);
  EXPECT_NE(chemins[0].find(std::string(NomOperation(cNotifAvantCreation))), std::string::npos);
  EXPECT_NE(chemins[1].find(std::string(NomOperation(cNotifApresCreation)) + "/1/"), std::string::npos);
  EXPECT_NE(chemins[2].find(std::string(NomOperation(cNotifAvantSuppression)) + "/1/"), std::string::npos);
  EXPECT_EQ(chemins[3].find("/1/"), std::string::npos);
}

TEST_F(CommandeArticle, TransactionAnnuleeOuSimulationNeProduitRien) {
  TRef<ITransactionBase> t = serveur.BaseXi->CreerTransaction(false);
  serveur.BaseXi->Classes->Creer(TClasseEcole{0, "6A"});
  t->Rollback();
  TRef<ITransactionBase> s = serveur.BaseXi->CreerTransaction(true);
  serveur.BaseXi->Classes->Creer(TClasseEcole{0, "6B"});
  s->Rollback();
  EXPECT_TRUE(reseau->Envois.empty());
}

TEST_F(CommandeArticle, FormeEcriteEtDecodageParesseux) {
  uint32_t a = serveur.BaseXi->Classes->Creer(TClasseEcole{0, "6A"});
  TCommandeModificationArticle commande(serveur.NetClasses, a, MA_Modification);
  TypeCommandeSerialisee s = serveur.CommandesModifications().SerialiserCommande(&commande);
  EXPECT_EQ(s.Actions, ACS_EcritureDansFichier | ACS_DiffusionClient);
  std::vector<uint8_t> attendu{2, 0, 0, 0, 'M', 'A', 6, 0, 0, 0, 'C', 'L', 'A', 'S', 'S', 'E', 1, 0, 0, 0};
  EXPECT_TRUE(std::search(s.Flux.begin(), s.Flux.end(), attendu.begin(), attendu.end()) != s.Flux.end());
  // Read back: the kind keeps its low 7 bits, and the article stays undecoded until asked for.
  std::vector<uint8_t> octets = s.Flux;
  auto genre = std::search(octets.begin(), octets.end(), attendu.begin(), attendu.end()) + 16;
  *genre = 0x81;
  TMemoryStream flux;
  flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  std::unique_ptr<TNetFormatter> f =
      serveur.ListeFormatterClass().ClasseParDefaut()->Creer(&flux, serveur.GetFichier());
  f->SetContexteSerialisation(&serveur);
  auto* net = dynamic_cast<TNetDatabaseFormatter*>(f.get());
  ASSERT_TRUE(net->CommandeSuivante());
  std::unique_ptr<TCommandeModification> lue = net->LireCommande();
  auto* ma = dynamic_cast<TCommandeModificationArticle*>(lue.get());
  ASSERT_TRUE(ma);
  EXPECT_EQ(ma->GetGenre(), MA_Modification);
  EXPECT_FALSE(ma->GetArticle()->EstDecode());
  EXPECT_EQ(ma->GetIdent(), serveur.BaseXi->Classes->IdentDeNumero(a));
  EXPECT_TRUE(ma->GetArticle()->EstDecode());
}

TEST_F(CommandeArticle, ErreurDApplicationRenvoyeeSansException) {
  TBaseEcoleTrans copie;
  uint32_t a = serveur.BaseXi->Classes->Creer(TClasseEcole{0, "6A"});
  TCommandeModificationArticle commande(serveur.NetClasses, a, MA_Modification);
  TypeCommandeSerialisee s = serveur.CommandesModifications().SerialiserCommande(&commande);
  // The copy has no such article: the modification is refused and reported.
  TRef<IResultat> erreurs = copie.CommandesModifications().LireCommandes(s.Flux.data(), s.Flux.size());
  ASSERT_TRUE(erreurs);
}

// A pass resolves each name it reads once, and again whenever the registry changes in between: a name registered
// a second time (then ambiguous), an alias linked to a name already read, an unknown name registered later.
TEST_F(CommandeArticle, NomsLusSuiventLesInscriptionsFaitesEntreDeuxLectures) {
  TMemoryStream flux;
  std::unique_ptr<TNetFormatter> f =
      serveur.ListeFormatterClass().ClasseParDefaut()->Creer(&flux, serveur.GetFichier());
  auto lire = [&](std::string_view nom) {
    flux.Clear();
    f->EcrireString(nom);
    flux.SetPosition(0);
    TRef<IMetaInfo> meta;
    f->LireMetaInfo(meta);
    EXPECT_EQ(flux.Restant(), 0) << nom;
    return meta;
  };
  auto refus = [&](std::string_view nom) -> std::string {
    try {
      lire(nom);
    } catch (const Exception& e) {
      return e.Message();
    }
    return "accepté";
  };
  auto message = [](std::string_view nom) {
    return "Les méta-informations de nom \"" + std::string(nom) + "\" sont incomplètes ou manquantes.";
  };
  constexpr TGUID kPremier = Guid("{5B1C7E20-3D4F-4A61-9B82-C3D4E5F60718}");
  constexpr TGUID kHomonyme = Guid("{6C2D8F31-4E50-4B72-8C93-D4E5F6071829}");
  constexpr TGUID kAlias = Guid("{7D3E9042-5F61-4C83-9DA4-E5F60718293A}");
  constexpr TGUID kInconnu = Guid("{8E4FA153-6072-4D94-8EB5-F60718293A4B}");

  TRef<IMetaInfo> premier = TSingletonMetaInfo::GetMetaInfo(kPremier, "INomLuEssai");
  EXPECT_EQ(lire("INomLuEssai"), premier);
  EXPECT_EQ(lire("inomluessai"), premier);
  EXPECT_EQ(lire("INomLuEssai"), premier);
  TSingletonMetaInfo::GetMetaInfo(kHomonyme, "INOMLUESSAI");
  EXPECT_EQ(refus("INomLuEssai"), message("INomLuEssai"));

  TRef<IMetaInfo> alias = TSingletonMetaInfo::GetMetaInfo(kAlias, "ALIASLUESSAI");
  EXPECT_EQ(lire("ALIASLUESSAI"), alias);
  TRef<IMetaInfoClasse> classe = TSingletonMetaInfo::GetMetaInfoClasse(TClasseAliasLuEssai::ClasseStatique());
  LierAliasCommande(classe.get(), kAlias, "ALIASLUESSAI");
  EXPECT_EQ(lire("ALIASLUESSAI"), TRef<IMetaInfo>(classe));

  for (int fois = 0; fois < 2; ++fois) EXPECT_EQ(refus("IInconnuLuEssai"), message("IInconnuLuEssai")) << fois;
  TRef<IMetaInfo> inconnu = TSingletonMetaInfo::GetMetaInfo(kInconnu, "IInconnuLuEssai");
  EXPECT_EQ(lire("IInconnuLuEssai"), inconnu);

  EXPECT_FALSE(lire("NIL"));
  const TRef<IMetaInfo> commande(TSingletonMetaInfo::GetMetaInfoClasse(TCommandeModificationArticle::ClasseStatique()));
  EXPECT_EQ(lire("MA"), commande);
  EXPECT_EQ(lire("MA"), commande);
}

// A command applied again (replayed, then once more) finds its whole article each time: what is moved into the
// table is remade from the command's stored bytes at each application.
TEST_F(CommandeArticle, CommandeAppliqueeDeuxFoisRetrouveSonArticle) {
  const std::string nom = "Une classe au nom bien plus long qu'une chaîne courte";
  uint32_t a = serveur.BaseXi->Classes->Creer(TClasseEcole{0, nom});
  TCommandeModificationArticle commande(serveur.NetClasses, a, MA_Creation);
  TypeCommandeSerialisee s = serveur.CommandesModifications().SerialiserCommande(&commande);
  TBaseEcoleTrans copie;
  TMemoryStream flux;
  flux.WriteBuffer(s.Flux.data(), static_cast<int64_t>(s.Flux.size()));
  flux.SetPosition(0);
  std::unique_ptr<TNetFormatter> f = copie.ListeFormatterClass().ClasseParDefaut()->Creer(&flux, copie.GetFichier());
  f->SetContexteSerialisation(&copie);
  auto* net = dynamic_cast<TNetDatabaseFormatter*>(f.get());
  ASSERT_TRUE(net && net->CommandeSuivante());
  std::unique_ptr<TCommandeModification> lue = net->LireCommande();
  TXiClassesEcole* classes = copie.BaseXi->Classes;
  for (int fois = 0; fois < 2; ++fois) {
    EXPECT_TRUE(SansErreur(copie.NetClasses->AppliquerCommande(lue.get()))) << fois;
    ASSERT_EQ(classes->Nombre(), 1u) << fois;
    const uint32_t n = *classes->begin();
    EXPECT_EQ(classes->Contenu(n)->Nom, nom) << fois;
    EXPECT_EQ(classes->IdentDeNumero(n), serveur.BaseXi->Classes->IdentDeNumero(a)) << fois;
    classes->Supprimer(n);
  }
}

}  // namespace
}  // namespace korvo::tests
