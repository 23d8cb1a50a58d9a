// The JSON layer of the web client: tolerant getters, replacing setters, typed and labelled values, item states,
// enumerations, the parser's limits, grade texts and JSON files with their faults.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "http/clientweb/JSONUtilitaire.h"
#include "platform/RemplacementFichier.h"

namespace korvo {
namespace {

using U = TJSONUtilitaire;

TJSON Objet(const char* texte) { return TJSON::parse(texte); }

std::string Lire(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(JSONUtilitaire, SetteursRemplacentEtAjoutentALaFin) {
  TJSON json = TJSON::object();
  U::SetString(&json, "a", "premier");
  U::SetInteger(&json, "b", -5);
  U::SetString(&json, "a", "second");
  EXPECT_EQ(json.dump(), R"({"b":-5,"a":"second"})");
  U::SetCardinal(&json, "c", 4294967296);
  U::SetDouble(&json, "d", 2.5);
  U::SetBoolean(&json, "e", true);
  U::SetColor(&json, "f", 0x0000FF);
  U::SetObjet(&json, "g", "libellé", 3);
  U::SetObjet(&json, "h");
  EXPECT_EQ(json.dump(), R"({"b":-5,"a":"second","c":4294967296,"d":2.5,"e":true,"f":")" +
                             THttpChaine::TColorToString(0x0000FF) + R"(","g":{"G":3,"L":"libellé"},"h":{}})");
  // Nil anywhere: nothing.
  EXPECT_EQ(U::AddPair(nullptr, "x", U::CreerObjet()), nullptr);
  EXPECT_EQ(U::AddPair(&json, "x", nullptr), nullptr);
  EXPECT_EQ(U::AjouterObjet(&json, "x", nullptr), nullptr);
  EXPECT_FALSE(json.contains("x"));
  TJSON* tableau = U::CreerTableau(&json, "t");
  ASSERT_NE(tableau, nullptr);
  U::AddElement(tableau, U::CreerObjet(1, "un"));
  U::AddElement(tableau, nullptr);
  EXPECT_EQ(U::AddElement(&json, U::CreerObjet()), nullptr);  // not an array
  EXPECT_EQ(json["t"].dump(), R"([{"G":1,"L":"un"}])");
}

TEST(JSONUtilitaire, GettersTolerants) {
  const TJSON json = Objet(
      R"({"s":"texte","i":-12,"grand":4294967296,"f":2.5,"entierFlottant":7.0,"b":true,"n":null,"o":{"L":"lib"},
          "t":[1,{"a":1},"x",{"b":2}]})");
  struct Cas {
    const char* nom;
    bool chaine, entier, cardinal, reel, booleen;
  };
  for (const Cas c : {Cas{"s", true, false, false, false, false}, Cas{"i", false, true, true, true, false},
                      Cas{"grand", false, false, true, true, false}, Cas{"f", false, false, false, true, false},
                      Cas{"entierFlottant", false, true, true, true, false}, Cas{"b", false, false, false, false, true},
                      Cas{"n", false, false, false, false, false}, Cas{"absent", false, false, false, false, false}}) {
    std::string s = "?";
    int32_t i = 9;
    int64_t k = 9;
    double d = 9;
    bool b = true;
    EXPECT_EQ(U::GetString(&json, c.nom, 0, s), c.chaine) << c.nom;
    EXPECT_EQ(U::GetInteger(&json, c.nom, i), c.entier) << c.nom;
    EXPECT_EQ(U::GetCardinal(&json, c.nom, k), c.cardinal) << c.nom;
    EXPECT_EQ(U::GetDouble(&json, c.nom, d), c.reel) << c.nom;
    EXPECT_EQ(U::GetBoolean(&json, c.nom, b), c.booleen) << c.nom;
    if (!c.chaine) EXPECT_EQ(s, "");
    if (!c.entier) EXPECT_EQ(i, 0);
  }
  int32_t i = 0;
  int64_t k = 0;
  U::GetInteger(&json, "i", i);
  U::GetCardinal(&json, "grand", k);
  EXPECT_EQ(i, -12);
  EXPECT_EQ(k, 4294967296);
  std::string s;
  EXPECT_FALSE(U::GetString(nullptr, "s", 0, s));
  const TJSON* o = nullptr;
  EXPECT_TRUE(U::GetObjet(&json, "o", o));
  EXPECT_TRUE(U::GetLibelle(o, s));
  EXPECT_EQ(s, "lib");
  EXPECT_EQ(U::GetObjet(&json, "t"), nullptr);
  EXPECT_EQ(U::GetTableau(&json, "o"), nullptr);
  const auto items = U::GetItemsObject(U::GetTableau(&json, "t"));
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1]->dump(), R"({"b":2})");
  EXPECT_TRUE(U::GetItemsObject(nullptr).empty());
}

