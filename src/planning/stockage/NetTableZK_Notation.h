// The stored grading tables (all from 11.0.0): grading calendars and periods (below 11.0.4 without abbreviation,
// derived from the label), homework, grading modules, students' grades and appraisals; grades and coefficients kept
// in their word forms, decimals in SQL rows. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {

struct TypeNetCalendrierNotation {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeNetCalendrierNotation, (), (Ident, Libelle))

struct TypeNetPeriodeNotationAvant11_0_4 {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t IdentCalendrierNotation = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  uint32_t IdentProprietaire = 0;
  TColor Couleur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetPeriodeNotationAvant11_0_4, (),
                      (Ident, Libelle, IdentCalendrierNotation, DateDebut, DateFin, IdentProprietaire, Couleur))
struct TypeNetPeriodeNotation : TypeNetPeriodeNotationAvant11_0_4 {
  std::string Abrev;
};
BOOST_DESCRIBE_STRUCT(TypeNetPeriodeNotation, (TypeNetPeriodeNotationAvant11_0_4), (Abrev))

struct TypeNetDevoir {
  uint32_t Ident = 0;
  uint32_t IdentServiceNotation = 0;
  TDateTime DateDevoir;
  uint16_t Coefficient = 0;
  bool Verrouille = false;
  bool Facultatif = false;
  bool Bonus = false;
  std::string Commentaire;
  uint16_t Bareme = 0;
  bool RamenerSur20 = false;
  TDateTime DatePublication;
};
BOOST_DESCRIBE_STRUCT(TypeNetDevoir, (),
                      (Ident, IdentServiceNotation, DateDevoir, Coefficient, Verrouille, Facultatif, Bonus, Commentaire,
                       Bareme, RamenerSur20, DatePublication))

struct TypeNetModuleNotation {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t IdentRessource = 0;
  uint16_t Coefficient = 0;
  uint32_t Ordre = 0;
  int32_t NombrePointsECTS = 0;
  uint16_t MoyenneSeuilECTS = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetModuleNotation, (),
                      (Ident, Libelle, IdentRessource, Coefficient, Ordre, NombrePointsECTS, MoyenneSeuilECTS))

struct TypeNetNoteDEleve {
  uint32_t Ident = 0;
  uint16_t Note = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentDevoir = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetNoteDEleve, (), (Ident, Note, IdentEleve, IdentDevoir))

// The text before the genre, unlike the memory record.
struct TypeNetAppreciation {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  std::string Intitule;
  uint8_t GenreAppreciation = GAppr_GeneraleBulletin;
  uint32_t IdentRelationPeriodeNotationServiceNotation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetAppreciation, (),
                      (Ident, IdentEleve, Intitule, GenreAppreciation, IdentRelationPeriodeNotationServiceNotation))

#define KORVO_NET_NOTATION(Nom, N)                                                                    \
  class TNet##Nom : public TNetXiZKType<Type##Nom, N> {                                               \
    KORVO_CLASSE(TNet##Nom, TNetXi)                                                                   \
   public:                                                                                            \
    using TNetXiZKType::TNetXiZKType;                                                                 \
    bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override; \
                                                                                                      \
   protected:                                                                                         \
    void NetVersArticle(const N& net, Type##Nom& article, TRef<IResultat>& erreurs) override;         \
    void ArticleVersNet(const Type##Nom& article, N& net, TRef<IResultat>& erreurs) override;         \
    void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const N& net) override;             \
  };                                                                                                  \
  struct TInstanciateur##Nom {                                                                        \
    static TNetXi* Instancier(TNetBase* netBase);                                                     \
  };
KORVO_NET_NOTATION(CalendrierNotation, TypeNetCalendrierNotation)
KORVO_NET_NOTATION(PeriodeNotation, TypeNetPeriodeNotation)
KORVO_NET_NOTATION(Devoir, TypeNetDevoir)
KORVO_NET_NOTATION(ModuleNotation, TypeNetModuleNotation)
KORVO_NET_NOTATION(NoteDEleve, TypeNetNoteDEleve)
KORVO_NET_NOTATION(Appreciation, TypeNetAppreciation)
#undef KORVO_NET_NOTATION

// Periods below 11.0.4: the abbreviation derived from the label ("Trimestre 2" gives "T2").
class TNetPeriodeNotationAvant11_0_4
    : public TNetXiZKTypeAncien<TypePeriodeNotation, TypeNetPeriodeNotationAvant11_0_4> {
  KORVO_CLASSE(TNetPeriodeNotationAvant11_0_4, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetPeriodeNotationAvant11_0_4& net, TypePeriodeNotation& article,
                      TRef<IResultat>& erreurs) override;
};

// An empty period table (creation allowed): the example calendars and periods of the grading-calendar service.
class TGestionnaireArticlesInitiauxPeriodeNotation : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxPeriodeNotation, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void AjouterArticlesInitiaux(uint32_t nombreAvant) override;
};

}  // namespace korvo
