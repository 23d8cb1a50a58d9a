// The stored calendars ("CALENDRIER"; four layouts: below 8.0.5 a record read field by field in its own order,
// below 9.0.0 without owner, below 11.0.0 with the five periods inside the calendar, then the current one), periods
// ("PERIODE", from 11.0.0) and public holidays ("JOURFERIE"): records, adapters, SQL descriptions, instanciators;
// the default calendar "Défaut" of every base, and the periods that an older calendar carried made into rows
// ("Période n" when unnamed, with their colours) once it is read. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <array>
#include <cstdint>
#include <string>

#include "planning/schema/TableZK_Calendrier.h"
#include "planning/stockage/NetTableZK_Calendrier_Genere.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {

KORVO_RS(NetTableZK_Calendrier, Defaut, "Défaut");
KORVO_RS(NetTableZK_Calendrier, Periode, "Période");

using TypeTableauCalendrierAvant11_0_0 = std::array<TypeDomaine, 5>;
using TypeTabLibellePeriodeAvant11_0_0 = std::array<std::string, 5>;

struct TypeNetCalendrier {
  uint32_t Ident = 0;
  std::string Libelle;
  bool EstParDefaut = false;
  uint32_t IdentProprio = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetCalendrier, (), (Ident, Libelle, EstParDefaut, IdentProprio))

struct TypeNetCalendrierAvant11_0_0 {
  uint32_t Ident = 0;
  std::string Libelle;
  TypeTableauCalendrierAvant11_0_0 Calendrier{};
  TypeTabLibellePeriodeAvant11_0_0 LibPeriodes;
  bool EstParDefaut = false;
  uint32_t IdentProprio = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetCalendrierAvant11_0_0, (),
                      (Ident, Libelle, Calendrier, LibPeriodes, EstParDefaut, IdentProprio))

struct TypeNetCalendrierAvant9_0_0 {
  uint32_t Ident = 0;
  std::string Libelle;
  TypeTableauCalendrierAvant11_0_0 Calendrier{};
  TypeTabLibellePeriodeAvant11_0_0 LibPeriodes;
  bool EstParDefaut = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetCalendrierAvant9_0_0, (), (Ident, Libelle, Calendrier, LibPeriodes, EstParDefaut))

// On file: Ident, Libelle, then each week set followed by its period name.
struct TypeNetCalendrierAvant8_0_5 {
  uint32_t Ident = 0;
  std::string Libelle;
  TypeTableauCalendrierAvant11_0_0 Calendrier{};
  TypeTabLibellePeriodeAvant11_0_0 LibPeriodes;
};
BOOST_DESCRIBE_STRUCT(TypeNetCalendrierAvant8_0_5, (), (Ident, Libelle, Calendrier, LibPeriodes))

// The periods an older calendar carried, made into rows of the period table once the calendar is inserted: each
// period holding a week, named after its name or "Période n" (n its position from 1), placed after the calendar's
// periods, coloured by its position; a name already used retries under "name (1)", "name (2)"… cut to 14
// characters, 100 attempts at most.
class TActionPLACreationTablePeriode : public TActionPostLectureArticleZK {
 public:
  using TActionPostLectureArticleZK::TActionPostLectureArticleZK;
  void Init() override;
  void SetInfos(uint32_t identCalendrier, const TypeTableauCalendrierAvant11_0_0& domaines,
                const TypeTabLibellePeriodeAvant11_0_0& libelles);
  // The colours of the five periods by position.
  static constexpr std::array<TColor, 5> kCouleurs{0xB5F3B5, 0xFFCC99, 0xFFFF99, 0xCCFFFF, 0xFF99CC};

 protected:
  [[nodiscard]] TRef<IResultat> Executer(uint32_t numeroArticle) override;

 private:
  uint32_t FIdentCalendrier = 0;
  TypeTableauCalendrierAvant11_0_0 FDomaines{};
  TypeTabLibellePeriodeAvant11_0_0 FLibelles;
};

class TNetCalendrier : public TNetXiZKType<TypeCalendrier, TypeNetCalendrier> {
  KORVO_CLASSE(TNetCalendrier, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetCalendrier& net, TypeCalendrier& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeCalendrier& article, TypeNetCalendrier& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetCalendrier& net) override;
};

// The three older layouts: the calendar, then its periods handed to the post-read action.
template <class N>
class TNetCalendrierAncien : public TNetXiZKTypeAncien<TypeCalendrier, N> {
 public:
  using TNetXiZKTypeAncien<TypeCalendrier, N>::TNetXiZKTypeAncien;
  void SetActionPeriodes(TActionPLACreationTablePeriode* action) { FActionPeriodes = action; }

 protected:
  void NetVersArticle(const N& net, TypeCalendrier& article, TRef<IResultat>& erreurs) override;
  TActionPLACreationTablePeriode* FActionPeriodes = nullptr;
};

class TNetCalendrierAvant11_0_0 : public TNetCalendrierAncien<TypeNetCalendrierAvant11_0_0> {
  KORVO_CLASSE(TNetCalendrierAvant11_0_0, TNetXi)
 public:
  using TNetCalendrierAncien::TNetCalendrierAncien;
};

class TNetCalendrierAvant9_0_0 : public TNetCalendrierAncien<TypeNetCalendrierAvant9_0_0> {
  KORVO_CLASSE(TNetCalendrierAvant9_0_0, TNetXi)
 public:
  using TNetCalendrierAncien::TNetCalendrierAncien;
};

// Read by its own reader (the week sets and names alternate); an empty name is the default calendar "Défaut".
class TNetCalendrierAvant8_0_5 : public TNetCalendrierAncien<TypeNetCalendrierAvant8_0_5> {
  KORVO_CLASSE(TNetCalendrierAvant8_0_5, TNetXi)
 public:
  using TNetCalendrierAncien::TNetCalendrierAncien;

 protected:
  void LireEnregistrement(IFormatter* formateur) override;
  void NetVersArticle(const TypeNetCalendrierAvant8_0_5& net, TypeCalendrier& article,
                      TRef<IResultat>& erreurs) override;
};

// A base without a default calendar gets "Défaut" (also a base loaded from a stream); a refusal is ignored.
class TGestionnaireArticlesInitiauxCalendrier : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxCalendrier, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void VerifierArticlesParDefaut(bool creationInterdite) override;
};

struct TInstanciateurCalendrier {
  static TNetXi* Instancier(TNetBase* netBase);
};
}  // namespace korvo
