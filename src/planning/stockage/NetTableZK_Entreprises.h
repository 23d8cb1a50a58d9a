// The stored internship side and guardian labels: company activities and functions, companies (no owner below
// 11.0.0), supervisors (no owner below 11.0.4), internship dates and documents, benefits in kind (from 11.0.0, the
// three standard ones made again when missing), professions and kinships of guardians (from 8.0.0). Main thread
// only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/stockage/NetXiZK.h"
#include "planning/stockage/Type_NetAdresse.h"

namespace korvo {

KORVO_RS(NetTableZK_Entreprises, Transport, "Transport");
KORVO_RS(NetTableZK_Entreprises, TicketsRestaurant, "Tickets restaurant");
KORVO_RS(NetTableZK_Entreprises, Hebergement, "Hébergement");

// A label table's stored record: its identifier and its one text (`Nom` or `Libelle`).
struct TypeNetNom {
  uint32_t Ident = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeNetNom, (), (Ident, Nom))
struct TypeNetLibelle {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeNetLibelle, (), (Ident, Libelle))

// The SQL description of a label table: IDENT and the text column, an optional unique index on the text.
struct TDescriptionLibelle {
  const char* Table;
  const char* Colonne;
  int32_t Taille;
  const char* Cle;
  const char* Index = nullptr;
};

// A label table's adapter: the two fields copied.
template <class T, class N>
class TNetTableLibelle : public TNetXiZKType<T, N> {
 public:
  using TNetXiZKType<T, N>::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) override {
    const TDescriptionLibelle d = Description();
    t.SetNomTable(d.Table);
    Colonne<TStructureChampCardinal>(t, "IDENT", true);
    Colonne<TStructureChampChaine>(t, d.Colonne, d.Taille);
    t.SetContraintePK(d.Cle, {"IDENT"});
    if (d.Index) t.AjouterIndex(d.Index, true, {d.Colonne});
    return true;
  }

 protected:
  virtual TDescriptionLibelle Description() const = 0;
  void NetVersArticle(const N& net, T& a, TRef<IResultat>&) override { CopierChampsCommuns(net, a); }
  void ArticleVersNet(const T& a, N& net, TRef<IResultat>&) override { CopierChampsCommuns(a, net); }
};

#define KORVO_NET_LIBELLE(Nom, N)                           \
  class TNet##Nom : public TNetTableLibelle<Type##Nom, N> { \
    KORVO_CLASSE(TNet##Nom, TNetXi)                         \
   public:                                                  \
    using TNetTableLibelle::TNetTableLibelle;               \
                                                            \
   protected:                                               \
    TDescriptionLibelle Description() const override;       \
  };                                                        \
  struct TInstanciateur##Nom {                              \
    static TNetXi* Instancier(TNetBase* netBase);           \
  };
KORVO_NET_LIBELLE(ActiviteEntreprise, TypeNetNom)
KORVO_NET_LIBELLE(FonctionDansEntreprise, TypeNetNom)
KORVO_NET_LIBELLE(AvantageEnNature, TypeNetLibelle)
KORVO_NET_LIBELLE(Profession, TypeNetLibelle)
KORVO_NET_LIBELLE(LienParente, TypeNetLibelle)
#undef KORVO_NET_LIBELLE

struct TypeNetResponsableEntreprise {
  uint32_t IdentCivilite = 0;
  std::string Nom;
  std::string Prenoms;
  uint32_t IdentFonction = 0;
  std::string Email;
  std::string TelephoneFixe;
  TypeNetTelephonePortable TelephonePortable;
  std::string Fax;
};
BOOST_DESCRIBE_STRUCT(TypeNetResponsableEntreprise, (),
                      (IdentCivilite, Nom, Prenoms, IdentFonction, Email, TelephoneFixe, TelephonePortable, Fax))

// The fax before the mobile telephone, unlike the memory record; below 11.0.0 without owner (100 bytes).
struct TypeNetEntrepriseAvant11_0_0 {
  uint32_t Ident = 0;
  std::string Nom;
  TypeNetAdresse Adresse;
  std::string TelephoneFixe;
  std::string Fax;
  TypeNetTelephonePortable TelephonePortable;
  uint32_t IdentActiviteEntreprise = 0;
  std::string APE;
  TypeNetResponsableEntreprise Responsable;
};
BOOST_DESCRIBE_STRUCT(TypeNetEntrepriseAvant11_0_0, (),
                      (Ident, Nom, Adresse, TelephoneFixe, Fax, TelephonePortable, IdentActiviteEntreprise, APE,
                       Responsable))
// 104 bytes.
struct TypeNetEntreprise : TypeNetEntrepriseAvant11_0_0 {
  uint32_t IdentProprietaire = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetEntreprise, (TypeNetEntrepriseAvant11_0_0), (IdentProprietaire))

