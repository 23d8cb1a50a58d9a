// The stored curricula and subjects: curricula ("CURSUS") and modules ("MODULE", from 5.0.0), without owner below
// 8.0.4; subject labels ("LIBELLEMATIERECURSUS") and curriculum subjects ("MATIERECURSUS"), from 8.0.0, their
// credits an integer below 8.0.5; contributions ("APPORTCURSUS", from 8.0.0; in hundredths of an hour below 11.0.0);
// personalisations ("PERSONNALISATIONCURSUS", from 8.0.0); curriculum-module links ("RELATIONCURSUSMODULE", from
// 5.0.0); programmes ("PRO", from 7.0.0; below 8.0.4 with their subject, handed to their resource relations) and
// their contents ("CTN", from 7.0.0); subjects ("MATIERE"; their maxima rescaled by a time-grid conversion) and
// weightings ("PONDERATION"; below 10.0.0 in 36000ths), with the default weighting 60/60 and the twelve standard
// ones. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_ApportCursus.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_LibelleMatiereCursus.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MatiereCursus.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_PersonnalisationCursus.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_RelationCursusModule.h"
#include "planning/schema/TableZK_RessourceCursus.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/stockage/NetTableZK_Cursus_Genere.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {

// The translator that hands the subject of a programme stored before 8.0.4 to its resource relations: programme
// identifier -> subject article number.
inline constexpr const char* kDeplacementMatiereProgramme = "DeplacementMatiereProgrammeSurRelation";

struct TypeNetApportCursus {
  uint32_t Ident = 0;
  uint32_t IdentMatiereCursus = 0;
  uint32_t IdentType = 0;
  int32_t QuotiteMatiere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetApportCursus, (), (Ident, IdentMatiereCursus, IdentType, QuotiteMatiere))

// Also the layout of modules.
struct TypeNetCursus {
  uint32_t Ident = 0;
  std::string Libelle;
  std::string Code;
  uint32_t IdentProprietaire = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetCursus, (), (Ident, Libelle, Code, IdentProprietaire))

struct TypeNetCursusAvant8_0_4 {
  uint32_t Ident = 0;
  std::string Libelle;
  std::string Code;
};
BOOST_DESCRIBE_STRUCT(TypeNetCursusAvant8_0_4, (), (Ident, Libelle, Code))

struct TypeNetLibelleMatiereCursus {
  uint32_t Ident = 0;
  std::string Libelle;
  double ECTS = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetLibelleMatiereCursus, (), (Ident, Libelle, ECTS))

struct TypeNetLibelleMatiereCursusAvant8_0_5 {
  uint32_t Ident = 0;
  std::string Libelle;
  int32_t ECTS = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetLibelleMatiereCursusAvant8_0_5, (), (Ident, Libelle, ECTS))

struct TypeNetMatiereCursus {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  uint8_t GenreApport = 0;
  uint32_t IdentElement = 0;
  uint32_t IdentLibelleMatiereCursus = 0;
  uint8_t Nature = 0;
  double ECTS = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetMatiereCursus, (),
                      (Ident, IdentMatiere, GenreApport, IdentElement, IdentLibelleMatiereCursus, Nature, ECTS))

struct TypeNetMatiereCursusAvant8_0_5 {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  uint8_t GenreApport = 0;
  uint32_t IdentElement = 0;
  uint32_t IdentLibelleMatiereCursus = 0;
  uint8_t Nature = 0;
  int32_t ECTS = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetMatiereCursusAvant8_0_5, (),
                      (Ident, IdentMatiere, GenreApport, IdentElement, IdentLibelleMatiereCursus, Nature, ECTS))

struct TypeNetPersonnalisationCursus {
  uint32_t Ident = 0;
  uint32_t IdentRessourceCursus = 0;
  uint32_t IdentApportCursus = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetPersonnalisationCursus, (), (Ident, IdentRessourceCursus, IdentApportCursus))

struct TypeNetRelationCursusModule {
  uint32_t Ident = 0;
  uint32_t IdentCursus = 0;
  uint32_t IdentModule = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationCursusModule, (), (Ident, IdentCursus, IdentModule))

