// The stored civility table ("CIVILITE"): the current layout (identifier, text), the layout of bases below 10.0.2
// (a 5-character short string, read only), the instanciator and the default rows "M.", "Mlle", "Mme" of an empty
// table.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_Civilite.h"
#include "planning/stockage/ChaineCourteNet.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {

struct TypeNetCivilite {
  uint32_t Ident = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeNetCivilite, (), (Ident, Nom))

struct TypeNetCiviliteAvant10_0_2 {
  uint32_t Ident = 0;
  TChaineCourteNet<5> Nom;
};
BOOST_DESCRIBE_STRUCT(TypeNetCiviliteAvant10_0_2, (), (Ident, Nom))

class TNetCivilite : public TNetXiZKType<TypeCivilite, TypeNetCivilite> {
  KORVO_CLASSE(TNetCivilite, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetCivilite& net, TypeCivilite& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeCivilite& article, TypeNetCivilite& net, TRef<IResultat>& erreurs) override;
};

class TNetCiviliteAvant10_0_2 : public TNetXiZKTypeAncien<TypeCivilite, TypeNetCiviliteAvant10_0_2> {
  KORVO_CLASSE(TNetCiviliteAvant10_0_2, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetCiviliteAvant10_0_2& net, TypeCivilite& article, TRef<IResultat>& erreurs) override;
};

// The default civilities, created only in an empty table; one already there (by name) is not duplicated, and a
// refused creation leaves that row out.
class TGestionnaireArticlesInitiauxCivilite : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxCivilite, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void AjouterArticlesInitiaux(uint32_t nombreAvant) override { CreerArticlesStandard(nombreAvant); }
  void CreerArticlesStandard(uint32_t nombreArticles);
};

struct TInstanciateurCivilite {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
