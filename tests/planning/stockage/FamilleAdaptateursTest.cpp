// The adapter family: the byte form of stored records (raw and string short strings, empty and non-ASCII texts,
// sets), the canaries by base version, the reference rules, damaged lengths read as errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DossierTemporaire.h"
#include "FixturesZK.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "TablesEssai.h"
#include "bases/NetBase.h"
#include "planning/stockage/ChaineCourteNet.h"
#include "planning/stockage/NetXiZK.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo::tests {

struct TArticleEssai {
  uint32_t Ident = 0;
  std::string Brut;
  std::string Texte;
  uint16_t Ensemble = 0;
  std::string Libelle;
  uint32_t Classe = 0;
  bool operator==(const TArticleEssai&) const = default;
};
BOOST_DESCRIBE_STRUCT(TArticleEssai, (), (Ident, Brut, Texte, Ensemble, Libelle, Classe))

// A raw short string, the same in string form, a set of an enumeration of 12 values, a text, a reference.
struct TNetArticleEssai {
  uint32_t Ident = 0;
  TChaineCourteNet<8> Brut;
  TypeChaineCourte8 Texte;
  uint16_t Ensemble = 0;
  std::string Libelle;
  uint32_t IdentClasse = 0;
};
BOOST_DESCRIBE_STRUCT(TNetArticleEssai, (), (Ident, Brut, Texte, Ensemble, Libelle, IdentClasse))

const TStructureFixture kStructureEssai = {
    {"Ident", TGenreChampFixture::Cardinal}, {"Brut", TGenreChampFixture::ChaineCourte, 8},
    {"Texte", TGenreChampFixture::Chaine},   {"Ensemble", TGenreChampFixture::Mot},
    {"Libelle", TGenreChampFixture::Chaine}, {"IdentClasse", TGenreChampFixture::Cardinal}};

class TXiEssai : public TXiClientServeur<TArticleEssai> {
  KORVO_CLASSE(TXiEssai, TXiClientServeur<TArticleEssai>)
};