struct TypeNetProgramme {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t IdentRessource = 0;
  bool EstDeploye = false;  // not read; written false
};
BOOST_DESCRIBE_STRUCT(TypeNetProgramme, (), (Ident, Nom, IdentRessource, EstDeploye))

struct TypeNetProgrammeAvant8_0_4 {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t IdentRessource = 0;
  uint32_t IdentMatiere = 0;
  bool EstDeploye = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetProgrammeAvant8_0_4, (), (Ident, Nom, IdentRessource, IdentMatiere, EstDeploye))

struct TypeNetMatiere {
  uint32_t Ident = 0;
  std::string CodeMatiere;
  std::string Identifiant;
  std::string Libelle;
  std::string NomComplet;
  TColor CouleurMatiere = 0;
  uint32_t CoeffCCCA = 0;
  int32_t MaxHeuresJour = 0;
  int32_t MaxHeuresHebdo = 0;
  bool EstPublie = false;
  bool NonImprimable = false;
  uint32_t IdentProprietaire = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetMatiere, (),
                      (Ident, CodeMatiere, Identifiant, Libelle, NomComplet, CouleurMatiere, CoeffCCCA, MaxHeuresJour,
                       MaxHeuresHebdo, EstPublie, NonImprimable, IdentProprietaire))

struct TypeNetPonderation {
  uint32_t Ident = 0;
  int32_t Numerateur = 0;
  int32_t Denominateur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetPonderation, (), (Ident, Numerateur, Denominateur))

// A weighting in 36000ths.
struct TypeNetPonderationAvant10_0_0 {
  uint32_t Ident = 0;
  uint32_t Valeur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetPonderationAvant10_0_0, (), (Ident, Valeur))

// Contributions; `Avant11` reads the quota in hundredths of an hour as minutes.
template <bool Avant11>
class TNetApportCursusSelon : public TNetXiZKType<TypeApportCursus, TypeNetApportCursus> {
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetApportCursus& net, TypeApportCursus& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeApportCursus& article, TypeNetApportCursus& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetApportCursus& net) override;
};
class TNetApportCursus : public TNetApportCursusSelon<false> {
  KORVO_CLASSE(TNetApportCursus, TNetXi)
 public:
  using TNetApportCursusSelon::TNetApportCursusSelon;
};
class TNetApportCursusAvant11_0_0 : public TNetApportCursusSelon<true> {
  KORVO_CLASSE(TNetApportCursusAvant11_0_0, TNetXi)
 public:
  using TNetApportCursusSelon::TNetApportCursusSelon;
};

// Curricula and modules share their layouts; `T` is TypeCursus or TypeModule.
template <class T>
class TNetCursusOuModule : public TNetXiZKType<T, TypeNetCursus> {
 public:
  using TNetXiZKType<T, TypeNetCursus>::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetCursus& net, T& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const T& article, TypeNetCursus& net, TRef<IResultat>& erreurs) override;
};
template <class T>
class TNetCursusOuModuleAvant8_0_4 : public TNetXiZKTypeAncien<T, TypeNetCursusAvant8_0_4> {
 public:
  using TNetXiZKTypeAncien<T, TypeNetCursusAvant8_0_4>::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetCursusAvant8_0_4& net, T& article, TRef<IResultat>& erreurs) override;
};

class TNetCursus : public TNetCursusOuModule<TypeCursus> {
  KORVO_CLASSE(TNetCursus, TNetXi)
 public:
  using TNetCursusOuModule::TNetCursusOuModule;
};
class TNetCursusAvant8_0_4 : public TNetCursusOuModuleAvant8_0_4<TypeCursus> {
  KORVO_CLASSE(TNetCursusAvant8_0_4, TNetXi)
 public:
  using TNetCursusOuModuleAvant8_0_4::TNetCursusOuModuleAvant8_0_4;
};
class TNetModule : public TNetCursusOuModule<TypeModule> {
  KORVO_CLASSE(TNetModule, TNetXi)
 public:
  using TNetCursusOuModule::TNetCursusOuModule;
};
class TNetModuleAvant8_0_4 : public TNetCursusOuModuleAvant8_0_4<TypeModule> {
  KORVO_CLASSE(TNetModuleAvant8_0_4, TNetXi)
 public:
  using TNetCursusOuModuleAvant8_0_4::TNetCursusOuModuleAvant8_0_4;
};

