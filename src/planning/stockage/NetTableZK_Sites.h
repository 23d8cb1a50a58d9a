// The stored sites ("SITE", from 5.0.0; below 11.0.0 their name a 30-character short string stored as a string,
// below 8.0.6 without default flag: "Principal" is the default), journeys between sites ("TRAJETSITE", from 5.0.0),
// situations ("SIT", from 8.0.0) and teacher statuses ("STATUTPROFESSEUR"; below 11.0.0 in hundredths of an hour);
// the default site "Principal", the journeys between the default site and each other one, the built-in statuses.
// Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "planning/schema/TableZK_TrajetSite.h"
#include "planning/stockage/NetXiZK.h"
#include "serialisation/ChainesCourtes.h"

namespace korvo {

KORVO_RS(NetTableZK_Sites, Principal, "Principal");

// Stored as a string, read cut to 30 characters.
using TypeChaineCourte30 = TChaineCourte<30>;

struct TypeNetSite {
  uint32_t Ident = 0;
  std::string Nom;
  TColor Couleur = 0;
  bool EstParDefaut = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetSite, (), (Ident, Nom, Couleur, EstParDefaut))

struct TypeNetSiteAvant11_0_0 {
  uint32_t Ident = 0;
  TypeChaineCourte30 Nom;
  TColor Couleur = 0;
  bool EstParDefaut = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetSiteAvant11_0_0, (), (Ident, Nom, Couleur, EstParDefaut))

struct TypeNetSiteAvant8_0_6 {
  uint32_t Ident = 0;
  TypeChaineCourte30 Nom;
  TColor Couleur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetSiteAvant8_0_6, (), (Ident, Nom, Couleur))

struct TypeNetTrajetSite {
  uint32_t Ident = 0;
  uint32_t IdentSiteA = 0;
  uint32_t IdentSiteB = 0;
  int32_t DureeTrajet = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetTrajetSite, (), (Ident, IdentSiteA, IdentSiteB, DureeTrajet))

struct TypeNetSituation {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeNetSituation, (), (Ident, Libelle))

struct TypeNetStatutProfesseur {
  uint32_t Ident = 0;
  std::string Nom;
  int32_t Quotite = 0;
  int32_t T1 = 0;
  int32_t T2Forfait = 0;
  int32_t T3 = 0;
  bool Defaut = false;
  int32_t QuotiteHebdomadaire = 0;
  int32_t MaxT1ParSemaine = 0;
  int32_t MaxT1ParCycle = 0;
  TypeDomaine DomaineApplication;
};
BOOST_DESCRIBE_STRUCT(TypeNetStatutProfesseur, (),
                      (Ident, Nom, Quotite, T1, T2Forfait, T3, Defaut, QuotiteHebdomadaire, MaxT1ParSemaine,
                       MaxT1ParCycle, DomaineApplication))

struct TypeNetStatutProfesseurAvant11_0_0 {
  uint32_t Ident = 0;
  TypeChaineCourte30 Nom;
  int32_t Quotite = 0;
  int32_t T1 = 0;
  int32_t T2Forfait = 0;
  int32_t T3 = 0;
  bool Defaut = false;
  int32_t QuotiteHebdomadaire = 0;
  int32_t MaxT1ParSemaine = 0;
  int32_t MaxT1ParCycle = 0;
  TypeDomaine DomaineApplication;
};
BOOST_DESCRIBE_STRUCT(TypeNetStatutProfesseurAvant11_0_0, (),
                      (Ident, Nom, Quotite, T1, T2Forfait, T3, Defaut, QuotiteHebdomadaire, MaxT1ParSemaine,
                       MaxT1ParCycle, DomaineApplication))

class TNetSite : public TNetXiZKType<TypeSite, TypeNetSite> {
  KORVO_CLASSE(TNetSite, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetSite& net, TypeSite& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeSite& article, TypeNetSite& net, TRef<IResultat>& erreurs) override;
};

class TNetSiteAvant11_0_0 : public TNetXiZKTypeAncien<TypeSite, TypeNetSiteAvant11_0_0> {
  KORVO_CLASSE(TNetSiteAvant11_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetSiteAvant11_0_0& net, TypeSite& article, TRef<IResultat>& erreurs) override;
};

class TNetSiteAvant8_0_6 : public TNetXiZKTypeAncien<TypeSite, TypeNetSiteAvant8_0_6> {
  KORVO_CLASSE(TNetSiteAvant8_0_6, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetSiteAvant8_0_6& net, TypeSite& article, TRef<IResultat>& erreurs) override;
};

class TNetTrajetSite : public TNetXiZKType<TypeTrajetSite, TypeNetTrajetSite> {
  KORVO_CLASSE(TNetTrajetSite, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetTrajetSite& net, TypeTrajetSite& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeTrajetSite& article, TypeNetTrajetSite& net, TRef<IResultat>& erreurs) override;
};

class TNetSituation : public TNetXiZKType<TypeSituation, TypeNetSituation> {
  KORVO_CLASSE(TNetSituation, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetSituation& net, TypeSituation& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeSituation& article, TypeNetSituation& net, TRef<IResultat>& erreurs) override;
};

class TNetStatutProfesseur : public TNetXiZKType<TypeStatutProfesseur, TypeNetStatutProfesseur> {
  KORVO_CLASSE(TNetStatutProfesseur, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetStatutProfesseur& net, TypeStatutProfesseur& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeStatutProfesseur& article, TypeNetStatutProfesseur& net,
                      TRef<IResultat>& erreurs) override;
};

// Quotas in hundredths of an hour, read as the nearest minute.
class TNetStatutProfesseurAvant11_0_0
    : public TNetXiZKTypeAncien<TypeStatutProfesseur, TypeNetStatutProfesseurAvant11_0_0> {
  KORVO_CLASSE(TNetStatutProfesseurAvant11_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetStatutProfesseurAvant11_0_0& net, TypeStatutProfesseur& article,
                      TRef<IResultat>& erreurs) override;
};

// A base without default site gets "Principal".
class TGestionnaireArticlesInitiauxSite : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxSite, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void VerifierArticlesParDefaut(bool creationInterdite) override;
};

// A journey of time 0 each way between the default site and every other site that has none; nothing without a
// default site.
class TGestionnaireArticlesInitiauxTrajetSite : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxTrajetSite, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void VerifierArticlesParDefaut(bool creationInterdite) override;
};

// The built-in statuses: each one missing is created (not when creation is forbidden) and all are protected; with
// no default status, "PEG" becomes the default one.
class TGestionnaireArticlesInitiauxStatutProfesseur : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxStatutProfesseur, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void VerifierArticlesParDefaut(bool creationInterdite) override;
};

struct TInstanciateurSite {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurTrajetSite {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurSituation {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurStatutProfesseur {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
