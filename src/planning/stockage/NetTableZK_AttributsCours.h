// The stored course attributes: availabilities and wishes ("DISPONIBILITECOURS"; places converted with the time
// grid), protections of courses and of course models ("PROTECTIONCOURS", "PROTECTIONMODELECOURS"), course models
// ("MODELECOURS", from 8.0.5; three layouts), cancellations ("ANNULATIONCOURS", from 10.0.0; three layouts), their
// resources ("RELATIONANNULATIONCOURSRESSOURCE"; below 10.0.1 cut to the cancelled weeks, below 11.0.5 extended to
// the components of the groups cancelled) and their reasons ("MOTIFANNULATION", with the default reason
// "Annulation"). Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_ProtectionModeleCours.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/stockage/NetTableZK_AttributsRessource.h"
#include "planning/stockage/NetXiZK.h"
#include "serialisation/Formatter.h"

namespace korvo {

KORVO_RS(NetTableZK_AttributsCours, Annulation, "Annulation");
KORVO_RS(NetTableZK_AttributsCours, TableauInvalide, "Tableau d'entiers invalide (%d éléments)");

// A dynamic array of integers as stored: an int32 count, then the items.
struct TTableauIntegerNet {
  std::vector<int32_t> Valeurs;
  static int32_t Serialiser(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* f);
  struct Serialiseur : TSerializerDecl {
    static TSerialiseur_ GetSerialiseur() { return &TTableauIntegerNet::Serialiser; }
  };
  using DefaultSerializer = Serialiseur;
  static std::string NomType() { return "TypeTableauInteger"; }
};

// The older form of a set of integers: its count, then the array of its items.
struct TypeEnsembleIntegerNet {
  int32_t FCount = 0;
  TTableauIntegerNet FItems;
};
BOOST_DESCRIBE_STRUCT(TypeEnsembleIntegerNet, (), (FCount, FItems))

struct TypeNetProtectionCours {
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  TypeNetAdministre NetAdministre;
};
BOOST_DESCRIBE_STRUCT(TypeNetProtectionCours, (), (Ident, IdentCours, NetAdministre))

struct TypeNetProtectionModeleCours {
  uint32_t Ident = 0;
  uint32_t IdentModeleCours = 0;
  TypeNetAdministre NetAdministre;
};
BOOST_DESCRIBE_STRUCT(TypeNetProtectionModeleCours, (), (Ident, IdentModeleCours, NetAdministre))

struct TypeNetModeleCoursAvant10_0_0 {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t IdentProprietaireModele = 0;
  bool CoursMobile = false;
  uint8_t Fractionnement = 0;
  uint32_t IdentTypologie = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentSite = 0;
  uint32_t Effectif = 0;
  std::string Memo;
  uint8_t ProtectionCours = 0;
  bool AccesLimiteUtilProfil = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetModeleCoursAvant10_0_0, (),
                      (Ident, Nom, IdentProprietaireModele, CoursMobile, Fractionnement, IdentTypologie,
                       IdentPonderation, IdentSite, Effectif, Memo, ProtectionCours, AccesLimiteUtilProfil))

struct TypeNetModeleCoursAvant11_0_0 : TypeNetModeleCoursAvant10_0_0 {
  bool RespectDesPauses = false;
  bool PresenceObligatoire = false;
  uint8_t StatutExportationTaviron = 0;
  TypeEnsembleIntegerNet IndispoParDefaut;
  TypeEnsembleIntegerNet VoeuParDefaut;
};
BOOST_DESCRIBE_STRUCT(TypeNetModeleCoursAvant11_0_0, (TypeNetModeleCoursAvant10_0_0),
                      (RespectDesPauses, PresenceObligatoire, StatutExportationTaviron, IndispoParDefaut,
                       VoeuParDefaut))

struct TypeNetModeleCours : TypeNetModeleCoursAvant10_0_0 {
  bool RespectDesPauses = false;
  bool PresenceObligatoire = false;
  uint8_t StatutExportationTaviron = 0;
  TTableauIntegerNet IndispoParDefaut;
  TTableauIntegerNet VoeuParDefaut;
};
BOOST_DESCRIBE_STRUCT(TypeNetModeleCours, (TypeNetModeleCoursAvant10_0_0),
                      (RespectDesPauses, PresenceObligatoire, StatutExportationTaviron, IndispoParDefaut,
                       VoeuParDefaut))

// 61 bytes.
struct TypeNetAnnulationCours {
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  TypeDomaine DomaineAnnulation;
  int32_t Place = 0;
  int32_t Duree = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentTypologie = 0;
  uint32_t IdentSite = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentPonderationT2 = 0;
  uint32_t IdentMotifAnnulation = 0;
  TDateTime DateAnnulation;
  uint8_t GenreModifiant = 0;
  uint32_t IdentModifiant = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetAnnulationCours, (),
                      (Ident, IdentCours, DomaineAnnulation, Place, Duree, IdentMatiere, IdentTypologie, IdentSite,
                       IdentPonderation, IdentPonderationT2, IdentMotifAnnulation, DateAnnulation, GenreModifiant,
                       IdentModifiant))

// 57 bytes: no second weighting.
struct TypeNetAnnulationCoursAvant11_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  TypeDomaine DomaineAnnulation;
  int32_t Place = 0;
  int32_t Duree = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentTypologie = 0;
  uint32_t IdentSite = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentMotifAnnulation = 0;
  TDateTime DateAnnulation;
  uint8_t GenreModifiant = 0;
  uint32_t IdentModifiant = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetAnnulationCoursAvant11_0_0, (),
                      (Ident, IdentCours, DomaineAnnulation, Place, Duree, IdentMatiere, IdentTypologie, IdentSite,
                       IdentPonderation, IdentMotifAnnulation, DateAnnulation, GenreModifiant, IdentModifiant))

