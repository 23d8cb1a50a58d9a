// The stored attributes of resources: availabilities and wishes ("DISPONIBILITERESSOURCE"; places converted with the
// time grid), protections ("PROTECTIONRESSOURCE"; the administered user copy or group copy), teacher quotas
// ("QUOTITEPROF"; 52 weekly values, in hundredths of an hour below 11.0.0 and minutes since), teacher costs
// ("RELATIONCOUTPROFESSEUR", from 10.0.0) and hourly costs ("COUTHORAIRE", from 10.0.0). Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <array>
#include <cstdint>
#include <string>

#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_ProtectionRessource.h"
#include "planning/schema/TableZK_QuotitesProfesseur.h"
#include "planning/schema/TableZK_RelationCoutProfesseur.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {

KORVO_RS(NetTableZK_AttributsRessource, IndispoHorsGrille, "Indispo hors grille");
KORVO_RS(NetTableZK_AttributsRessource, GenreAdministreHorsBornes, "Valeur hors bornes TypeGenreAdministre (%d)");
KORVO_RS(NetTableZK_AttributsRessource, AdministreInvalide, "Numero d'administré invalide !");
KORVO_RS(NetTableZK_AttributsRessource, GroupeUtilisateur, "Groupe utilisateur");
KORVO_RS(NetTableZK_AttributsRessource, Utilisateur, "Utilisateur");

// Enumerations are stored as their one-byte ordinal. Shared with the course availabilities. The article is an
// identifier (a Cardinal: identifiers pass 2^31).
struct TypeNetDisponibilite {
  uint32_t Ident = 0;
  uint32_t IdentArticle = 0;
  uint8_t Genre = GRVoeu;
  int32_t PlaceDebut = 0;
  int32_t PlaceFin = 0;
  TypeDomaine DomaineDisponibilite;
};
BOOST_DESCRIBE_STRUCT(TypeNetDisponibilite, (),
                      (Ident, IdentArticle, Genre, PlaceDebut, PlaceFin, DomaineDisponibilite))

struct TypeNetProtectionRessource {
  uint32_t Ident = 0;
  uint8_t GenreRessource = Professeur;
  uint32_t IdentRessource = 0;
  TypeNetAdministre NetAdministre;
};
BOOST_DESCRIBE_STRUCT(TypeNetProtectionRessource, (), (Ident, GenreRessource, IdentRessource, NetAdministre))

using TypeValeursHebdomadaires = std::array<int32_t, 52>;

struct TypeNetQuotitesProfesseur {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  TypeValeursHebdomadaires Quotites{};
};
BOOST_DESCRIBE_STRUCT(TypeNetQuotitesProfesseur, (), (Ident, IdentProfesseur, Quotites))

struct TypeNetRelationCoutProfesseur {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentPromotion = 0;
  uint32_t IdentCout = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationCoutProfesseur, (), (Ident, IdentProfesseur, IdentPromotion, IdentCout))

struct TypeNetCoutHoraire {
  uint32_t Ident = 0;
  double Valeur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetCoutHoraire, (), (Ident, Valeur))

// While the time grid is being converted: the range of places converted, or the article abandoned with `motif`
// ("Indispo hors grille" by default) when no part of it fits the new grid.
void ConvertirPlagePlaces(TBaseXiZK* base, int32_t& placeDebut, int32_t& placeFin, TRef<IResultat>& erreurs,
                          const TChaineRessource& motif = NetTableZK_AttributsRessource_RS_IndispoHorsGrille);
// The name of a resource genre in SQL rows ("Professeur" ... "Salle"), empty for another value.
std::string TexteGenreRessource(uint32_t genre);
// "GRVoeu" or "GRDisponibilite".
std::string TexteGenreDisponibilite(uint8_t genre);

// An administered person: a group copy (`Grp`) or a user copy (`User`) found leniently by identifier; another genre
// is one error. Written: the copy's identifier, an error when it has none. Errors under `nom`, the
// conversions' under the table `source`.
void LireAdministre(TBaseXiZK* base, const TypeNetAdministre& net, TypeAdministre& administre, TRef<IResultat>& erreurs,
                    TXiClientServeur_* source, const std::string& nom);
void EcrireAdministre(TBaseXiZK* base, const TypeAdministre& administre, TypeNetAdministre& net,
                      TRef<IResultat>& erreurs, TXiClientServeur_* source, const std::string& nom);
// The SQL columns of an administered person: the genre's column ("Groupe utilisateur" or "Utilisateur"), then
// "IDENTGROUPE" or "IDENTUTILISATEUR".
void RemplirColonnesAdministre(TDictionnaireStructureChamp& champs, const TypeNetAdministre& net,
                               std::string_view colonneGenre = "GENREADMINISTRE");

