// The stored courses ("COURS"; below 10.0.0 with the older placement states, below 9.0.0 in 98 bytes without
// creator), course resources ("RELATIONCOURS"), course curricula ("RELATIONCOURSCURSUS", from 8.0.4; below 11.0.0
// without module), course groupings ("REGROUPEMENTCOURS"; below 11.0.0 their name an 8-unit short string), course
// memos ("MEMOCOURS") and the links between class parts ("LIENSPARTIE", from 5.0.0; below 10.0.0 with a flag no
// longer read). A course or relation local to a client is never stored. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_RegroupementCours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationCoursCursus.h"
#include "planning/stockage/ChaineCourteNet.h"
#include "planning/stockage/NetTableZK_Cours_Genere.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {

KORVO_RS(NetTableZK_Cours, CoursLocal, "Cours local");
KORVO_RS(NetTableZK_Cours, RelationCoursLocale, "Relation cours locale");

// Enumerations are stored as their one-byte ordinal, the compaction set as its byte.
struct TypeNetCours {
  uint32_t Ident = 0;
  uint8_t ParenteCours = 0;
  uint8_t Etat = 0;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  bool CoursMobile = false;
  uint8_t Compactabilite = 0;
  uint8_t Fractionnement = 0;
  int32_t Place = 0;
  int32_t Duree = 0;
  int32_t NombreSemaines = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentPonderationT2 = 0;
  uint32_t IdentTypologie = 0;
  uint32_t IdentRegroupement = 0;
  uint8_t RaisonEchec = 0;  // always 0, never read
  TColor Couleur = 0;
  uint8_t Protection = 0;
  uint32_t IdentProprietaire = 0;
  uint32_t IdentMemo = 0;
  uint32_t EffectifCours = 0;
  uint8_t GenreCreateur = 0;
  uint32_t IdentCreateur = 0;
  uint8_t GenreDernierModifiant = 0;
  uint32_t IdentDernierModifiant = 0;
  TDateTime DateModif;
  uint32_t DerniereModif = 0;
  uint32_t IdentSite = 0;
  uint8_t StatusExportationTaviron = 0;
  bool RespecterPauses = false;
  bool AppelOblig = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetCours, (),
                      (Ident, ParenteCours, Etat, DomaineCours, DomainePotentiel, CoursMobile, Compactabilite,
                       Fractionnement, Place, Duree, NombreSemaines, IdentMatiere, IdentPonderation, IdentPonderationT2,
                       IdentTypologie, IdentRegroupement, RaisonEchec, Couleur, Protection, IdentProprietaire,
                       IdentMemo, EffectifCours, GenreCreateur, IdentCreateur, GenreDernierModifiant,
                       IdentDernierModifiant, DateModif, DerniereModif, IdentSite, StatusExportationTaviron,
                       RespecterPauses, AppelOblig))

// The placement states before 10.0.0: `_EnEchec`, `_Impose`, `_Pose`, `_APoser`, `_NonPlacable`.
enum TypeEtatCoursAvant_10_0_0 : uint8_t { _EnEchec, _Impose, _Pose, _APoser, _NonPlacable };

// Same fields and offsets; `Etat` in the older states.
using TypeNetCoursAvant10_0_0 = TypeNetCours;

