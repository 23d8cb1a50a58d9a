#include "serialisation/InfoChamp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "serialisation/ChainesCourtes.h"
#include "serialisation/GestionnairesValeurs.h"

namespace korvo {
namespace essai_champs {

enum class TypeJour : uint8_t { Lundi, Mardi, Mercredi };
BOOST_DESCRIBE_ENUM(TypeJour, Lundi, Mardi, Mercredi)

struct TypePeriode {
  double Date = 0;
  int32_t Duree = 0;
};
BOOST_DESCRIBE_STRUCT(TypePeriode, (), (Date, Duree))

struct TypeCreneau {
  int32_t Debut = 0;
  int32_t Fin = 0;
};
BOOST_DESCRIBE_STRUCT(TypeCreneau, (), (Debut, Fin))

struct TypeCours {
  int32_t Ident = 0;
  TypeChaineCourte30 Nom;
  double Date = 0;
  TypePeriode Periode;
  TTableauEnum<TypeJour, TypeCreneau> Jours;
  std::array<int16_t, 3> Heures{};
  TypeJour Jour = TypeJour::Lundi;
  std::vector<uint8_t> Donnees;
  int64_t Grand = 0;
  uint64_t TresGrand = 0;
};
BOOST_DESCRIBE_STRUCT(TypeCours, (), (Ident, Nom, Date, Periode, Jours, Heures, Jour, Donnees, Grand, TresGrand))

std::vector<std::string> Noms(const std::vector<const TInfoChamp*>& champs) {
  std::vector<std::string> noms;
  for (const TInfoChamp* c : champs) noms.push_back(c ? c->FNomChamp : "(nil)");
  return noms;
}

TEST(InfosChamps, PathNamesOffsetsAndKinds) {
  auto infos = TInfosChamps::De<TypeCours>();
  const TInfoChamp* date = infos->GetInfoChamp("Periode.Date");
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->FOffset, static_cast<int32_t>(offsetof(TypeCours, Periode) + offsetof(TypePeriode, Date)));
  EXPECT_EQ(date->FParent, infos->GetInfoChamp("Periode"));
  EXPECT_EQ(date->FTypeKind, TTypeKind::tkFloat);