TEST(JSONUtilitaire, TextesLignesEtLimites) {
  TJSON json = TJSON::object();
  U::SetString(&json, "long", std::string(1500, 'x'));
  U::SetString(&json, "lignes", "a\nb\rc\r\nd\n\re");
  U::SetString(&json, "emoji", "ab😀c");
  struct Cas {
    const char* nom;
    int32_t taille;
    std::string attendu;
  };
  for (const Cas& c : {Cas{"long", -1, std::string(1000, 'x')}, Cas{"long", 0, std::string(1500, 'x')},
                       Cas{"long", 10, std::string(10, 'x')}, Cas{"lignes", 0, "a\r\nb\r\nc\r\nd\r\n\r\ne"},
                       Cas{"lignes", 4, "a\r\nb"}, Cas{"emoji", 3, "ab"}, Cas{"emoji", 4, "ab😀"}}) {
    std::string s;
    EXPECT_TRUE(U::GetString(&json, c.nom, c.taille, s));
    EXPECT_EQ(s, c.attendu) << c.nom << " " << c.taille;
  }
  U::SetHtml(&json, "html", std::string(600000, 'h'));
  std::string html;
  EXPECT_TRUE(U::GetHtml(&json, "html", -1, html));
  EXPECT_EQ(html.size(), 512000u);
  EXPECT_TRUE(U::GetHtml(&json, "html", 0, html));
  EXPECT_EQ(html.size(), 600000u);
}

TEST(JSONUtilitaire, ValeursTypees) {
  TJSONUtilitaire u;
  TJSON json = TJSON::object();
  const TDateTime date = EncoderDateHeure(2026, 12, 18, 10, 30, 0, 0);
  U::SetDateTime(&json, "date", true, date);
  U::SetDateTime(&json, "zero", true, TDateTime(0));
  U::SetDateTime(&json, "negative", true, TDateTime(-3));
  EXPECT_FALSE(json.contains("zero"));
  EXPECT_FALSE(json.contains("negative"));
  EXPECT_EQ(U::CreerDateTime(false, TDateTime(0)), nullptr);
  const TypeDomaine domaine = TypeDomaine::Intervalle(3, 9);
  U::SetDomaine(&json, "domaine", domaine);
  TypeEnsembleCardinal ensemble;
  ensemble.Add(2);
  ensemble.Add(3);
  ensemble.Add(7);
  U::SetEnsembleCardinal(&json, "ensemble", ensemble);
  U::SetArrondi(&json, "arrondi", PointLePlusProche);
  u.SetNote(&json, "note", FabriquerNote(12, 50));
  u.SetLongNote(&json, "longue", 15.25);
  U::SetDoubleNote(&json, "double", 8.5);
  U::SetStringBrute(&json, "brute", "<b>");
  EXPECT_EQ(json["date"]["_T"], 7);
  EXPECT_EQ(json["note"].dump(), R"({"_T":10,"V":"12,50"})");
  EXPECT_EQ(json["longue"].dump(), R"({"_T":12,"V":"15,25"})");
  EXPECT_EQ(json["double"]["_T"], 19);
  EXPECT_EQ(json["brute"].dump(), R"({"_T":23,"V":"<b>"})");

  TDateTime dateLue;
  EXPECT_TRUE(U::GetDateTime(&json, "date", true, dateLue));
  EXPECT_EQ(dateLue, date);
  TypeDomaine domaineLu;
  EXPECT_TRUE(U::GetDomaine(&json, "domaine", domaineLu));
  EXPECT_EQ(domaineLu.Valeur(), domaine.Valeur());
  EXPECT_FALSE(U::GetDomaine(&json, "absent", domaineLu));
  EXPECT_TRUE(domaineLu.EstVide());
  TypeEnsembleCardinal ensembleLu;
  EXPECT_TRUE(U::GetEnsembleCardinal(&json, "ensemble", ensembleLu));
  EXPECT_EQ(ensembleLu.Count(), 3);
  TypeArrondi arrondi = PasDArrondi;
  EXPECT_TRUE(U::GetArrondi(&json, "arrondi", arrondi));
  EXPECT_EQ(arrondi, PointLePlusProche);
  TypeNote note = 0;
  EXPECT_TRUE(u.GetNote(&json, "note", note));
  EXPECT_EQ(note, FabriquerNote(12, 50));

  // Another "_T", a "_T" that is a text, no "V": not read.
  const TJSON autres = Objet(R"({"d1":{"_T":8,"V":"01/02/2026"},"d2":{"_T":"7","V":"01/02/2026"},"d3":{"_T":7},
                                 "n1":{"_T":10,"V":"pas une note"},"f":{"_T":0,"V":"[1..3]"}})");
  for (const char* nom : {"d1", "d2", "d3"}) EXPECT_FALSE(U::GetDateTime(&autres, nom, false, dateLue)) << nom;
  EXPECT_FALSE(u.GetNote(&autres, "n1", note));
  EXPECT_FALSE(U::GetEnsembleCardinal(&autres, "f", ensembleLu));
}