class TNetLibelleMatiereCursus : public TNetXiZKType<TypeLibelleMatiereCursus, TypeNetLibelleMatiereCursus> {
  KORVO_CLASSE(TNetLibelleMatiereCursus, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetLibelleMatiereCursus& net, TypeLibelleMatiereCursus& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeLibelleMatiereCursus& article, TypeNetLibelleMatiereCursus& net,
                      TRef<IResultat>& erreurs) override;
};
class TNetLibelleMatiereCursusAvant8_0_5
    : public TNetXiZKTypeAncien<TypeLibelleMatiereCursus, TypeNetLibelleMatiereCursusAvant8_0_5> {
  KORVO_CLASSE(TNetLibelleMatiereCursusAvant8_0_5, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetLibelleMatiereCursusAvant8_0_5& net, TypeLibelleMatiereCursus& article,
                      TRef<IResultat>& erreurs) override;
};

class TNetMatiereCursus : public TNetXiZKType<TypeMatiereCursus, TypeNetMatiereCursus> {
  KORVO_CLASSE(TNetMatiereCursus, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetMatiereCursus& net, TypeMatiereCursus& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeMatiereCursus& article, TypeNetMatiereCursus& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetMatiereCursus& net) override;
};
class TNetMatiereCursusAvant8_0_5 : public TNetXiZKTypeAncien<TypeMatiereCursus, TypeNetMatiereCursusAvant8_0_5> {
  KORVO_CLASSE(TNetMatiereCursusAvant8_0_5, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetMatiereCursusAvant8_0_5& net, TypeMatiereCursus& article,
                      TRef<IResultat>& erreurs) override;
};

class TNetPersonnalisationCursus : public TNetXiZKType<TypePersonnalisationCursus, TypeNetPersonnalisationCursus> {
  KORVO_CLASSE(TNetPersonnalisationCursus, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetPersonnalisationCursus& net, TypePersonnalisationCursus& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypePersonnalisationCursus& article, TypeNetPersonnalisationCursus& net,
                      TRef<IResultat>& erreurs) override;
};

class TNetRelationCursusModule : public TNetXiZKType<TypeRelationCursusModule, TypeNetRelationCursusModule> {
  KORVO_CLASSE(TNetRelationCursusModule, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetRelationCursusModule& net, TypeRelationCursusModule& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeRelationCursusModule& article, TypeNetRelationCursusModule& net,
                      TRef<IResultat>& erreurs) override;
};

class TNetProgramme : public TNetXiZKType<TypeProgramme, TypeNetProgramme> {
  KORVO_CLASSE(TNetProgramme, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetProgramme& net, TypeProgramme& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeProgramme& article, TypeNetProgramme& net, TRef<IResultat>& erreurs) override;
};

// The subject goes to the translator kDeplacementMatiereProgramme under the programme's identifier.
class TNetProgrammeAvant8_0_4 : public TNetXiZKTypeAncien<TypeProgramme, TypeNetProgrammeAvant8_0_4> {
  KORVO_CLASSE(TNetProgrammeAvant8_0_4, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;
  void InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) override;

 protected:
  void NetVersArticle(const TypeNetProgrammeAvant8_0_4& net, TypeProgramme& article, TRef<IResultat>& erreurs) override;
};

class TNetMatiere : public TNetXiZKType<TypeMatiere, TypeNetMatiere> {
  KORVO_CLASSE(TNetMatiere, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetMatiere& net, TypeMatiere& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeMatiere& article, TypeNetMatiere& net, TRef<IResultat>& erreurs) override;
};

class TNetPonderation : public TNetXiZKType<TypePonderation, TypeNetPonderation> {
  KORVO_CLASSE(TNetPonderation, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetPonderation& net, TypePonderation& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypePonderation& article, TypeNetPonderation& net, TRef<IResultat>& erreurs) override;
};