// 98 bytes: no creator, no genre of the last modifier.
struct TypeNetCoursAvant9_0_0 {
  uint32_t Ident = 0;
  uint8_t ParenteCours = 0;
  uint8_t Etat = 0;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  bool CoursMobile = false;
  uint8_t Compactabilite = 0;
  uint8_t Fractionnement = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  uint32_t NombreSemaines = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentPonderationT2 = 0;
  uint32_t IdentTypologie = 0;
  uint32_t IdentRegroupement = 0;
  uint8_t RaisonEchec = 0;
  TColor Couleur = 0;
  uint8_t Protection = 0;
  uint32_t IdentProprietaire = 0;
  uint32_t IdentMemo = 0;
  uint32_t EffectifCours = 0;
  uint32_t IdentDernierModifiant = 0;
  TDateTime DateModif;
  uint32_t DerniereModif = 0;
  uint32_t IdentSite = 0;
  uint8_t StatusExportationTaviron = 0;
  bool RespecterPauses = false;
  bool AppelOblig = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetCoursAvant9_0_0, (),
                      (Ident, ParenteCours, Etat, DomaineCours, DomainePotentiel, CoursMobile, Compactabilite,
                       Fractionnement, Place, Duree, NombreSemaines, IdentMatiere, IdentPonderation, IdentPonderationT2,
                       IdentTypologie, IdentRegroupement, RaisonEchec, Couleur, Protection, IdentProprietaire,
                       IdentMemo, EffectifCours, IdentDernierModifiant, DateModif, DerniereModif, IdentSite,
                       StatusExportationTaviron, RespecterPauses, AppelOblig))

struct TypeNetRelationCours {
  uint32_t Ident = 0;
  uint32_t IdentRessource = 0;
  uint32_t IdentCours = 0;
  TypeDomaine DomaineRelation;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationCours, (), (Ident, IdentRessource, IdentCours, DomaineRelation))

struct TypeNetRelationCoursCursus {
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  uint32_t IdentCursus = 0;
  uint32_t IdentModule = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationCoursCursus, (), (Ident, IdentCours, IdentCursus, IdentModule))

struct TypeNetRelationCoursCursusAvant11_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  uint32_t IdentCursus = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationCoursCursusAvant11_0_0, (), (Ident, IdentCours, IdentCursus))

struct TypeNetRegroupementCours {
  uint32_t Ident = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeNetRegroupementCours, (), (Ident, Nom))

struct TypeNetRegroupementCoursAvant11_0_0 {
  uint32_t Ident = 0;
  TChaineCourteNet<8> Nom;
};
BOOST_DESCRIBE_STRUCT(TypeNetRegroupementCoursAvant11_0_0, (), (Ident, Nom))

struct TypeNetLiensPartie {
  uint32_t Ident = 0;
  uint32_t IdentRessource1 = 0;
  uint32_t IdentRessource2 = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetLiensPartie, (), (Ident, IdentRessource1, IdentRessource2))

struct TypeNetLiensPartieAvant10_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentRessource1 = 0;
  uint32_t IdentRessource2 = 0;
  bool Obligatoire = false;  // not read
};
BOOST_DESCRIBE_STRUCT(TypeNetLiensPartieAvant10_0_0, (), (Ident, IdentRessource1, IdentRessource2, Obligatoire))

// What every course layout shares when read: the copied fields, the references and, while the time grid is being
// converted, the course step of the conversion. `Base` is TNetXiZKType or TNetXiZKTypeAncien.
template <class N, template <class, class> class Base>
class TNetCours_Base : public Base<TypeCours, N> {
 public:
  using Base<TypeCours, N>::Base;

 protected:
  // Everything but `Etat`, the creator and the last modifier.
  void LireCommun(const N& net, TypeCours& article, TRef<IResultat>& erreurs);
  // The course step of a time-grid conversion in progress; nothing otherwise.
  void ConvertirPlace(TypeCours& article);
  // A creator or last modifier in the table of its genre (leniently).
  uint32_t LireModifiant(TypeGenreModifiant genre, uint32_t ident, TRef<IResultat>& erreurs);
};

class TNetCours : public TNetCours_Base<TypeNetCours, TNetXiZKType> {
  KORVO_CLASSE(TNetCours, TNetXi)
 public:
  using TNetCours_Base::TNetCours_Base;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetCours& net, TypeCours& article, TRef<IResultat>& erreurs) override;
  // A course local to a client raises EExceptionSerialisationArticle "Cours local".
  void ArticleVersNet(const TypeCours& article, TypeNetCours& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetCours& net) override;
};