TEST(JSONUtilitaire, EtatsDesItems) {
  const TJSON json = Objet(R"({"t":[{"E":1,"n":"a"},{"E":2,"n":"b"},{"n":"c"},{"E":9,"n":"d"},{"E":3,"n":"e"},
                                    {"E":-1,"n":"f"},"texte",{"E":"1","n":"g"}]})");
  const TJSON* t = U::GetTableau(&json, "t");
  auto noms = [](const std::vector<const TJSON*>& items) {
    std::string r;
    for (const TJSON* i : items) r += (*i)["n"].get<std::string>();
    return r;
  };
  EXPECT_EQ(noms(U::GetItemsObjectParEtats(t, EtatsNoeud({XmlEtatNoeud_Creation, XmlEtatNoeud_Suppression}))), "ae");
  EXPECT_EQ(noms(U::GetItemsObjectParEtats(t, EtatsNoeud({XmlEtatNoeud_Aucun}))), "cdfg");
  EXPECT_EQ(noms(U::GetItemsObjectParEtats(t, 0)), "abcdefg");
  TypeXmlEtatNoeud etat = XmlEtatNoeud_Creation;
  EXPECT_TRUE(U::GetEtat(&(*t)[3], etat));
  EXPECT_EQ(etat, XmlEtatNoeud_Aucun);
  EXPECT_TRUE(U::GetEtat(&(*t)[4], etat));
  EXPECT_EQ(etat, XmlEtatNoeud_Suppression);
}

TEST(JSONUtilitaire, EnumerationsBornees) {
  struct Cas {
    int32_t dernier;
  };
  for (const int32_t dernier :
       {static_cast<int32_t>(DernierXmlEtatNoeud), static_cast<int32_t>(DernierHttpSaisieClientLeger),
        int32_t{HttpMobile_Accueil}, int32_t{OngletSallesAOuvrirDetail}, int32_t{RessourceInternetGroupe}}) {
    TJSON json = TJSON::object();
    U::SetInteger(&json, "dernier", dernier);
    U::SetInteger(&json, "apres", dernier + 1);
    U::SetInteger(&json, "negatif", -1);
    U::SetDouble(&json, "fraction", 1.5);
    U::SetString(&json, "texte", "1");
    int32_t v = -9;
    EXPECT_TRUE(U::GetEnumere(&json, "dernier", dernier, v));
    EXPECT_EQ(v, dernier);
    for (const char* nom : {"apres", "negatif", "fraction", "texte", "absent"}) {
      v = -9;
      EXPECT_FALSE(U::GetEnumere(&json, nom, dernier, v)) << nom << " " << dernier;
      EXPECT_EQ(v, 0);
    }
  }
  const TJSON json = Objet(R"({"Saisie":13,"Trop":14})");
  TypeHttpSaisieClientLeger saisie = HttpSaisieClientLeger_Cours;
  EXPECT_TRUE(U::GetEnumeration(&json, "Saisie", DernierHttpSaisieClientLeger, saisie));
  EXPECT_EQ(saisie, HttpSaisieClientLeger_Resultat);
  EXPECT_FALSE(U::GetEnumeration(&json, "Trop", DernierHttpSaisieClientLeger, saisie));
  EXPECT_EQ(saisie, HttpSaisieClientLeger_MotDePasse);
}

