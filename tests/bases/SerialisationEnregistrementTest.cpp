#include "bases/SerialisationEnregistrement.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/ChainesCourtes.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {
namespace essai_plan {

enum class TypeCouleur : uint8_t { Rouge, Vert, Bleu };
BOOST_DESCRIBE_ENUM(TypeCouleur, Rouge, Vert, Bleu)

// Padding between its fields: never part of a copy.
struct TypeSousEnregistrement {
  uint16_t Petit = 0;
  int64_t Grand = 0;
};
BOOST_DESCRIBE_STRUCT(TypeSousEnregistrement, (), (Petit, Grand))

// Runs of raw scalars, a week set, a Boolean, an enumeration (4 bytes stored), an array, a nested record, a
// double and a date (one run), a short string and two texts (one empty).
struct TypeEnregistrement {
  uint32_t Ident = 0;
  uint32_t Reference = 0;
  TypeDomaine Semaines;
  bool Actif = false;
  TypeCouleur Couleur = TypeCouleur::Rouge;
  std::array<int32_t, 3> Valeurs{};
  TypeSousEnregistrement Sous;
  double Date = 0;
  TDateTime Jour;
  TypeChaineCourte30 Nom;
  uint8_t Octet = 0;
  std::string Libelle;
  std::string Vide;
};
BOOST_DESCRIBE_STRUCT(TypeEnregistrement, (),
                      (Ident, Reference, Semaines, Actif, Couleur, Valeurs, Sous, Date, Jour, Nom, Octet, Libelle,
                       Vide))

TypeEnregistrement Exemple() {
  TypeEnregistrement e;
  e.Ident = 0x01020304;
  e.Reference = 77;
  e.Semaines = TypeDomaine::Intervalle(3, 40);
  e.Actif = true;
  e.Couleur = TypeCouleur::Bleu;
  e.Valeurs = {-1, 2, 0x7FFFFFFF};
  e.Sous = {0xBEEF, -5};
  e.Date = 45123.25;
  e.Jour = TDateTime(45124.75);
  e.Nom = "Salle été";
  e.Octet = 200;
  e.Libelle = "Cours d'été : 2ᵉ groupe";
  return e;
}

// The bytes of the record written field by field through the formatter, or through its direct memory stream.
std::vector<uint8_t> Ecrit(TypeEnregistrement e, bool direct, const TEncodage& encodage = TEncodage::UTF8()) {
  TMemoryStream flux;
  TBinaryFormatter f(&encodage, false, &flux);
  if (direct)
    PlanEnregistrement<TypeEnregistrement>().Ecrire(&e, &f, f.AccesDirect());
  else
    PlanEnregistrement<TypeEnregistrement>().Executer(mSerialise, &e, &f);
  return flux.Bytes();
}

TypeEnregistrement Lu(const std::vector<uint8_t>& octets, bool direct) {
  TMemoryStream flux;
  flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  TypeEnregistrement e;
  if (direct)
    PlanEnregistrement<TypeEnregistrement>().Lire(&e, &f, f.AccesDirect());
  else
    PlanEnregistrement<TypeEnregistrement>().Executer(mDeserialise, &e, &f);
  return e;
}

void ExpectEgaux(const TypeEnregistrement& a, const TypeEnregistrement& b) {
  EXPECT_EQ(a.Ident, b.Ident);
  EXPECT_EQ(a.Reference, b.Reference);
  EXPECT_EQ(a.Semaines, b.Semaines);
  EXPECT_EQ(a.Actif, b.Actif);
  EXPECT_EQ(a.Couleur, b.Couleur);
  EXPECT_EQ(a.Valeurs, b.Valeurs);
  EXPECT_EQ(a.Sous.Petit, b.Sous.Petit);
  EXPECT_EQ(a.Sous.Grand, b.Sous.Grand);
  EXPECT_EQ(a.Date, b.Date);
  EXPECT_EQ(a.Jour.Valeur(), b.Jour.Valeur());
  EXPECT_EQ(a.Nom.Texte(), b.Nom.Texte());
  EXPECT_EQ(a.Octet, b.Octet);
  EXPECT_EQ(a.Libelle, b.Libelle);
  EXPECT_EQ(a.Vide, b.Vide);
}

TEST(PlanEnregistrement, LaCopieDirecteEcritLesOctetsDuFormateur) {
  const std::vector<uint8_t> attendu = Ecrit(Exemple(), false);
  EXPECT_EQ(Ecrit(Exemple(), true), attendu);
  ExpectEgaux(Lu(attendu, true), Exemple());
  ExpectEgaux(Lu(attendu, false), Exemple());
}

// A text whose bytes are not UTF-8 is read by both paths as the formatter decodes it.
TEST(PlanEnregistrement, UnTexteMalFormeEstDecodeCommeParLeFormateur) {
  std::vector<uint8_t> octets = Ecrit(Exemple(), false);
  const size_t debut = octets.size() - 4 - Exemple().Libelle.size();  // the text's bytes, before the empty text
  octets[debut + 5] = 0xE9;                                           // a lone Latin-1 "é" in "Cours d'été"
  const TypeEnregistrement lu = Lu(octets, true);
  EXPECT_NE(lu.Libelle, Exemple().Libelle);
  ExpectEgaux(lu, Lu(octets, false));
}

// Texts of another encoding than UTF-8 keep the formatter's conversion.
TEST(PlanEnregistrement, LesTextesDUnAutreEncodagePassentParLeFormateur) {
  const std::vector<uint8_t> utf8 = Ecrit(Exemple(), true);
  const std::vector<uint8_t> ansi = Ecrit(Exemple(), true, TEncodage::Ansi());
  EXPECT_EQ(ansi, Ecrit(Exemple(), false, TEncodage::Ansi()));
  EXPECT_LT(ansi.size(), utf8.size());  // "é" and "ᵉ" take one byte each
}

TEST(PlanEnregistrement, UnBooleenLuDirectementResteVraiOuFaux) {
  std::vector<uint8_t> octets = Ecrit(Exemple(), false);
  ASSERT_EQ(octets[16], 1);  // Actif, after Ident, Reference and Semaines
  octets[16] = 2;
  const TypeEnregistrement lu = Lu(octets, true);
  uint8_t brut;
  std::memcpy(&brut, &lu.Actif, 1);
  EXPECT_EQ(brut, 1);
  ExpectEgaux(lu, Lu(octets, false));
}

TEST(PlanEnregistrement, UnFluxCourtEchoueCommeParLeFormateur) {
  const std::vector<uint8_t> octets = Ecrit(Exemple(), false);
  // Cut inside the first run of raw fields (Ident to Semaines), inside the nested record, inside the date, inside
  // the text's bytes (before the empty text's 4), before the last byte.
  for (size_t taille : {size_t{6}, size_t{34}, size_t{55}, octets.size() - 7, octets.size() - 1}) {
    const std::vector<uint8_t> court(octets.begin(), octets.begin() + static_cast<ptrdiff_t>(taille));
    EXPECT_THROW(Lu(court, true), EReadError) << taille;
    EXPECT_THROW(Lu(court, false), EReadError) << taille;
  }
}

}  // namespace essai_plan
}  // namespace korvo
