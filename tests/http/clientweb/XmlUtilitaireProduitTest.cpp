// The typed XML values of the web client: every typed value written then read back, the reading rules of a child
// missing, without "T" or of another type, unconvertible texts, and the changes of a typed value, a flag and data.
#include "http/clientweb/XmlUtilitaireProduit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace korvo::tests {
namespace {

using P = TXmlUtilitaireProduit;

struct TDocEssai {
  TXmlUtilitaireDonnee Doc;
  TNoeudXml Racine = Doc.CreerRacine("R");
  // The document written out and read again, as a request arrives.
  TNoeudXml Relue() {
    Relu = std::make_unique<TXmlUtilitaireDonnee>(Doc.Str());
    TNoeudXml r;
    Relu->GetRacine(r);
    return r;
  }
  std::unique_ptr<TXmlUtilitaireDonnee> Relu;
};

TEST(XmlUtilitaireProduit, ChaqueValeurTypeeEcritePuisRelue) {
  TDocEssai d;
  TypeDomaine domaine;
  domaine.AjouterSemaine(3);
  domaine.AjouterSemaine(40);
  TypeEnsembleCardinal ensemble;
  ensemble.Add(7);
  ensemble.Add(70000);
  const TDateTime date(46265.5);
  P::CreerCardinal(d.Racine, "Cardinal", 4000000000u);
  P::CreerInteger(d.Racine, "Integer", -42);
  P::CreerBoolean(d.Racine, "Boolean", true);
  P::CreerString(d.Racine, "String", "é\nligne");
  P::CreerDouble(d.Racine, "Double", 2.5);
  P::CreerColor(d.Racine, "Color", static_cast<TColor>(0x00FF8000));
  P::CreerDateTime(d.Racine, "DateTime", date);
  P::CreerDomaine(d.Racine, "Domaine", domaine);
  P::CreerEnsembleCardinal(d.Racine, "Ensemble", ensemble);
  P::CreerHtml(d.Racine, "Html", "<b>gras</b>");
  P::CreerArrondi(d.Racine, "Arrondi", DemiPointSuperieur);
  P::CreerJSON(d.Racine, "JSON", TJSON{{"a", 1}});
  const TNoeudXml r = d.Relue();
  uint32_t cardinal = 0;
  int32_t entier = 0;
  bool booleen = false;
  std::string texte, html;
  double reel = 0;
  TColor couleur{};
  TDateTime dateLue;
  TypeDomaine domaineLu;
  TypeEnsembleCardinal ensembleLu;
  TypeArrondi arrondi{};
  EXPECT_TRUE(P::GetCardinal(r, "Cardinal", cardinal));
  EXPECT_EQ(cardinal, 4000000000u);
  EXPECT_TRUE(P::GetInteger(r, "Integer", entier));
  EXPECT_EQ(entier, -42);
  EXPECT_TRUE(P::GetBoolean(r, "Boolean", booleen));
  EXPECT_TRUE(booleen);
  EXPECT_TRUE(P::GetString(r, "String", texte));
  EXPECT_EQ(texte, "é\r\nligne");
  EXPECT_TRUE(P::GetDouble(r, "Double", reel));
  EXPECT_EQ(reel, 2.5);
  EXPECT_TRUE(P::GetColor(r, "Color", couleur));
  EXPECT_EQ(couleur, static_cast<TColor>(0x00FF8000));
  EXPECT_TRUE(P::GetDateTime(r, "DateTime", dateLue));
  EXPECT_NEAR(dateLue.Valeur(), date.Valeur(), 1e-6);
  EXPECT_TRUE(P::GetDomaine(r, "Domaine", domaineLu));
  EXPECT_TRUE(domaineLu == domaine);
  EXPECT_TRUE(P::GetEnsembleCardinal(r, "Ensemble", ensembleLu));
  EXPECT_TRUE(ensembleLu == ensemble);
  EXPECT_TRUE(P::GetHtml(r, "Html", html));
  EXPECT_EQ(html, "<b>gras</b>");
  EXPECT_TRUE(P::GetArrondi(r, "Arrondi", arrondi));
  EXPECT_EQ(arrondi, DemiPointSuperieur);
  TJSONPtr json = P::GetJSON(r, "JSON");
  ASSERT_TRUE(json);
  EXPECT_EQ(json->dump(), R"({"a":1})");
}

// Grades (real values and special codes), long and real grades, set types and sets of 1 to 80, over the queries'
// texts (no queries given).
TEST(XmlUtilitaireProduit, NotesEtEnsemblesEcritsPuisRelus) {
  TDocEssai d;
  const TXmlUtilitaireProduit u;
  const TypeNote notes[] = {FabriquerNote(12, 50), FabriquerNote(0, 5), CodeNote(NoteAbsent), CodeNote(NoteDispense)};
  const TypeLongNote longues[] = {150.25, 0.0, NoteAbsent, NoteNonRendu};
  const double reelles[] = {13.75, 0.5, -2.25};
  const uint32_t setOf[] = {0u, 5u, 0x80000001u};
  TypeEnsemble1a80 ensemble;
  for (int32_t i : {1, 2, 3, 40, 80}) ensemble.Ajouter(i);
  for (size_t i = 0; i < std::size(notes); ++i) u.CreerNote(d.Racine, "Note" + std::to_string(i), notes[i]);
  for (size_t i = 0; i < std::size(longues); ++i) u.CreerLongNote(d.Racine, "Longue" + std::to_string(i), longues[i]);
  for (size_t i = 0; i < std::size(reelles); ++i)
    P::CreerDoubleNote(d.Racine, "Reelle" + std::to_string(i), reelles[i]);
  for (size_t i = 0; i < std::size(setOf); ++i) P::CreerSetOf(d.Racine, "SetOf" + std::to_string(i), setOf[i]);
  P::CreerEnsemble(d.Racine, "Ensemble", ensemble);
  P::CreerEnsemble(d.Racine, "EnsembleVide", TypeEnsemble1a80{});
  const TNoeudXml r = d.Relue();
  for (size_t i = 0; i < std::size(notes); ++i) {
    SCOPED_TRACE("note " + std::to_string(i));
    TypeNote lue = 0;
    EXPECT_TRUE(u.GetNote(r, "Note" + std::to_string(i), lue));
    EXPECT_EQ(lue, notes[i]);
  }
  for (size_t i = 0; i < std::size(longues); ++i) {
    SCOPED_TRACE("longue " + std::to_string(i));
    TypeLongNote lue = 0;
    EXPECT_TRUE(u.GetLongNote(r, "Longue" + std::to_string(i), lue));
    EXPECT_DOUBLE_EQ(lue, longues[i]);
  }
  for (size_t i = 0; i < std::size(reelles); ++i) {
    SCOPED_TRACE("réelle " + std::to_string(i));
    double lue = 0;
    EXPECT_TRUE(P::GetDoubleNote(r, "Reelle" + std::to_string(i), lue));
    EXPECT_DOUBLE_EQ(lue, reelles[i]);
  }
  for (size_t i = 0; i < std::size(setOf); ++i) {
    uint32_t lu = 7;
    EXPECT_TRUE(P::GetSetOf(r, "SetOf" + std::to_string(i), lu));
    EXPECT_EQ(lu, setOf[i]);
  }
  TypeEnsemble1a80 lu;
  EXPECT_TRUE(P::GetEnsemble(r, "Ensemble", lu));
  EXPECT_TRUE(lu == ensemble);
  EXPECT_TRUE(P::GetEnsemble(r, "EnsembleVide", lu));
  EXPECT_TRUE(lu == TypeEnsemble1a80{});
  // The texts as written, and what is no grade.
  std::string texte;
  EXPECT_TRUE(P::GetValeur(r, "Note0", TypeHttpNote, texte));
  EXPECT_EQ(texte, "12,50");
  EXPECT_TRUE(P::GetValeur(r, "Reelle1", TypeHttpDoubleNote, texte));
  EXPECT_EQ(texte, ",50");
  TDocEssai faux;
  P::CreerVariable(faux.Racine, "Note", true, "douze", TypeHttpNote);
  P::CreerVariable(faux.Racine, "Longue", true, "douze", TypeHttpLongNote);
  P::CreerVariable(faux.Racine, "SetOf", true, "-1", TypeHttpSetOf);
  TypeNote note = 0;
  TypeLongNote longue = 0;
  uint32_t ensembleFaux = 3;
  EXPECT_FALSE(u.GetNote(faux.Racine, "Note", note));
  EXPECT_FALSE(u.GetLongNote(faux.Racine, "Longue", longue));
  EXPECT_FALSE(P::GetSetOf(faux.Racine, "SetOf", ensembleFaux));
  EXPECT_EQ(ensembleFaux, 0u);
  EXPECT_FALSE(u.GetNote(faux.Racine, "Absent", note));
}

TEST(XmlUtilitaireProduit, ReglesDeLecture) {
  TDocEssai d;
  P::CreerString(d.Racine, "Texte", "abc");
  TXmlUtilitaire::CreerNoeudTexte(d.Racine, "SansType", "12");
  P::CreerVariable(d.Racine, "Illisible", true, "douze", TypeHttpCardinal);
  P::CreerVariable(d.Racine, "JSONFaux", true, "{pas du json", TypeHttpJSON);
  P::CreerVariable(d.Racine, "JSONTableau", true, "[1]", TypeHttpJSON);
  const TNoeudXml r = d.Relue();
  uint32_t cardinal = 9;
  // Another type: present, with an empty value.
  EXPECT_TRUE(P::GetCardinal(r, "Texte", cardinal));
  EXPECT_EQ(cardinal, 0u);
  // No "T", or no child: absent.
  cardinal = 9;
  EXPECT_FALSE(P::GetCardinal(r, "SansType", cardinal));
  EXPECT_EQ(cardinal, 0u);
  EXPECT_FALSE(P::GetCardinal(r, "Absent", cardinal));
  // Unconvertible: false with a zero value.
  EXPECT_FALSE(P::GetCardinal(r, "Illisible", cardinal));
  EXPECT_EQ(cardinal, 0u);
  EXPECT_FALSE(P::GetJSON(r, "JSONFaux"));
  EXPECT_FALSE(P::GetJSON(r, "JSONTableau"));
  EXPECT_FALSE(P::GetJSON(r, "Texte"));
  // A string is cut to its limit.
  std::string texte;
  EXPECT_TRUE(P::GetString(r, "Texte", texte, 2));
  EXPECT_EQ(texte, "ab");
}

TEST(XmlUtilitaireProduit, ModificationsDeValeurDrapeauEtDonnees) {
  TDocEssai d;
  P::CreerString(d.Racine, "Texte", "avant");
  P::CreerCardinal(d.Racine, "Nombre", 1);
  // Only a child of the type is changed (false: changed).
  EXPECT_FALSE(P::SetString(d.Racine, "Texte", "après"));
  EXPECT_TRUE(P::SetString(d.Racine, "Nombre", "x"));
  EXPECT_TRUE(P::SetString(d.Racine, "Absent", "x"));
  std::string texte;
  EXPECT_TRUE(P::GetString(d.Racine, "Texte", texte));
  EXPECT_EQ(texte, "après");
  uint32_t nombre = 0;
  EXPECT_TRUE(P::GetCardinal(d.Racine, "Nombre", nombre));
  EXPECT_EQ(nombre, 1u);
  TNoeudXml n = P::CreerNoeud(d.Racine, "Noeud", "Libellé", 3);
  P::SetActif(n, false);
  P::SetDonnees(n, "d\x01");
  int32_t genre = -1;
  std::string libelle;
  EXPECT_TRUE(P::GetGenre(d.Racine, "Noeud", genre));
  EXPECT_EQ(genre, 3);
  EXPECT_TRUE(P::GetLibelle(d.Racine, "Noeud", libelle));
  EXPECT_EQ(libelle, "Libellé");
  EXPECT_EQ(n.Attribut("A"), "1");
  EXPECT_EQ(n.Attribut("D"), "d");
  P::SetActif(n, true);
  EXPECT_FALSE(n.Attribut("A"));
  P::SetActif(n, 5u);
  EXPECT_EQ(n.Attribut("A"), "5");
  P::SetActif(n, 0u);
  EXPECT_FALSE(n.Attribut("A"));
}

}  // namespace
}  // namespace korvo::tests
