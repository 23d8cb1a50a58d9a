// The stored establishment kinds ("GENREETABLISSEMENT", from 7.0.0; below 11.0.0 their label a 25-unit short
// string), establishments ("ETABLISSEMENT", from 7.0.0; below 9.0.0 without hosting number), display panels
// ("PANNEAULUMINEUX") and the information they show ("INFOAFFICHEEPANNEAULUMINEUX"), both from 11.0.0 and without
// SQL description; the three standard kinds and the main establishment of every base. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_Etablissements.h"
#include "planning/stockage/ChaineCourteNet.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {

KORVO_RS(NetTableZK_Etablissements, CentreDeFormation, "Centre de formation");
KORVO_RS(NetTableZK_Etablissements, Universite, "Université");
KORVO_RS(NetTableZK_Etablissements, Lycee, "Lycée");

struct TypeNetGenreEtablissement {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeNetGenreEtablissement, (), (Ident, Libelle))

struct TypeNetGenreEtablissementAvant11_0_0 {
  uint32_t Ident = 0;
  TChaineCourteNet<25> Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeNetGenreEtablissementAvant11_0_0, (), (Ident, Libelle))

struct TypeNetEtablissementAvant9_0_0 {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t RangEtablissement = 0;
  std::string Adresse;
  uint32_t IdentGenreEtablissement = 0;
  std::string NumeroRNE;
  std::string CP;
  std::string Ville;
  std::string TelSecretariat;
  std::string Fax;
  bool Sensible = false;
  uint32_t OrigineConstruction = 0;  // the ordinal, zero-extended
  std::string CheminExportationTaviron;
};
BOOST_DESCRIBE_STRUCT(TypeNetEtablissementAvant9_0_0, (),
                      (Ident, Nom, RangEtablissement, Adresse, IdentGenreEtablissement, NumeroRNE, CP, Ville,
                       TelSecretariat, Fax, Sensible, OrigineConstruction, CheminExportationTaviron))

struct TypeNetEtablissement : TypeNetEtablissementAvant9_0_0 {
  std::string NumeroHebergement;
};
BOOST_DESCRIBE_STRUCT(TypeNetEtablissement, (TypeNetEtablissementAvant9_0_0), (NumeroHebergement))

struct TypeNetPanneauLumineux {
  uint32_t Ident = 0;
  std::string Nom;
  int32_t NombreHeureAffiche = 0;
  int32_t IntervalleDefilement = 0;
  uint8_t NaturedesCours = 0;
  uint32_t IdentProprietaire = 0;
  std::string NomEtablissement;
  std::string NomPage;
  uint8_t Theme = 0;
  uint8_t JeuxPolice = 0;
  int32_t CoefPolice = 0;
  bool MemoAffiche = false;
  bool EstPublie = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetPanneauLumineux, (),
                      (Ident, Nom, NombreHeureAffiche, IntervalleDefilement, NaturedesCours, IdentProprietaire,
                       NomEtablissement, NomPage, Theme, JeuxPolice, CoefPolice, MemoAffiche, EstPublie))

struct TypeNetInfoAfficheePanneauLumineux {
  uint32_t Ident = 0;
  uint32_t IdentPanneauLumineux = 0;
  uint8_t GenreAffiche = 0;
  int32_t OrdreNiveau1 = 0;
  int32_t OrdreNiveau2 = 0;
  bool Visible = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetInfoAfficheePanneauLumineux, (),
                      (Ident, IdentPanneauLumineux, GenreAffiche, OrdreNiveau1, OrdreNiveau2, Visible))

class TNetGenreEtablissement : public TNetXiZKType<TypeGenreEtablissement, TypeNetGenreEtablissement> {
  KORVO_CLASSE(TNetGenreEtablissement, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetGenreEtablissement& net, TypeGenreEtablissement& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeGenreEtablissement& article, TypeNetGenreEtablissement& net,
                      TRef<IResultat>& erreurs) override;
};

class TNetGenreEtablissementAvant11_0_0
    : public TNetXiZKTypeAncien<TypeGenreEtablissement, TypeNetGenreEtablissementAvant11_0_0> {
  KORVO_CLASSE(TNetGenreEtablissementAvant11_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetGenreEtablissementAvant11_0_0& net, TypeGenreEtablissement& article,
                      TRef<IResultat>& erreurs) override;
};

class TNetEtablissement : public TNetXiZKType<TypeEtablissement, TypeNetEtablissement> {
  KORVO_CLASSE(TNetEtablissement, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetEtablissement& net, TypeEtablissement& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeEtablissement& article, TypeNetEtablissement& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetEtablissement& net) override;
};

// No hosting number.
class TNetEtablissementAvant9_0_0 : public TNetXiZKTypeAncien<TypeEtablissement, TypeNetEtablissementAvant9_0_0> {
  KORVO_CLASSE(TNetEtablissementAvant9_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetEtablissementAvant9_0_0& net, TypeEtablissement& article,
                      TRef<IResultat>& erreurs) override;
};

class TNetPanneauLumineux : public TNetXiZKType<TypePanneauLumineux, TypeNetPanneauLumineux> {
  KORVO_CLASSE(TNetPanneauLumineux, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;

 protected:
  void NetVersArticle(const TypeNetPanneauLumineux& net, TypePanneauLumineux& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypePanneauLumineux& article, TypeNetPanneauLumineux& net,
                      TRef<IResultat>& erreurs) override;
};

class TNetInfoAfficheePanneauLumineux
    : public TNetXiZKType<TypeInfoAfficheePanneauLumineux, TypeNetInfoAfficheePanneauLumineux> {
  KORVO_CLASSE(TNetInfoAfficheePanneauLumineux, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;

 protected:
  void NetVersArticle(const TypeNetInfoAfficheePanneauLumineux& net, TypeInfoAfficheePanneauLumineux& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeInfoAfficheePanneauLumineux& article, TypeNetInfoAfficheePanneauLumineux& net,
                      TRef<IResultat>& erreurs) override;
};

// A kind table that was empty gets "Centre de formation", "Université" and "Lycée" (each when absent; one that cannot
// be made is skipped).
class TGestionnaireArticlesInitiauxGenreEtablissement : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxGenreEtablissement, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void AjouterArticlesInitiaux(uint32_t nombreAvant) override;
};

// The main establishment: the first of rank 0, else (creation allowed) one made named after the configuration's
// establishment name or the default name; its number kept by the establishment table (0 when none).
class TGestionnaireArticlesInitiauxEtablissement : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxEtablissement, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void VerifierArticlesParDefaut(bool creationInterdite) override;
};

struct TInstanciateurGenreEtablissement {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurEtablissement {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurPanneauLumineux {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurInfoAfficheePanneauLumineux {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