// The fraction reduced (0 gives 0/1).
class TNetPonderationAvant10_0_0 : public TNetXiZKTypeAncien<TypePonderation, TypeNetPonderationAvant10_0_0> {
  KORVO_CLASSE(TNetPonderationAvant10_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetPonderationAvant10_0_0& net, TypePonderation& article,
                      TRef<IResultat>& erreurs) override;
};

// The default weighting while a base is read (its manager runs once the whole base is read): 60/60, else the
// table's default weighting when it still names a row, else 0.
uint32_t PonderationParDefaut(TBaseXiZK* base);

// The default weighting 60/60 (found, or made when creation is allowed) and, in a table that was empty, the
// standard weightings 0/60 ... 120/60. Never raises: a weighting that cannot be made is skipped.
class TGestionnaireArticlesInitiauxPonderation : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxPonderation, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void VerifierArticlesParDefaut(bool creationInterdite) override;
  void AjouterArticlesInitiaux(uint32_t nombreAvant) override;

 private:
  uint32_t TrouverOuCreer(int32_t numerateur, int32_t denominateur, bool creationInterdite);
};

struct TInstanciateurApportCursus {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurCursus {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurModule {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurLibelleMatiereCursus {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurMatiereCursus {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurPersonnalisationCursus {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationCursusModule {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurProgramme {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurMatiere {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurPonderation {
  static TNetXi* Instancier(TNetBase* netBase);
};

// The curricula a resource follows over a period; below 11.0.0 the period named by its calendar and its rank there.
struct TypeNetRessourceCursus {
  uint32_t Ident = 0;
  uint32_t IdentRessource = 0;
  uint32_t IdentCursus = 0;
  uint32_t IdentPeriodeCalendrier = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRessourceCursus, (), (Ident, IdentRessource, IdentCursus, IdentPeriodeCalendrier))

struct TypeNetRessourceCursusAvant11_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentRessource = 0;
  uint32_t IdentCursus = 0;
  uint32_t IdentCalendrier = 0;
  uint32_t PeriodeCalendrier = 0;  // the period's rank in its calendar, 0 for none
};
BOOST_DESCRIBE_STRUCT(TypeNetRessourceCursusAvant11_0_0, (),
                      (Ident, IdentRessource, IdentCursus, IdentCalendrier, PeriodeCalendrier))

class TNetRessourceCursus : public TNetXiZKType<TypeRessourceCursus, TypeNetRessourceCursus> {
  KORVO_CLASSE(TNetRessourceCursus, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetRessourceCursus& net, TypeRessourceCursus& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeRessourceCursus& article, TypeNetRessourceCursus& net,
                      TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetRessourceCursus& net) override;
};

class TNetRessourceCursusAvant11_0_0
    : public TNetXiZKTypeAncien<TypeRessourceCursus, TypeNetRessourceCursusAvant11_0_0> {
  KORVO_CLASSE(TNetRessourceCursusAvant11_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetRessourceCursusAvant11_0_0& net, TypeRessourceCursus& article,
                      TRef<IResultat>& erreurs) override;
};

// A grading service of a subject (19 bytes): its genre, whether optional, its report-card options, its eliminating
// average in the grade form.
struct TypeNetServiceNotation {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  uint8_t GenreService = GS_SousMatiere;
  bool Facultatif = false;
  TypeOptionsAffichageServicesPourBulletin OptionsBulletin;
  uint16_t MoyenneEliminatoireECTS = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetServiceNotation, (),
                      (Ident, IdentMatiere, GenreService, Facultatif, OptionsBulletin, MoyenneEliminatoireECTS))

class TNetServiceNotation : public TNetXiZKType<TypeServiceNotation, TypeNetServiceNotation> {
  KORVO_CLASSE(TNetServiceNotation, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetServiceNotation& net, TypeServiceNotation& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeServiceNotation& article, TypeNetServiceNotation& net,
                      TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetServiceNotation& net) override;
};

struct TInstanciateurRessourceCursus {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurServiceNotation {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