TEST(JSONUtilitaire, ParseNeLeveJamais) {
  auto imbrique = [](int niveaux) {
    std::string t;
    for (int i = 1; i < niveaux; ++i) t += R"({"a":)";
    t += "{}";
    t += std::string(static_cast<size_t>(niveaux - 1), '}');
    return t;
  };
  EXPECT_NE(U::Parse(R"({"a":1})"), nullptr);
  EXPECT_NE(U::Parse(imbrique(64)), nullptr);
  EXPECT_EQ(U::Parse(imbrique(65)), nullptr);
  EXPECT_EQ(U::Parse(imbrique(200000)), nullptr);
  EXPECT_EQ(U::Parse(R"({"a":[[[[)" + std::string(100000, '[')), nullptr);
  // Brackets within strings, escaped quotes among them, open nothing.
  const std::string crochets(200, '[');
  EXPECT_NE(U::Parse(R"({"a":"\")" + crochets + R"(\\","b":[")" + crochets + R"("]})"), nullptr);
  EXPECT_EQ(U::Parse(R"({"a":"\")" + crochets + R"(",)" + imbrique(65).substr(1)), nullptr);
  for (const char* faux :
       {"", "[1,2]", "\"texte\"", "12", "null", "{", R"({"a":1,})", "{\"a\":\"\xFF\"}", R"({"a":1} {"b":2})"})
    EXPECT_EQ(U::Parse(faux), nullptr) << faux;
  // Members keep their order.
  EXPECT_EQ(U::Parse(R"({"z":1,"a":2,"m":3})")->dump(), R"({"z":1,"a":2,"m":3})");
}

TEST(JSONUtilitaire, TextesDesNotes) {
  struct Cas {
    const char* texte;
    TypeNote note;
  };
  for (const Cas c : {Cas{"", 65534}, Cas{"12,5", FabriquerNote(12, 50)}, Cas{"0,05", FabriquerNote(0, 5)},
                      Cas{"-3,25", NoteNegative(FabriquerNote(3, 25))}, Cas{"Abs", CodeNote(NoteAbsent)},
                      Cas{"disp", CodeNote(NoteDispense)}, Cas{"N.Rdu", CodeNote(NoteNonRendu)}})
    EXPECT_EQ(THttpChaineNote::StringToTypeNote(nullptr, c.texte), c.note) << c.texte;
  for (const char* faux : {"12.5", "douze", "200"})
    EXPECT_THROW(THttpChaineNote::StringToTypeNote(nullptr, faux), EConvertError) << faux;
  EXPECT_EQ(THttpChaineNote::TypeNoteToString(nullptr, FabriquerNote(12, 50)), "12,50");
  EXPECT_EQ(THttpChaineNote::TypeNoteToString(nullptr, CodeNote(NoteAbsent)), "Abs");
  EXPECT_EQ(THttpChaineNote::TypeNoteToString(nullptr, CodeNote(NoteMoyenneVide)), "");
  EXPECT_EQ(THttpChaineNote::TypeLongNoteToString(nullptr, 15.25), "15,25");
  EXPECT_EQ(THttpChaineNote::TypeLongNoteToString(nullptr, 150), "150,00");
  EXPECT_EQ(THttpChaineNote::TypeLongNoteToString(nullptr, NoteDispense), "Disp");
}

struct TInterruption {
  TInterruption() {
    plateforme::DefinirInterruptionRemplacement([](const std::filesystem::path&) { return true; });
  }
  ~TInterruption() { plateforme::DefinirInterruptionRemplacement(nullptr); }
};

TEST(JSONUtilitaire, FichiersJSONEtLeursPannes) {
  tests::DossierTemporaire dossier;
  TJSON json = TJSON::object();
  U::SetString(&json, "nom", "é");
  const std::string chemin = (dossier / "a" / "b").string();
  ASSERT_TRUE(U::CreerFichierJSON(&json, chemin, "requete"));
  EXPECT_EQ(Lire(dossier / "a" / "b" / "requete.json"), R"({"nom":"é"})");
  for (const char* nom : {"../evade", "a/b", "a\\b", "..", ""})
    EXPECT_FALSE(U::CreerFichierJSON(&json, chemin, nom)) << nom;
  EXPECT_FALSE(U::CreerFichierJSON(nullptr, chemin, "requete"));
  // Power lost between the synced temporary file and the rename: the old file stays whole.
  U::SetString(&json, "nom", "nouveau");
  {
    TInterruption interruption;
    EXPECT_FALSE(U::CreerFichierJSON(&json, chemin, "requete"));
  }
  EXPECT_EQ(Lire(dossier / "a" / "b" / "requete.json"), R"({"nom":"é"})");
  // A failing call: the target is a folder.
  std::filesystem::create_directories(dossier / "a" / "b" / "dossier.json");
  EXPECT_FALSE(U::CreerFichierJSON(&json, chemin, "dossier"));
  // Under the data folder.
  EXPECT_FALSE(U::CreerFichierJSONStockageDefaut(&json, "sans"));
  TRef<TInformationApplication> information(
      CreerRef<TInformationApplication>(TypeVersion::Create({11, 0}, "ZK"), "ZK"));
  information->SetRepertoireDonnees((dossier / "donnees").string());
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, information.get());
  EXPECT_TRUE(U::CreerFichierJSONStockageDefaut(&json, "defaut"));
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  EXPECT_EQ(Lire(dossier / "donnees" / "Requetes" / "defaut.json"), R"({"nom":"nouveau"})");
}

}  // namespace
}  // namespace korvo