// 53 bytes: no course, no second weighting.
struct TypeNetAnnulationCoursAvant10_0_1 {
  uint32_t Ident = 0;
  TypeDomaine DomaineAnnulation;
  int32_t Place = 0;
  int32_t Duree = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentTypologie = 0;
  uint32_t IdentSite = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentMotifAnnulation = 0;
  TDateTime DateAnnulation;
  uint8_t GenreModifiant = 0;
  uint32_t IdentModifiant = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetAnnulationCoursAvant10_0_1, (),
                      (Ident, DomaineAnnulation, Place, Duree, IdentMatiere, IdentTypologie, IdentSite,
                       IdentPonderation, IdentMotifAnnulation, DateAnnulation, GenreModifiant, IdentModifiant))

// 20 bytes in both layouts.
struct TypeNetRelationAnnulationCoursRessource {
  uint32_t Ident = 0;
  uint32_t IdentAnnulationCours = 0;
  uint32_t IdentRessource = 0;
  TypeDomaine DomaineRelation;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationAnnulationCoursRessource, (),
                      (Ident, IdentAnnulationCours, IdentRessource, DomaineRelation))

struct TypeNetMotifAnnulation {
  uint32_t Ident = 0;
  std::string Libelle;
  bool EstDefaut = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetMotifAnnulation, (), (Ident, Libelle, EstDefaut))

class TNetDisponibiliteCours
    : public TNetDisponibiliteType<TypeDisponibiliteCours, &TypeDisponibiliteCours::NumeroCours> {
  KORVO_CLASSE(TNetDisponibiliteCours, TNetXi)
 public:
  using TNetDisponibiliteType::TNetDisponibiliteType;

 protected:
  TXiClientServeur_* TableArticles() override;
  std::string NomTableSQL() const override { return "ZEK_DISPONIBILITECOURS"; }
  std::string NomFK() const override { return "FK_DISPONIBILITECOURSCOURS"; }
  const char* ClasseCible() const override { return "TXiCours"; }
};

class TNetProtectionCours : public TNetXiZKType<TypeProtectionCours, TypeNetProtectionCours> {
  KORVO_CLASSE(TNetProtectionCours, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetProtectionCours& net, TypeProtectionCours& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeProtectionCours& article, TypeNetProtectionCours& net,
                      TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetProtectionCours& net) override;
};

class TNetProtectionModeleCours : public TNetXiZKType<TypeProtectionModeleCours, TypeNetProtectionModeleCours> {
  KORVO_CLASSE(TNetProtectionModeleCours, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetProtectionModeleCours& net, TypeProtectionModeleCours& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeProtectionModeleCours& article, TypeNetProtectionModeleCours& net,
                      TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetProtectionModeleCours& net) override;
};

class TNetModeleCours : public TNetXiZKType<TypeModeleCours, TypeNetModeleCours> {
  KORVO_CLASSE(TNetModeleCours, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetModeleCours& net, TypeModeleCours& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeModeleCours& article, TypeNetModeleCours& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetModeleCours& net) override;
};