  const TInfoChamp* mardi = infos->GetInfoChamp("Jours[Mardi].Fin");
  ASSERT_NE(mardi, nullptr);
  EXPECT_EQ(mardi->FOffset, static_cast<int32_t>(offsetof(TypeCours, Jours) + sizeof(TypeCreneau) + 4));
  EXPECT_EQ(infos->GetInfoChamp("Jours")->FValeursEnum, (std::vector<std::string>{"Lundi", "Mardi", "Mercredi"}));
  EXPECT_EQ(infos->GetInfoChamp("Heures")->FValeursEnum, (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_NE(infos->GetInfoChamp("Heures[2]"), nullptr);
  EXPECT_EQ(infos->GetInfoChamp("Heures[3]"), nullptr);

  // Case is ignored; a record field comes before its sub-fields, an array before its elements.
  EXPECT_EQ(infos->GetInfoChamp("ident"), infos->GetInfoChamp("Ident"));
  auto liste = Noms(infos->GetListeChamps());
  auto pos = [&](const std::string& n) { return std::find(liste.begin(), liste.end(), n) - liste.begin(); };
  EXPECT_LT(pos("Periode"), pos("Periode.Date"));
  EXPECT_LT(pos("Jours"), pos("Jours[Lundi]"));
  EXPECT_LT(pos("Jours[Lundi]"), pos("Jours[Lundi].Debut"));
  EXPECT_EQ(infos->GetInfoChamp("Ident")->ToString(), "Ident @0 : tkInteger");
}

TEST(InfosChamps, StarExpandsOverIndexValues) {
  auto infos = TInfosChamps::De<TypeCours>();
  EXPECT_EQ(Noms(infos->GetChamps("Jours[*].Debut")),
            (std::vector<std::string>{"Jours[Lundi].Debut", "Jours[Mardi].Debut", "Jours[Mercredi].Debut"}));
  EXPECT_TRUE(infos->GetChamps("Absent[*].Debut").empty());
  EXPECT_EQ(Noms(infos->GetChamps("Absent")), (std::vector<std::string>{"(nil)"}));
}

TEST(InfosChamps, HandlersByAttributeKindAndPreRegistration) {
  auto infos = TInfosChamps::De<TypeCours>();
  EXPECT_EQ(infos->GetInfoChamp("Nom")->FComparateur, &TComparerChaineCourte::ComparerChaineCourte);
  EXPECT_NE(infos->GetInfoChamp("Nom")->FStringRepr, nullptr);
  EXPECT_EQ(infos->GetInfoChamp("Ident")->FComparateur, &TBaseComparer::ComparerInteger);
  EXPECT_EQ(infos->GetInfoChamp("Heures[0]")->FComparateur, &TBaseComparer::ComparerWord);
  EXPECT_EQ(infos->GetInfoChamp("Date")->FComparateur, &TBaseComparer::ComparerReal);
  EXPECT_EQ(infos->GetInfoChamp("Jour")->FComparateur, &TBaseComparer::ComparerByte);
  EXPECT_EQ(infos->GetInfoChamp("Donnees")->FComparateur, &TBaseComparer::ComparerBlob);
  EXPECT_EQ(infos->GetInfoChamp("Grand")->FComparateur, &TBaseComparer::ComparerInt64);
  EXPECT_EQ(infos->GetInfoChamp("TresGrand")->FComparateur, nullptr);
  EXPECT_EQ(infos->GetInfoChamp("Periode")->FComparateur, nullptr);
  EXPECT_EQ(TInfosGlobalesComparateurs::GetComparateur(InfoType<uint32_t>(), 4), &TBaseComparer::ComparerCardinal);
  EXPECT_EQ(TInfosGlobalesComparateurs::GetComparateur(nullptr, 4), nullptr);
  EXPECT_EQ(TInfosGlobalesComparateurs::GetComparateur(InfoType<TDateTime>(), 8), &TBaseComparer::ComparerDate);
  EXPECT_EQ(TInfosGlobalesComparateurs::GetComparateur(InfoType<float>(), 4), nullptr);
}

TEST(InfosChamps, RegistryComputesOncePerType) {
  struct TypeUnique {
    int32_t A;
  };
  (void)TInfosGlobalesComparateurs::GetComparateur(InfoType<uint8_t>(), 1);
  (void)TInfosGlobalesComparateurs::GetComparateur(InfoType<TypePeriode>(), 12);
  const int32_t avant = TInfosGlobalesComparateurs::NombreCalculs();
  EXPECT_EQ(TInfosGlobalesComparateurs::GetComparateur(InfoType<uint8_t>(), 1), &TBaseComparer::ComparerByte);
  EXPECT_EQ(TInfosGlobalesComparateurs::GetComparateur(InfoType<TypePeriode>(), 12), nullptr);
  EXPECT_EQ(TInfosGlobalesComparateurs::NombreCalculs(), avant);
}

TEST(InfosChamps, TextsAndDiffs) {
  auto infos = TInfosChamps::De<TypeCours>();
  TypeCours a, b;
  a.Nom = "Maths";
  a.Jour = TypeJour::Mardi;
  b = a;
  b.Ident = 7;
  EXPECT_EQ(infos->GetInfoChamp("Nom")->StrContenuChamp(&a), "Maths");
  EXPECT_EQ(infos->GetInfoChamp("Jour")->StrContenuChamp(&a), "Mardi");
  EXPECT_EQ(Noms(infos->CompareContenus(&a, &b)), (std::vector<std::string>{"Ident"}));

  TDebugStream flux;
  infos->AjouterStrContenu(&a, flux, mfStd);
  auto textes = TDebugStream::Decoder(flux.Octets().data(), flux.Octets().size());
  // The short string shows as one text; the nested records (Periode, three Jours) only through their fields.
  EXPECT_EQ(textes.size(), infos->GetListeChamps().size() - 4);
  EXPECT_EQ(textes[1], "Maths");
}

TEST(DebugStream, DecodesAndBoundsCounts) {
  TDebugStream flux;
  flux.AjouterChaine("été");
  flux.AjouterChaine("");
  auto octets = flux.Octets();
  EXPECT_EQ(TDebugStream::Decoder(octets.data(), octets.size()), (std::vector<std::string>{"été", ""}));
  // A count larger than what is left is cut; a negative count ends the reading.
  std::vector<uint8_t> faux{0xFF, 0, 0, 0, 'a', 'b'};
  EXPECT_EQ(TDebugStream::Decoder(faux.data(), faux.size()), (std::vector<std::string>{"ab"}));
  std::vector<uint8_t> negatif{0xFF, 0xFF, 0xFF, 0xFF, 'a'};
  EXPECT_TRUE(TDebugStream::Decoder(negatif.data(), negatif.size()).empty());
}

struct TypeEleve {
  TypeChaineCourte30 Nom;
  double Date = 0;
  int32_t Rang = 0;
};
BOOST_DESCRIBE_STRUCT(TypeEleve, (), (Nom, Date, Rang))

TEST(ComparateurChamps, DescendingDateThenName) {
  std::vector<TypeEleve> table{{"Zoé", 10, 1}, {"albert", 12, 2}, {"Bruno", 12, 3}, {"Anne", 11, 4}, {"Alice", 10, 5}};
  const auto comparateur = TComparateurChamps::Pour<TypeEleve>({"!Date", "Nom"});
  std::sort(table.begin(), table.end(), [&](const auto& a, const auto& b) { return comparateur(a, b) < 0; });
  std::vector<int32_t> rangs;
  for (const auto& e : table) rangs.push_back(e.Rang);
  EXPECT_EQ(rangs, (std::vector<int32_t>{2, 3, 4, 5, 1}));
  EXPECT_EQ(comparateur.ToString(), "[!Date, Nom]");
  EXPECT_EQ(comparateur.NbChamps(), 2);
}

TEST(ComparateurChamps, LevelLimitsTheFieldsCompared) {
  const auto comparateur = TComparateurChamps::Pour<TypeEleve>({"Date", "Rang"});
  TypeEleve a{"x", 1, 1}, b{"y", 1, 2};
  EXPECT_EQ(comparateur.ComparerArticles(&a, &b, 1), 0);
  EXPECT_EQ(comparateur.ComparerArticles(&a, &b, 0), -1);
  EXPECT_EQ(Noms(comparateur.CompareContenus(&a, &b)), (std::vector<std::string>{"Rang"}));
}

TEST(ComparateurChamps, IndexCreationErrors) {
  TComparateurChamps comparateur;
  try {
    comparateur.CreerDepuisChamps({"Date", "Inconnu"}, TInfosChamps::De<TypeEleve>());
    FAIL();
  } catch (const EExceptionErreurCreationIndex& e) {
    EXPECT_EQ(
        e.Message(),
        "Erreur lors de la création de l'index : Champ \"Inconnu\" inexistant ou infos RTTI non renseignées ! : ");
  }
  EXPECT_EQ(comparateur.NbChamps(), 0);
  try {
    TComparateurChamps::Pour<TypeCours>({"Periode"});
    FAIL();
  } catch (const EExceptionErreurCreationIndex& e) {
    EXPECT_EQ(e.Message(), "Erreur lors de la création de l'index : par de comparateur pour le champ \"Periode\"");
  }
}

TEST(BaseComparer, RoutinesAndEdgeCases) {
  const double un = 1.0, unPlus = std::nextafter(1.0, 2.0), unDix = 1.1;
  EXPECT_EQ(TBaseComparer::ComparerReal(&un, &unPlus), 0);
  EXPECT_EQ(TBaseComparer::ComparerReal(&un, &unDix), -1);
  EXPECT_EQ(TBaseComparer::ComparerDouble(&un, &unPlus), -1);

  const double janvier31 = 45322.5, janvier1 = 45292.0, fevrier1 = 45323.0;  // 2024
  EXPECT_EQ(TBaseComparer::ComparerMois(&janvier31, &janvier1), 0);
  EXPECT_EQ(TBaseComparer::ComparerMois(&janvier31, &fevrier1), -1);

  const std::vector<uint8_t> vide, un9{9}, deux00{0, 0};
  EXPECT_EQ(TBaseComparer::ComparerBlob(&vide, &vide), 0);
  EXPECT_EQ(TBaseComparer::ComparerBlob(&vide, &un9), -1);
  EXPECT_EQ(TBaseComparer::ComparerBlob(&un9, &deux00), -1);

  const std::string a = "abc", A = "ABC", b = "abd";
  EXPECT_EQ(TBaseComparer::ComparerTexte(&a, &A), 0);
  EXPECT_NE(TBaseComparer::ComparerString(&a, &A), 0);
  EXPECT_LT(TBaseComparer::ComparerTexte(&A, &b), 0);

  const uint32_t grand = 0x80000000u, petit = 1;
  EXPECT_EQ(TBaseComparer::ComparerCardinal(&grand, &petit), 1);
  EXPECT_EQ(TBaseComparer::ComparerInteger(&grand, &petit), -1);
  const uint8_t courtA[] = {2, 'a', 'b'}, courtB[] = {2, 'A', 'B'};
  EXPECT_EQ(TBaseComparer::ComparerShortTexte(courtA, courtB), 0);
  EXPECT_NE(TBaseComparer::ComparerShortString(courtA, courtB), 0);
}

}  // namespace essai_champs
}  // namespace korvo