class TNetEssai : public TNetXiZKType<TArticleEssai, TNetArticleEssai> {
  KORVO_CLASSE(TNetEssai, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  TXiClassesEcole* Classes = nullptr;

 protected:
  void NetVersArticle(const TNetArticleEssai& net, TArticleEssai& article, TRef<IResultat>& erreurs) override {
    article.Ident = net.Ident;
    article.Brut = TexteChaineCourte(net.Brut, erreurs, GetNom());
    article.Texte = net.Texte.Texte();
    article.Ensemble = net.Ensemble;
    article.Libelle = net.Libelle;
    article.Classe = Lire(Classes, net.IdentClasse, RegleOptionnelle, erreurs);
  }
  void ArticleVersNet(const TArticleEssai& article, TNetArticleEssai& net, TRef<IResultat>& erreurs) override {
    net.Ident = article.Ident;
    net.Brut = article.Brut;
    net.Texte = article.Texte;
    net.Ensemble = article.Ensemble;
    net.Libelle = article.Libelle;
    net.IdentClasse = Ecrire(Classes, article.Classe, RegleOptionnelle, erreurs);
  }
};

class TBaseFamille : public TNetBase {
 public:
  TBaseFamille() : Classes(korvo::Creer<TXiClassesEcole>()), Essais(korvo::Creer<TXiEssai>()) {
    NetClasses = InscrireTable<TNetClasses>(Classes.get(), {}, "CLASSE");
    NetEssais = InscrireTable<TNetEssai>(Essais.get(), {}, "ESSAI");
    NetEssais->Classes = Classes.get();
  }
  ~TBaseFamille() override { LibererNetDonnees(); }
  void Reinitialiser() override {
    Essais->Vider();
    Classes->Vider();
  }
  TProprio<TXiClassesEcole> Classes;
  TProprio<TXiEssai> Essais;
  TNetClasses* NetClasses = nullptr;
  TNetEssai* NetEssais = nullptr;
};

namespace {

std::vector<uint8_t> OctetsEnregistrement(TNetArticleEssai net) {
  TBinaryFormatter f(&TEncodage::UTF8(), true, nullptr);
  PlanEnregistrement<TNetArticleEssai>().Executer(mSerialise, &net, &f);
  return static_cast<TMemoryStream*>(f.GetFlux())->Bytes();
}

TEST(FormeStockee, OctetsDUnEnregistrementChampParChamp) {
  TNetArticleEssai net;
  net.Ident = 0x04030201;
  net.Brut = "abc";
  net.Texte = "abc";
  net.Ensemble = 0x0801;  // members 0 and 11 of an enumeration of 12 values
  net.Libelle = "é";
  const std::vector<uint8_t> attendu = {0x01, 0x02, 0x03, 0x04,  // Ident
                                        0x03, 0x00, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00, 0,
                                        0,    0,    0,    0,    0,    0,    0,    0,    0,  // raw: length, 8 units
                                        0x03, 0x00, 0x00, 0x00, 0x61, 0x62, 0x63,           // string form: count, UTF-8
                                        0x01, 0x08,                                         // the set: 2 bytes
                                        0x02, 0x00, 0x00, 0x00, 0xC3, 0xA9,                 // "é": count 2, then UTF-8
                                        0x00, 0x00, 0x00, 0x00};                            // IdentClasse
  EXPECT_EQ(OctetsEnregistrement(net), attendu);
  // The fixture writer emits the same bytes from the layout table.
  EXPECT_EQ(EnregistrementFixture(kStructureEssai, {{"Ident", int64_t{0x04030201}},
                                                    {"Brut", std::string("abc")},
                                                    {"Texte", std::string("abc")},
                                                    {"Ensemble", int64_t{0x0801}},
                                                    {"Libelle", std::string("é")}}),
            attendu);
  // Empty texts take their 4-byte count alone.
  EXPECT_EQ(OctetsEnregistrement(TNetArticleEssai{}).size(), 4u + 18 + 4 + 2 + 4 + 4);
  EXPECT_EQ(TailleStructure(kStructureEssai), 36u);
}

class Famille : public ::testing::Test {
 protected:
  std::string Ecrire(const std::vector<uint8_t>& octets, const char* nom = "Fixture.zek") {
    const std::string chemin = (dossier / nom).string();
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    return chemin;
  }
  static std::vector<uint8_t> Article(uint32_t ident, const char* libelle, int64_t longueurBrut = -1) {
    TValeursFixture v{{"Ident", int64_t{ident}}, {"Libelle", std::string(libelle)}, {"Brut", std::string("xy")}};
    if (longueurBrut >= 0) v["Brut"] = longueurBrut;
    return EnregistrementFixture(kStructureEssai, v);
  }
  DossierTemporaire dossier;
};

// Planning files below 8.0.2 carry no canaries; 8.0.2 and later do; every header sub-version reads.
TEST_F(Famille, CanarisSelonLaVersionDuFichier) {
  struct Cas {
    std::vector<uint8_t> version;
    uint8_t sousVersion;
    bool canaris;
  };
  for (const Cas& c : {Cas{{8, 0, 1, 7}, 0, false}, Cas{{8, 0, 1, 0}, 2, false}, Cas{{8, 0, 2, 0}, 1, true},
                       Cas{{11, 0, 5, 0}, 2, true}}) {
    const TypeVersion version = TypeVersion::Create(c.version, "ZEKORA");
    const std::string chemin = Ecrire(
        FichierFixture(version, c.sousVersion,
                       {{"CLASSE", true, {}}, {"ESSAI", c.canaris, {Article(7, "premier"), Article(9, "second")}}}));
    SCOPED_TRACE(version.EnChaine());
    TBaseFamille base;
    ASSERT_TRUE(SansErreur(base.LireFichier(chemin, GOF_LectureEcriture)));
    EXPECT_EQ(base.NetEssais->OptionsStockage().Canari, c.canaris);
    ASSERT_EQ(base.Essais->Nombre(), 2u);
    const TArticleEssai* second = base.Essais->Contenu(base.Essais->NumeroDIdent(9));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Libelle, "second");
    EXPECT_EQ(second->Brut, "xy");
    // Written back with canaries, under the program's version, and read again alike.
    ASSERT_TRUE(SansErreur(base.Ecrire()));
    TBaseFamille relue;
    ASSERT_TRUE(SansErreur(relue.LireFichier(chemin, GOF_LectureSeule)));
    EXPECT_TRUE(relue.NetEssais->OptionsStockage().Canari);
    EXPECT_EQ(*relue.Essais->Contenu(relue.Essais->NumeroDIdent(9)), *second);
  }
  // Canaries where the version says there are none: the shift is reported, never read as data.
  const std::string decale = Ecrire(FichierFixture(TypeVersion::Create({8, 0, 1, 0}, "ZEKORA"), 2,
                                                   {{"CLASSE", true, {}}, {"ESSAI", true, {Article(7, "x")}}}),
                                    "Decale.zek");
  TBaseFamille base;
  TRef<IResultat> erreurs;
  try {
    erreurs = base.LireFichier(decale, GOF_LectureSeule);
  } catch (const EExceptionNet&) {
    erreurs = CreerErreur("levée");
  }
  EXPECT_TRUE(erreurs && erreurs->EstErreur());
  EXPECT_EQ(base.Essais->Contenu(base.Essais->NumeroDIdent(7)), nullptr);
}

// A raw short string whose stored length exceeds its capacity fails the article's conversion with the read
// error, the rest of the article and of the table still read; a string whose count runs past the section is a
// read error of the base, never a crash.
TEST_F(Famille, LongueursInvalidesSignaleesSansPlantage) {
  const std::string chemin = Ecrire(FichierFixture(
      TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"), 2,
      {{"CLASSE", true, {}}, {"ESSAI", true, {Article(3, "a", 9), Article(4, "b", 0xFFFF), Article(5, "c")}}}));
  TBaseFamille base;
  const std::string texte = TexteResultat(base.LireFichier(chemin, GOF_LectureSeule));
  EXPECT_NE(texte.find("LireArticle ESSAI : Erreur de convertion"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Une chaîne courte de taille 9 ne peut être traitée en tant que TypeChaineCourte8"),
            std::string::npos)
      << texte;
  EXPECT_NE(texte.find("taille 65535"), std::string::npos) << texte;
  ASSERT_EQ(base.Essais->Nombre(), 3u);
  EXPECT_EQ(base.Essais->Contenu(base.Essais->NumeroDIdent(3))->Brut, "");
  EXPECT_EQ(base.Essais->Contenu(base.Essais->NumeroDIdent(3))->Libelle, "a");
  EXPECT_EQ(base.Essais->Contenu(base.Essais->NumeroDIdent(5))->Brut, "xy");

  // The text's count of the last article claims more bytes than the file holds.
  std::vector<uint8_t> article = Article(6, "abc");
  std::vector<uint8_t> fichier = FichierFixture(TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"), 2,
                                                {{"CLASSE", true, {}}, {"ESSAI", true, {article}}});
  const size_t libelle = fichier.size() - 4 - 3 - 4;  // IdentClasse, "abc", then its count
  fichier[libelle + 3] = 0x40;
  TBaseFamille abimee;
  EXPECT_THROW(std::ignore = abimee.LireBaseDepuisOctets(fichier), EExceptionNet);
}

// Articles are converted where they stay in the table: one with identifier 0 and one whose identifier is taken
// are reported and freed, never left allocated beside the table's articles.
TEST_F(Famille, ArticlesNonCreesLiberesALaLecture) {
  const std::string chemin =
      Ecrire(FichierFixture(TypeVersion::Create({11, 0, 5, 0}, "ZEKORA"), 2,
                            {{"CLASSE", true, {}},
                             {"ESSAI",
                              true,
                              {Article(7, "premier texte assez long pour le tas"), Article(0, "sans identifiant"),
                               Article(7, "doublon, un texte assez long pour le tas"), Article(9, "dernier")}}}));
  TBaseFamille base;
  const std::string texte = TexteResultat(base.LireFichier(chemin, GOF_LectureSeule));
  EXPECT_NE(texte.find("LireArticle ESSAI : Ident = 0"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Article d'identifiant 7 non lu"), std::string::npos) << texte;
  ASSERT_EQ(base.Essais->Nombre(), 2u);
  EXPECT_EQ(base.Essais->AllocateurArticles().NbElemsAlloues(), 2);
  EXPECT_EQ(base.Essais->ArticlePrepare(), nullptr);
  EXPECT_EQ(base.Essais->Contenu(base.Essais->NumeroDIdent(7))->Libelle, "premier texte assez long pour le tas");
  EXPECT_EQ(base.Essais->Contenu(base.Essais->NumeroDIdent(9))->Libelle, "dernier");
}

// The four rules of reference conversion, on reading and on writing.
TEST(ReglesReferences, ZeroInexistantEtTrouve) {
  TProprio<TXiClassesEcole> classes = korvo::CreerProprio<TXiClassesEcole>();
  TClasseEcole c{40, "6A"};
  const uint32_t numero = classes->CreerArticleLocal(c);
  ASSERT_NE(numero, 0u);
  const uint32_t defaut = 77;
  struct Cas {
    const char* regle;
    TRegleReference r;
    uint32_t zero, inexistant;
    int erreursZero, erreursInexistant;
  };
  for (const Cas& c : {Cas{"optionnelle", RegleOptionnelle, 0, 0, 0, 1},
                       Cas{"obligatoire", RegleObligatoire, 0, 0, 1, 1}, Cas{"tolérante", RegleTolerante, 0, 0, 0, 0},
                       Cas{"ligne par défaut facultative", RegleLigneParDefaut(defaut, false), 0, defaut, 0, 0},
                       Cas{"ligne par défaut obligatoire", RegleLigneParDefaut(defaut, true), defaut, defaut, 0, 0}}) {
    SCOPED_TRACE(c.regle);
    TRef<IResultat> erreurs;
    EXPECT_EQ(IdentVersNumero(classes.get(), 40, c.r, erreurs, nullptr), numero);
    EXPECT_EQ(NumeroVersIdent(classes.get(), numero, c.r, erreurs, nullptr), 40u);
    EXPECT_FALSE(erreurs);
    for (bool lecture : {true, false}) {
      TRef<IResultat> e0, e1;
      auto conv = [&](uint32_t v, TRef<IResultat>& e) {
        return lecture ? IdentVersNumero(classes.get(), v, c.r, e, nullptr)
                       : NumeroVersIdent(classes.get(), v, c.r, e, nullptr);
      };
      EXPECT_EQ(conv(0, e0), c.zero);
      EXPECT_EQ(conv(999, e1), c.inexistant);
      EXPECT_EQ(e0 ? e0->GetTousLesResultats().size() : 0u, static_cast<size_t>(c.erreursZero)) << lecture;
      EXPECT_EQ(e1 ? e1->GetTousLesResultats().size() : 0u, static_cast<size_t>(c.erreursInexistant)) << lecture;
    }
  }
  // The texts of an unmatched identifier and number.
  TRef<IResultat> lecture, ecriture;
  IdentVersNumero(classes.get(), 999, RegleOptionnelle, lecture, classes.get());
  NumeroVersIdent(classes.get(), 999, RegleOptionnelle, ecriture, classes.get());
  EXPECT_NE(TexteResultat(lecture).find("Erreur conversion déserialisation"), std::string::npos)
      << TexteResultat(lecture);
  EXPECT_NE(TexteResultat(lecture).find("IDENT = 999"), std::string::npos) << TexteResultat(lecture);
  EXPECT_NE(TexteResultat(ecriture).find("Erreur conversion sérialisation"), std::string::npos)
      << TexteResultat(ecriture);
  EXPECT_NE(TexteResultat(ecriture).find("Numero = 999"), std::string::npos) << TexteResultat(ecriture);
}

}  // namespace
}  // namespace korvo::tests