// The three later values false, false, `STV_ExporterNotation`; the arrays from the items of their sets.
class TNetModeleCoursAvant11_0_0 : public TNetXiZKTypeAncien<TypeModeleCours, TypeNetModeleCoursAvant11_0_0> {
  KORVO_CLASSE(TNetModeleCoursAvant11_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetModeleCoursAvant11_0_0& net, TypeModeleCours& article,
                      TRef<IResultat>& erreurs) override;
};

// The three later values 0 and both arrays empty.
class TNetModeleCoursAvant10_0_0 : public TNetXiZKTypeAncien<TypeModeleCours, TypeNetModeleCoursAvant10_0_0> {
  KORVO_CLASSE(TNetModeleCoursAvant10_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetModeleCoursAvant10_0_0& net, TypeModeleCours& article,
                      TRef<IResultat>& erreurs) override;
};

class TNetAnnulationCours : public TNetXiZKType<TypeAnnulationCours, TypeNetAnnulationCours> {
  KORVO_CLASSE(TNetAnnulationCours, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetAnnulationCours& net, TypeAnnulationCours& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeAnnulationCours& article, TypeNetAnnulationCours& net,
                      TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetAnnulationCours& net) override;
};

// The second weighting is the default one.
class TNetAnnulationCoursAvant11_0_0
    : public TNetXiZKTypeAncien<TypeAnnulationCours, TypeNetAnnulationCoursAvant11_0_0> {
  KORVO_CLASSE(TNetAnnulationCoursAvant11_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetAnnulationCoursAvant11_0_0& net, TypeAnnulationCours& article,
                      TRef<IResultat>& erreurs) override;
};

// No course (0) and the default second weighting.
class TNetAnnulationCoursAvant10_0_1
    : public TNetXiZKTypeAncien<TypeAnnulationCours, TypeNetAnnulationCoursAvant10_0_1> {
  KORVO_CLASSE(TNetAnnulationCoursAvant10_0_1, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetAnnulationCoursAvant10_0_1& net, TypeAnnulationCours& article,
                      TRef<IResultat>& erreurs) override;
};

class TNetRelationAnnulationCoursRessource
    : public TNetXiZKType<TypeRelationAnnulationCoursRessource, TypeNetRelationAnnulationCoursRessource> {
  KORVO_CLASSE(TNetRelationAnnulationCoursRessource, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;
  // Below 11.0.5: "AnnulationCoursSansComposantesDesGroupes" once the table is read.
  void InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) override;

 protected:
  void NetVersArticle(const TypeNetRelationAnnulationCoursRessource& net, TypeRelationAnnulationCoursRessource& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeRelationAnnulationCoursRessource& article, TypeNetRelationAnnulationCoursRessource& net,
                      TRef<IResultat>& erreurs) override;
};

// The week set cut to the weeks of its cancellation. A cancellation that is missing leaves the stored weeks and
// one error (the article is still read).
class TNetRelationAnnulationCoursRessourceAvant10_0_1
    : public TNetXiZKTypeAncien<TypeRelationAnnulationCoursRessource, TypeNetRelationAnnulationCoursRessource> {
  KORVO_CLASSE(TNetRelationAnnulationCoursRessourceAvant10_0_1, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;
  void InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) override;

 protected:
  void NetVersArticle(const TypeNetRelationAnnulationCoursRessource& net, TypeRelationAnnulationCoursRessource& article,
                      TRef<IResultat>& erreurs) override;
};

class TNetMotifAnnulation : public TNetXiZKType<TypeMotifAnnulation, TypeNetMotifAnnulation> {
  KORVO_CLASSE(TNetMotifAnnulation, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetMotifAnnulation& net, TypeMotifAnnulation& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeMotifAnnulation& article, TypeNetMotifAnnulation& net,
                      TRef<IResultat>& erreurs) override;
};

// Every resource of a group cancelled is cancelled with it: each component of the group gets the group relation's
// weeks (added to its own relation with the cancellation, or in a new one).
void AjouterComposantesDesGroupesALAnnulation(TBaseXiZK* base);

// One default reason: the lowest-numbered of those marked default (the others unmarked when creation is allowed);
// else, when creation is allowed, the reason "Annulation" marked default, created when missing. Never raises.
class TGestionnaireArticlesInitiauxMotifAnnulation : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxMotifAnnulation, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void VerifierArticlesParDefaut(bool creationInterdite) override;
};

struct TInstanciateurDisponibiliteCours {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurProtectionCours {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurProtectionModeleCours {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurModeleCours {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurAnnulationCours {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationAnnulationCoursRessource {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurMotifAnnulation {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
