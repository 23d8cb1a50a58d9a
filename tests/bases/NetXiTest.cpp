// Stored tables: round trips with references, canaries, received articles, the persistence delegate,
// identifier conversions and the converter dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "DossierTemporaire.h"
#include "FichiersEssai.h"
#include "ResultatsEssai.h"
#include "TablesEssai.h"
#include "bases/moteur/NetDatabaseFormatter.h"

namespace korvo::tests {
namespace {

std::string TexteNetXi(const TRef<IResultat>& r) {
  if (!r) return {};
  std::string t = r->GetTexte();
  for (const auto& e : r->GetTousLesResultats()) t += "\n" + e->GetTexte();
  return t;
}

class NetXi : public ::testing::Test {
 protected:
  std::string Chemin(const char* nom = "Ecole.zek") { return (dossier / nom).string(); }
  DossierTemporaire dossier;
};

TEST_F(NetXi, DeuxTablesAvecReferenceRelues) {
  std::vector<TClasseEcole> classes;
  std::vector<TEleveEcole> eleves;
  {
    TBaseEcole base;
    uint32_t a = base.Classes->Creer(TClasseEcole{0, "6A"});
    uint32_t b = base.Classes->Creer(TClasseEcole{0, "6B"});
    base.Classes->Supprimer(a);  // a hole: numbers are not identifiers
    uint32_t c = base.Classes->Creer(TClasseEcole{0, "5C"});
    base.Eleves->Creer(TEleveEcole{0, "Anne", b});
    base.Eleves->Creer(TEleveEcole{0, "Paul", c});
    EXPECT_TRUE(base.EstModifiee());
    EXPECT_FALSE(base.Creer(Chemin()));
    for (uint32_t n : *base.Classes) classes.push_back(*base.Classes->Contenu(n));
    for (uint32_t n : *base.Eleves) eleves.push_back(*base.Eleves->Contenu(n));
  }
  const std::vector<uint8_t> premier = OctetsFichier(Chemin());
  EXPECT_EQ(std::vector<uint8_t>(premier.begin(), premier.begin() + 4),
            (std::vector<uint8_t>{0x48, 0x08, 0x01, kSousVersionFichierCourante}));
  TBaseEcole relue;
  EXPECT_FALSE(relue.LireFichier(Chemin(), GOF_LectureEcriture));
  std::vector<TClasseEcole> classesLues;
  for (uint32_t n : *relue.Classes) classesLues.push_back(*relue.Classes->Contenu(n));
  EXPECT_EQ(classesLues, classes);
  ASSERT_EQ(relue.Eleves->Nombre(), 2u);
  for (const TEleveEcole& e : eleves) {
    uint32_t n = relue.Eleves->NumeroDIdent(e.Ident);
    ASSERT_NE(n, 0u);
    const TEleveEcole* lu = relue.Eleves->Contenu(n);
    EXPECT_EQ(lu->Nom, e.Nom);
    EXPECT_EQ(relue.Classes->Contenu(lu->Classe)->Nom,
              e.Nom == "Anne" ? "6B" : "5C");  // the reference follows the identifier
  }
  EXPECT_EQ(relue.Classes->DernierIdent(), 3u);
  EXPECT_FALSE(relue.Ecrire());
  EXPECT_EQ(OctetsFichier(Chemin()), premier);
  EXPECT_EQ(relue.GetNetTableParNum(1), relue.NetEleves);
}

// After reading, every index of the tables agrees with a scan, whatever the order of the identifiers on file.
TEST_F(NetXi, IndexesDAccordAvecUnParcoursApresLecture) {
  {
    TBaseEcole base;
    std::vector<uint32_t> numeros;
    for (int i = 0; i < 300; ++i) numeros.push_back(base.Classes->Creer(TClasseEcole{0, "C" + std::to_string(i % 7)}));
    // Holes refilled by later identifiers: on file the identifiers are no longer ascending.
    for (int i = 0; i < 300; i += 3) base.Classes->Supprimer(numeros[static_cast<size_t>(i)]);
    for (int i = 0; i < 60; ++i) base.Classes->Creer(TClasseEcole{0, "D" + std::to_string(i % 5)});
    for (uint32_t n : *base.Classes) base.Eleves->Creer(TEleveEcole{0, "E", n});
    ASSERT_FALSE(base.Creer(Chemin()));
  }
  TBaseEcole relue;
  auto* parNom = relue.Classes->CreerIndex({"Nom"}, false);
  ASSERT_FALSE(relue.LireFichier(Chemin(), GOF_LectureSeule));
  ASSERT_EQ(relue.Classes->Nombre(), 260u);
  ASSERT_EQ(relue.Eleves->Nombre(), 260u);
  for (THookXi<TClasseEcole>* h : relue.Classes->Hooks())
    if (auto* index = dynamic_cast<TIndexComparaison_<TClasseEcole>*>(h)) {
      EXPECT_NO_THROW(index->Verifier());
      EXPECT_EQ(index->Nombre(), relue.Classes->Nombre());
    }
  for (THookXi<TEleveEcole>* h : relue.Eleves->Hooks())
    if (auto* index = dynamic_cast<TIndexComparaison_<TEleveEcole>*>(h)) {
      EXPECT_NO_THROW(index->Verifier());
      EXPECT_EQ(index->Nombre(), relue.Eleves->Nombre());
    }
  for (uint32_t n : *relue.Classes) {
    const TClasseEcole* c = relue.Classes->Contenu(n);
    EXPECT_EQ(relue.Classes->NumeroDIdent(c->Ident), n);
    TClasseEcole cle{0, c->Nom};
    const std::vector<uint32_t> memeNom = parNom->NumerosDeCle(cle).Items();
    EXPECT_NE(std::find(memeNom.begin(), memeNom.end(), n), memeNom.end());
  }
  for (uint32_t n : *relue.Eleves) EXPECT_EQ(relue.Eleves->NumeroDIdent(relue.Eleves->Contenu(n)->Ident), n);
}

// A table stored only from a later version than the base's is not registered, and still gives identifiers.
TEST_F(NetXi, TableNonStockeeAvantSaVersionDonneSesIdents) {
  struct TBaseAncienne : TNetBase {
    TBaseAncienne() : TNetBase(TypeVersion::Create({11, 0, 5, 0}, "ZEKORA")), Classes(korvo::Creer<TXiClassesEcole>()) {
      NetClasses = InscrireTable<TNetClasses>(Classes.get(), {12, 0}, "CLASSE");
    }
    ~TBaseAncienne() override { LibererNetDonnees(); }
    TProprio<TXiClassesEcole> Classes;
    TNetClasses* NetClasses = nullptr;
  } base;
  EXPECT_EQ(base.NetClasses, nullptr);
  EXPECT_EQ(base.GetNetTableParNum(0), nullptr);
  const uint32_t a = base.Classes->Creer(TClasseEcole{0, "6A"});
  const uint32_t b = base.Classes->Creer(TClasseEcole{0, "6B"});
  EXPECT_EQ(base.Classes->IdentDeNumero(a), 1u);
  EXPECT_EQ(base.Classes->IdentDeNumero(b), 2u);
}

TEST_F(NetXi, ArticleNonEcritSauteALaLecture) {
  {
    TBaseEcole base;
    base.Classes->Creer(TClasseEcole{0, "6A"});
    base.Classes->Creer(TClasseEcole{0, "!"});
    TRef<IResultat> erreurs = base.Creer(Chemin());
    EXPECT_NE(TexteNetXi(erreurs).find("Exception = nom refusé"), std::string::npos);
  }
  TBaseEcole relue;
  TRef<IResultat> erreurs = relue.LireFichier(Chemin(), GOF_LectureSeule);
  EXPECT_NE(TexteNetXi(erreurs).find("CLASSE - Article non écrit"), std::string::npos);
  EXPECT_EQ(relue.Classes->Nombre(), 1u);
}

TEST_F(NetXi, CanariInattenduRefuse) {
  {
    TBaseEcole base;
    base.Classes->Creer(TClasseEcole{0, "6A"});
    EXPECT_TRUE(SansErreur(base.Creer(Chemin())));
  }
  std::vector<uint8_t> o = OctetsFichier(Chemin());
  const uint8_t canari[] = {0x41, 0x72, 0x54, 0x69};
  auto it = std::search(o.begin(), o.end(), std::begin(canari), std::end(canari));
  ASSERT_NE(it, o.end());
  *it = 0x42;
  TBaseEcole relue;
  try {
    std::ignore = relue.LireBaseDepuisOctets(o);
    FAIL();
  } catch (const EExceptionNet& e) {
    EXPECT_NE(TexteNetXi(e.Resultat()).find("CLASSE - Canary article non vérifié (décalage ?)"), std::string::npos);
  }
}

TEST_F(NetXi, ReferenceInconnueSignaleeALaLecture) {
  {
    TBaseEcole base;
    uint32_t a = base.Classes->Creer(TClasseEcole{0, "6A"});
    base.Eleves->Creer(TEleveEcole{0, "Anne", a});
    EXPECT_TRUE(SansErreur(base.Creer(Chemin())));
  }
  TBaseEcole relue;
  relue.NetEleves->Classes = nullptr;  // the target table is gone
  TRef<IResultat> erreurs = relue.LireFichier(Chemin(), GOF_LectureSeule);
  const std::string texte = TexteNetXi(erreurs);
  EXPECT_NE(texte.find("LireArticle ELEVE : Erreur de convertion"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Erreur conversion déserialisation TXiElevesEcole"), std::string::npos) << texte;
  EXPECT_EQ(relue.Eleves->Nombre(), 1u);  // kept despite the conversion error
}

TEST_F(NetXi, ArticlesRecusAppliques) {
  TBaseEcole base;
  TNetClasseEcole net{7, "4D"};
  EXPECT_FALSE(base.NetClasses->AppliquerArticleRecu(&net, MA_Creation, 7));
  uint32_t n = base.Classes->NumeroDIdent(7);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(base.Classes->DernierIdent(), 7u);
  net.Nom = "4E";
  EXPECT_FALSE(base.NetClasses->AppliquerArticleRecu(&net, MA_Modification, 7));
  EXPECT_EQ(base.Classes->Contenu(n)->Nom, "4E");
  EXPECT_NE(TexteNetXi(base.NetClasses->AppliquerArticleRecu(&net, MA_Modification, 99))
                .find("Impossible de modifier unarticle (CLASSE)"),
            std::string::npos);
  EXPECT_FALSE(base.NetClasses->AppliquerArticleRecu(nullptr, MA_Suppression, 7));
  EXPECT_NE(TexteNetXi(base.NetClasses->AppliquerArticleRecu(nullptr, MA_Suppression, 7))
                .find("Impossible de supprimer un article (CLASSE)"),
            std::string::npos);
  EXPECT_EQ(base.Classes->Nombre(), 0u);
}

TEST(ConversionsIdents, ErreursDesDeuxSens) {
  TBaseEcole base;
  base.Classes->Creer(TClasseEcole{0, "6A"});
  TRef<IResultat> erreurs;
  EXPECT_EQ(ConvertirIdentEnNumero(base.Classes.get(), 1, false, 0, false, erreurs, nullptr), 1u);
  EXPECT_EQ(ConvertirIdentEnNumero(base.Classes.get(), 0, false, 0, false, erreurs, nullptr), 0u);
  EXPECT_EQ(ConvertirIdentEnNumero(base.Classes.get(), 9, false, 5, true, erreurs, nullptr), 5u);
  EXPECT_FALSE(erreurs);
  EXPECT_EQ(ConvertirIdentEnNumero(base.Classes.get(), 9, false, 0, false, erreurs, nullptr), 0u);
  EXPECT_EQ(TexteNetXi(erreurs),
            "Erreur conversion déserialisation Table obsolète et supprimée\n"
            "Article inexistant TXiClassesEcole - IDENT = 9");
  erreurs = nullptr;
  EXPECT_EQ(ConvertirNumeroEnIdent(base.Classes.get(), 0, true, 0, false, erreurs, base.Eleves.get()), 0u);
  EXPECT_EQ(TexteNetXi(erreurs),
            "Erreur conversion sérialisation TXiElevesEcole\n"
            "Article inexistant TXiClassesEcole - Numero = 0");
}

class TConvertisseurEssai : public TObjetInterfacable,
                            public virtual IConvertisseurPostLecture,
                            public virtual IConvertisseurPostTable {
  KORVO_CLASSE(TConvertisseurEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture, IConvertisseurPostTable)
 public:
  explicit TConvertisseurEssai(bool leve) : TObjetInterfacable(true), FLeve(leve) {}
  TRef<IResultat> TraiterPostLecture() override {
    ++Appels;
    if (FLeve) throw Exception("échec");
    return nullptr;
  }
  TRef<IResultat> TraiterPostTable(TClasse) override {
    ++AppelsTable;
    return nullptr;
  }
  int Appels = 0, AppelsTable = 0;

 private:
  bool FLeve;
};

TEST(DictionnaireConvertisseurs, TranslationsEtConvertisseurs) {
  TDictionnaireConvertisseurs d;
  d.AjouterTranslation("T", 1, 2);  // no translator yet: nothing
  d.AjouterTranslateurCardinal("T");
  d.AjouterTranslation("T", 1, 2);
  bool existe = false;
  EXPECT_EQ(d.Translater("T", 1, &existe), 2u);
  EXPECT_TRUE(existe);
  EXPECT_EQ(d.Translater("T", 0), 0u);
  EXPECT_EQ(d.Translater("U", 1, &existe), 0u);
  EXPECT_FALSE(existe);
  TRef<TConvertisseurEssai> leve(CreerRef<TConvertisseurEssai>(true)),
      sain(Creer<TConvertisseurEssai>(false).release());
  d.AjouterConvertisseur("leve", leve.get());
  d.AjouterConvertisseur("sain", sain.get());
  d.AjouterConvertisseur("sain", leve.get());  // the first stays
  EXPECT_EQ(d.Get("sain").get(), static_cast<IInterface*>(static_cast<IConvertisseurPostLecture*>(sain.get())));
  TRef<IResultat> erreurs = d.TraiterPostLecture();
  EXPECT_EQ(leve->Appels, 1);
  EXPECT_EQ(sain->Appels, 1);  // the others still run
  EXPECT_EQ(TexteNetXi(erreurs), "CONVERTISSEURS TraiterPostLecture\néchec");
  auto table = CreerRef<TConvertisseurEssai>(false);
  d.AjouterConvertisseurPostTable("table", table.get(),
                                  {TXiClassesEcole::ClasseStatique(), TXiElevesEcole::ClasseStatique()});
  EXPECT_TRUE(SansErreur(d.TableLue(TXiClassesEcole::ClasseStatique())));
  EXPECT_EQ(table->AppelsTable, 0);
  EXPECT_TRUE(SansErreur(d.TableLue(TXiElevesEcole::ClasseStatique())));
  EXPECT_TRUE(SansErreur(d.TableLue(TXiElevesEcole::ClasseStatique())));
  EXPECT_EQ(table->AppelsTable, 1);  // once, after all its tables
}

}  // namespace
}  // namespace korvo::tests

namespace korvo::tests {
namespace {

// A school base that journals each change its stored tables record: the kind, the article, what the table holds
// for it at that moment and the identifier its command would carry.
class TBaseEcoleJournal : public TBaseEcole {
 public:
  void ArticleModifie(TNetXi* table, uint8_t genre, uint32_t numero) override {
    TBaseEcole::ArticleModifie(table, genre, numero);
    TMemoryStream flux;
    TBinaryFormatter formateur(nullptr, false, &flux);
    table->EcrireArticleCommande(&formateur, numero, static_cast<TypeModificationArticle>(genre));
    flux.SetPosition(0);
    uint32_t ident = 0;
    formateur.LireLongWord(ident);
    const TClasseEcole* c = table == NetClasses ? Classes->Contenu(numero) : nullptr;
    Journal.push_back(std::to_string(genre) + " " + std::to_string(numero) + " " + (c ? c->Nom : "absent") + " ident " +
                      std::to_string(ident));
  }
  std::vector<std::string> Journal;
};

// A hook that refuses every deletion.
class THookSansSuppression : public THookXi<TClasseEcole> {
  KORVO_CLASSE(THookSansSuppression, THookXi<TClasseEcole>)
 public:
  using THookXi::THookXi;
  bool AvantSuppression(uint32_t, const TClasseEcole&) override { return false; }
  std::unique_ptr<TObjetTransHook> InitTrans() override { return nullptr; }
  void Rollback(TObjetTransHook*) override {}
  void Commit(TObjetTransHook*) override {}
};

// A checked change of a stored table is recorded once, after the table made it; a refused one records nothing,
// and a deletion a hook refuses is reported as refused, not as a missing article.
TEST(NetXiDelegue, ChaqueEcritureEnregistreeUneFoisApresLaTable) {
  TBaseEcoleJournal base;
  const uint32_t a = base.Classes->Creer(TClasseEcole{0, "6A"});
  TClasseEcole c = *base.Classes->Contenu(a);
  c.Nom = "6B";
  base.Classes->Modifier(a, c);
  const uint32_t b = base.Classes->Creer(TClasseEcole{0, "5C"});
  base.Classes->Supprimer(a);
  const std::string na = std::to_string(a), nb = std::to_string(b);
  EXPECT_EQ(base.Journal, (std::vector<std::string>{"0 " + na + " 6A ident 1", "1 " + na + " 6B ident 1",
                                                    "0 " + nb + " 5C ident 2", "2 " + na + " absent ident 1"}));
  base.Journal.clear();
  THookSansSuppression hook(base.Classes.get());
  EXPECT_THROW(base.Classes->Supprimer(b), EExceptionSuppressionImpossible);
  EXPECT_TRUE(base.Classes->ArticleExiste(b));
  EXPECT_TRUE(base.Journal.empty());
}

// What a command carrying articles does: the stored record of an article written, then applied elsewhere.
TEST(NetXiCommandes, EnregistrementEcritPuisApplique) {
  TBaseEcole source;
  uint32_t a = source.Classes->Creer(TClasseEcole{0, "6A"});
  TMemoryStream flux;
  TBinaryFormatter formateur(nullptr, false, &flux);
  TRef<IResultat> erreurs;
  const uint32_t ident = source.NetClasses->EcrireEnregistrementArticle(&formateur, a, erreurs);
  EXPECT_FALSE(erreurs);
  EXPECT_EQ(ident, 1u);
  flux.SetPosition(0);
  TBaseEcole cible;
  EXPECT_FALSE(cible.NetClasses->LireEtAppliquerArticle(&formateur, MA_Creation, ident));
  ASSERT_EQ(cible.Classes->Nombre(), 1u);
  EXPECT_EQ(cible.Classes->Contenu(cible.Classes->NumeroDIdent(1))->Nom, "6A");
  EXPECT_FALSE(cible.NetClasses->LireEtAppliquerArticle(&formateur, MA_Suppression, ident));
  EXPECT_EQ(cible.Classes->Nombre(), 0u);
}

}  // namespace
}  // namespace korvo::tests