// The references keep the memory fields' names but hold identifiers; below 11.0.4 without owner (44 bytes).
struct TypeNetMaitreDeStageAvant11_0_4 {
  uint32_t Ident = 0;
  uint32_t NumeroCivilite = 0;
  std::string Nom;
  std::string Prenoms;
  std::string Email;
  std::string TelephoneFixe;
  TypeNetTelephonePortable TelephonePortable;
  std::string Fax;
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroFonction = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetMaitreDeStageAvant11_0_4, (),
                      (Ident, NumeroCivilite, Nom, Prenoms, Email, TelephoneFixe, TelephonePortable, Fax,
                       NumeroEntreprise, NumeroFonction))
// 48 bytes.
struct TypeNetMaitreDeStage : TypeNetMaitreDeStageAvant11_0_4 {
  uint32_t IdentProprietaire = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetMaitreDeStage, (TypeNetMaitreDeStageAvant11_0_4), (IdentProprietaire))

// `NumeroStage` holds the internship's identifier.
struct TypeNetDatesDeStage {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
BOOST_DESCRIBE_STRUCT(TypeNetDatesDeStage, (), (Ident, NumeroStage, DateDebut, DateFin))

struct TypeNetDocumentDeStage {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentFichierExterne = 0;
  std::string PathOriginalSurClient;
};
BOOST_DESCRIBE_STRUCT(TypeNetDocumentDeStage, (), (Ident, IdentStage, IdentFichierExterne, PathOriginalSurClient))

// Companies and supervisors in either layout (the older one read only).
template <class N, bool Ancien>
class TNetEntreprise_Base : public TNetXiZKType<TypeEntreprise, N> {
 public:
  using TNetXiZKType<TypeEntreprise, N>::TNetXiZKType;

 protected:
  void NetVersArticle(const N& net, TypeEntreprise& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeEntreprise& article, N& net, TRef<IResultat>& erreurs) override;
};
template <class N, bool Ancien>
class TNetMaitreDeStage_Base : public TNetXiZKType<TypeMaitreDeStage, N> {
 public:
  using TNetXiZKType<TypeMaitreDeStage, N>::TNetXiZKType;

 protected:
  void NetVersArticle(const N& net, TypeMaitreDeStage& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeMaitreDeStage& article, N& net, TRef<IResultat>& erreurs) override;
};

class TNetEntreprise : public TNetEntreprise_Base<TypeNetEntreprise, false> {
  KORVO_CLASSE(TNetEntreprise, TNetXi)
 public:
  using TNetEntreprise_Base::TNetEntreprise_Base;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetEntreprise& net) override;
};
class TNetEntrepriseAvant11_0_0 : public TNetEntreprise_Base<TypeNetEntrepriseAvant11_0_0, true> {
  KORVO_CLASSE(TNetEntrepriseAvant11_0_0, TNetXi)
 public:
  using TNetEntreprise_Base::TNetEntreprise_Base;
};
class TNetMaitreDeStage : public TNetMaitreDeStage_Base<TypeNetMaitreDeStage, false> {
  KORVO_CLASSE(TNetMaitreDeStage, TNetXi)
 public:
  using TNetMaitreDeStage_Base::TNetMaitreDeStage_Base;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetMaitreDeStage& net) override;
};
class TNetMaitreDeStageAvant11_0_4 : public TNetMaitreDeStage_Base<TypeNetMaitreDeStageAvant11_0_4, true> {
  KORVO_CLASSE(TNetMaitreDeStageAvant11_0_4, TNetXi)
 public:
  using TNetMaitreDeStage_Base::TNetMaitreDeStage_Base;
};

class TNetDatesDeStage : public TNetXiZKType<TypeDatesDeStage, TypeNetDatesDeStage> {
  KORVO_CLASSE(TNetDatesDeStage, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetDatesDeStage& net, TypeDatesDeStage& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeDatesDeStage& article, TypeNetDatesDeStage& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetDatesDeStage& net) override;
};

class TNetDocumentDeStage : public TNetXiZKType<TypeDocumentDeStage, TypeNetDocumentDeStage> {
  KORVO_CLASSE(TNetDocumentDeStage, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetDocumentDeStage& net, TypeDocumentDeStage& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeDocumentDeStage& article, TypeNetDocumentDeStage& net,
                      TRef<IResultat>& erreurs) override;
};

// "Transport", "Tickets restaurant" and "Hébergement", each made when no benefit has its label, whatever the table
// held before (creation allowed only).
class TGestionnaireArticlesInitiauxAvantageEnNature : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxAvantageEnNature, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void AjouterArticlesInitiaux(uint32_t nombreAvant) override;
};

struct TInstanciateurEntreprise {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurMaitreDeStage {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurDatesDeStage {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurDocumentDeStage {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