class TNetCoursAvant10_0_0 : public TNetCours_Base<TypeNetCoursAvant10_0_0, TNetXiZKTypeAncien> {
  KORVO_CLASSE(TNetCoursAvant10_0_0, TNetXi)
 public:
  using TNetCours_Base::TNetCours_Base;

 protected:
  void NetVersArticle(const TypeNetCoursAvant10_0_0& net, TypeCours& article, TRef<IResultat>& erreurs) override;
};

// The creator is the owner, the last modifier a user copy.
class TNetCoursAvant9_0_0 : public TNetCours_Base<TypeNetCoursAvant9_0_0, TNetXiZKTypeAncien> {
  KORVO_CLASSE(TNetCoursAvant9_0_0, TNetXi)
 public:
  using TNetCours_Base::TNetCours_Base;

 protected:
  void NetVersArticle(const TypeNetCoursAvant9_0_0& net, TypeCours& article, TRef<IResultat>& erreurs) override;
};

// The placement state of an older layout.
TypeEtatCours EtatCoursAvant10_0_0(uint8_t etat);

class TNetRelationCours : public TNetXiZKType<TypeRelationCours, TypeNetRelationCours> {
  KORVO_CLASSE(TNetRelationCours, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetRelationCours& net, TypeRelationCours& article, TRef<IResultat>& erreurs) override;
  // A relation local to a client raises EExceptionSerialisationArticle "Relation cours locale".
  void ArticleVersNet(const TypeRelationCours& article, TypeNetRelationCours& net, TRef<IResultat>& erreurs) override;
};

class TNetRelationCoursCursus : public TNetXiZKType<TypeRelationCoursCursus, TypeNetRelationCoursCursus> {
  KORVO_CLASSE(TNetRelationCoursCursus, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetRelationCoursCursus& net, TypeRelationCoursCursus& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeRelationCoursCursus& article, TypeNetRelationCoursCursus& net,
                      TRef<IResultat>& erreurs) override;
};

// The module: the highest-numbered module of the curriculum that teaches the course's subject, else none.
class TNetRelationCoursCursusAvant11_0_0
    : public TNetXiZKTypeAncien<TypeRelationCoursCursus, TypeNetRelationCoursCursusAvant11_0_0> {
  KORVO_CLASSE(TNetRelationCoursCursusAvant11_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetRelationCoursCursusAvant11_0_0& net, TypeRelationCoursCursus& article,
                      TRef<IResultat>& erreurs) override;
};

class TNetRegroupementCours : public TNetXiZKType<TypeRegroupementCours, TypeNetRegroupementCours> {
  KORVO_CLASSE(TNetRegroupementCours, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetRegroupementCours& net, TypeRegroupementCours& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeRegroupementCours& article, TypeNetRegroupementCours& net,
                      TRef<IResultat>& erreurs) override;
};

class TNetRegroupementCoursAvant11_0_0
    : public TNetXiZKTypeAncien<TypeRegroupementCours, TypeNetRegroupementCoursAvant11_0_0> {
  KORVO_CLASSE(TNetRegroupementCoursAvant11_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetRegroupementCoursAvant11_0_0& net, TypeRegroupementCours& article,
                      TRef<IResultat>& erreurs) override;
};

class TNetLiensPartie : public TNetXiZKType<TypeLiensPartie, TypeNetLiensPartie> {
  KORVO_CLASSE(TNetLiensPartie, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetLiensPartie& net, TypeLiensPartie& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeLiensPartie& article, TypeNetLiensPartie& net, TRef<IResultat>& erreurs) override;
};

class TNetLiensPartieAvant10_0_0 : public TNetXiZKTypeAncien<TypeLiensPartie, TypeNetLiensPartieAvant10_0_0> {
  KORVO_CLASSE(TNetLiensPartieAvant10_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetLiensPartieAvant10_0_0& net, TypeLiensPartie& article,
                      TRef<IResultat>& erreurs) override;
};

struct TInstanciateurCours {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationCours {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationCoursCursus {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRegroupementCours {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurLiensPartie {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