// The adapter of availabilities and wishes of `T`, whose member `Numero` names an article of the table the adapter
// gives (`TableArticles`); SQL table `NomTable`, its foreign key `NomFK` to the memory table class `ClasseCible`.
template <class T, uint32_t T::*Numero>
class TNetDisponibiliteType : public TNetXiZKType<T, TypeNetDisponibilite> {
 public:
  using TNetXiZKType<T, TypeNetDisponibilite>::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) override {
    t.SetNomTable(NomTableSQL());
    Colonne<TStructureChampCardinal>(t, "IDENT", true);
    Colonne<TStructureChampReference>(t, "IDENTARTICLE", true);
    Colonne<TStructureChampChaine>(t, "GENRE", 50);
    Colonne<TStructureChampInteger>(t, "PLACEDEBUT", false);
    Colonne<TStructureChampInteger>(t, "PLACEFIN", false);
    Colonne<TStructureChampDomaine>(t, "DOMAINEDISPONIBILITE", false);
    t.SetContraintePK("PK_" + NomTableSQL(), {"IDENT"});
    t.AjouterContrainteFK(NomFK(), "IDENTARTICLE", DescriptionTable(tables, ClasseCible()));
    return true;
  }

 protected:
  virtual TXiClientServeur_* TableArticles() = 0;
  virtual std::string NomTableSQL() const = 0;
  virtual std::string NomFK() const = 0;
  virtual const char* ClasseCible() const = 0;

  void NetVersArticle(const TypeNetDisponibilite& net, T& a, TRef<IResultat>& erreurs) override {
    CopierChampsCommuns(net, a);
    a.Genre = static_cast<TypeGenreDisponibilite>(net.Genre);
    a.*Numero = this->Lire(TableArticles(), net.IdentArticle, RegleObligatoire, erreurs);
    ConvertirPlagePlaces(this->BaseXiZK(), a.PlaceDebut, a.PlaceFin, erreurs);
  }
  void ArticleVersNet(const T& a, TypeNetDisponibilite& net, TRef<IResultat>& erreurs) override {
    CopierChampsCommuns(a, net);
    net.Genre = a.Genre;
    net.IdentArticle = this->Ecrire(TableArticles(), a.*Numero, RegleObligatoire, erreurs);
  }
  void RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetDisponibilite& net) override {
    RemplirLigneSQLDepuisChamps(c, net);
    ValeurColonne(c, "GENRE", TexteGenreDisponibilite(net.Genre));
  }
};

class TNetDisponibiliteRessource
    : public TNetDisponibiliteType<TypeDisponibiliteRessource, &TypeDisponibiliteRessource::NumeroRessource> {
  KORVO_CLASSE(TNetDisponibiliteRessource, TNetXi)
 public:
  using TNetDisponibiliteType::TNetDisponibiliteType;

 protected:
  TXiClientServeur_* TableArticles() override;
  std::string NomTableSQL() const override { return "ZEK_DISPONIBILITERESSOURCE"; }
  std::string NomFK() const override { return "FK_DISPONIBILITERESSOURCERESS"; }
  const char* ClasseCible() const override { return "TXiRessource"; }
};

class TNetProtectionRessource : public TNetXiZKType<TypeProtectionRessource, TypeNetProtectionRessource> {
  KORVO_CLASSE(TNetProtectionRessource, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetProtectionRessource& net, TypeProtectionRessource& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeProtectionRessource& article, TypeNetProtectionRessource& net,
                      TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetProtectionRessource& net) override;
};

class TNetQuotitesProfesseur : public TNetXiZKType<TypeQuotitesProfesseur, TypeNetQuotitesProfesseur> {
  KORVO_CLASSE(TNetQuotitesProfesseur, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetQuotitesProfesseur& net, TypeQuotitesProfesseur& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeQuotitesProfesseur& article, TypeNetQuotitesProfesseur& net,
                      TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetQuotitesProfesseur& net) override;
};

// The same record, values in hundredths of an hour read as the nearest minute.
class TNetQuotitesProfesseurAvant11_0_0 : public TNetXiZKTypeAncien<TypeQuotitesProfesseur, TypeNetQuotitesProfesseur> {
  KORVO_CLASSE(TNetQuotitesProfesseurAvant11_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetQuotitesProfesseur& net, TypeQuotitesProfesseur& article,
                      TRef<IResultat>& erreurs) override;
};

class TNetRelationCoutProfesseur : public TNetXiZKType<TypeRelationCoutProfesseur, TypeNetRelationCoutProfesseur> {
  KORVO_CLASSE(TNetRelationCoutProfesseur, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetRelationCoutProfesseur& net, TypeRelationCoutProfesseur& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeRelationCoutProfesseur& article, TypeNetRelationCoutProfesseur& net,
                      TRef<IResultat>& erreurs) override;
};

class TNetCoutHoraire : public TNetXiZKType<TypeCoutHoraire, TypeNetCoutHoraire> {
  KORVO_CLASSE(TNetCoutHoraire, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetCoutHoraire& net, TypeCoutHoraire& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeCoutHoraire& article, TypeNetCoutHoraire& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetCoutHoraire& net) override;
};

struct TInstanciateurDisponibiliteRessource {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurProtectionRessource {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurQuotitesProfesseur {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationCoutProfesseur {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurCoutHoraire {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
