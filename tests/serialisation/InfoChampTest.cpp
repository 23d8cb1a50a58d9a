#include "serialisation/InfoChamp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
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

// The ordered key of a comparison's first field: present for integers of at most 32 bits, absent otherwise; keys
// order records as the comparison's first level does (descending included), and decide it only when it is alone.
TEST(ComparateurChamps, CleOrdonneeDuPremierChamp) {
  struct TCas {
    std::vector<std::string_view> Champs;
    uint8_t Taille;
    bool Entiere;
  };
  const TCas cas[] = {{{"Ident"}, 4, true},           {{"!Ident", "Nom"}, 4, false}, {{"Jour"}, 1, true},
                      {{"!Jour", "Ident"}, 1, false}, {{"Grand"}, 0, false},         {{"Date"}, 0, false},
                      {{"Nom", "Ident"}, 0, false}};
  std::vector<TypeCours> articles(6);
  const int32_t idents[] = {-5, 0, 3, INT32_MIN, INT32_MAX, 3};
  const TypeJour jours[] = {TypeJour::Mardi, TypeJour::Lundi, TypeJour::Mercredi,
                            TypeJour::Mardi, TypeJour::Lundi, TypeJour::Mercredi};
  for (size_t i = 0; i < articles.size(); ++i) {
    articles[i].Ident = idents[i];
    articles[i].Jour = jours[i];
    articles[i].Nom = std::string(1, static_cast<char>('a' + i));
  }
  for (const TCas& c : cas) {
    TComparateurChamps comparateur;
    comparateur.CreerDepuisChamps(c.Champs, TInfosChamps::De<TypeCours>());
    const TCleOrdonnee cle = comparateur.CleOrdonnee();
    SCOPED_TRACE(comparateur.ToString());
    EXPECT_EQ(cle.Taille, c.Taille);
    if (!cle) continue;
    EXPECT_EQ(cle.Entiere, c.Entiere);
    EXPECT_TRUE(cle.Decide(1));
    EXPECT_EQ(cle.Decide(0), c.Entiere);
    for (const TypeCours& a : articles)
      for (const TypeCours& b : articles) {
        const uint32_t ka = cle.Lire(&a), kb = cle.Lire(&b);
        EXPECT_EQ(ka < kb ? -1 : ka > kb ? 1 : 0, comparateur.ComparerArticles(&a, &b, 1));
      }
  }
}

// Keys declared from a member: its offset and width; signed fields (enumerations of a signed type too) keep the
// order of their numbers, descending keys reverse it.
enum class TypeSigne : int8_t { Moins = -2, Zero = 0, Plus = 3 };
struct TypeCles {
  uint8_t Octet = 0;
  int16_t Court = 0;
  TypeSigne Signe = TypeSigne::Zero;
  int32_t Long = 0;
  uint32_t Cardinal = 0;
};

TEST(CleOrdonnee, DeclareeDepuisUnChamp) {
  std::vector<TypeCles> v(5);
  const int64_t nombres[] = {-70000, -1, 0, 2, 70000};
  const TypeSigne signes[] = {TypeSigne::Moins, TypeSigne::Moins, TypeSigne::Zero, TypeSigne::Plus, TypeSigne::Plus};
  for (size_t i = 0; i < v.size(); ++i) {
    v[i].Octet = static_cast<uint8_t>(i * 60);
    v[i].Court = static_cast<int16_t>(std::clamp<int64_t>(nombres[i], -30000, 30000));
    v[i].Signe = signes[i];
    v[i].Long = static_cast<int32_t>(nombres[i]);
    v[i].Cardinal = static_cast<uint32_t>(i) * 1000000000u;
  }
  const auto signe = [](int64_t d) { return d < 0 ? -1 : d > 0 ? 1 : 0; };
  struct TCas {
    TCleOrdonnee Cle;
    int32_t Offset;
    uint8_t Taille;
    int64_t (*Valeur)(const TypeCles&);
  };
  const TCas cas[] = {
      {TCleOrdonnee::De(&TypeCles::Octet, true), 0, 1, [](const TypeCles& c) { return int64_t{c.Octet}; }},
      {TCleOrdonnee::De(&TypeCles::Court, true), 2, 2, [](const TypeCles& c) { return int64_t{c.Court}; }},
      {TCleOrdonnee::De(&TypeCles::Signe, true), 4, 1,
       [](const TypeCles& c) { return static_cast<int64_t>(static_cast<int8_t>(c.Signe)); }},
      {TCleOrdonnee::De(&TypeCles::Long, true), 8, 4, [](const TypeCles& c) { return int64_t{c.Long}; }},
      {TCleOrdonnee::De(&TypeCles::Long, true, true), 8, 4, [](const TypeCles& c) { return -int64_t{c.Long}; }},
      {TCleOrdonnee::De(&TypeCles::Cardinal, true), 12, 4, [](const TypeCles& c) { return int64_t{c.Cardinal}; }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Offset);
    EXPECT_EQ(c.Cle.Offset, c.Offset);
    EXPECT_EQ(c.Cle.Taille, c.Taille);
    EXPECT_TRUE(c.Cle.Decide(0));
    for (const TypeCles& a : v)
      for (const TypeCles& b : v) {
        const uint32_t ka = c.Cle.Lire(&a), kb = c.Cle.Lire(&b);
        EXPECT_EQ(ka < kb ? -1 : ka > kb ? 1 : 0, signe(c.Valeur(a) - c.Valeur(b)));
      }
  }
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
