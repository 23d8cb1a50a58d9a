// The stored tables of countries ("PAYS"), provinces ("PROVINCE", from 8.0.5), places ("LIEU", whose country is
// an optional reference) and admission modes ("MODALITEADMISSION", from 4.0.6; a 60-character short string below
// 11.0.0, read only): records, adapters, SQL descriptions and instanciators.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_ModaliteAdmission.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/stockage/ChaineCourteNet.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {

struct TypeNetPays {
  uint32_t Ident = 0;
  std::string Code;
  std::string Nom;
  std::string Nationalite;
};
BOOST_DESCRIBE_STRUCT(TypeNetPays, (), (Ident, Code, Nom, Nationalite))

struct TypeNetProvince {
  uint32_t Ident = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeNetProvince, (), (Ident, Nom))

struct TypeNetLieu {
  uint32_t Ident = 0;
  uint32_t IdentPays = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeNetLieu, (), (Ident, IdentPays, Libelle))

struct TypeNetModaliteAdmission {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeNetModaliteAdmission, (), (Ident, Libelle))

struct TypeNetModaliteAdmissionAvant11_0_0 {
  uint32_t Ident = 0;
  TChaineCourteNet<60> Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeNetModaliteAdmissionAvant11_0_0, (), (Ident, Libelle))

class TNetPays : public TNetXiZKType<TypePays, TypeNetPays> {
  KORVO_CLASSE(TNetPays, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetPays& net, TypePays& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypePays& article, TypeNetPays& net, TRef<IResultat>& erreurs) override;
};

class TNetProvince : public TNetXiZKType<TypeProvince, TypeNetProvince> {
  KORVO_CLASSE(TNetProvince, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetProvince& net, TypeProvince& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeProvince& article, TypeNetProvince& net, TRef<IResultat>& erreurs) override;
};

class TNetLieu : public TNetXiZKType<TypeLieu, TypeNetLieu> {
  KORVO_CLASSE(TNetLieu, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetLieu& net, TypeLieu& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeLieu& article, TypeNetLieu& net, TRef<IResultat>& erreurs) override;
};

class TNetModaliteAdmission : public TNetXiZKType<TypeModaliteAdmission, TypeNetModaliteAdmission> {
  KORVO_CLASSE(TNetModaliteAdmission, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetModaliteAdmission& net, TypeModaliteAdmission& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeModaliteAdmission& article, TypeNetModaliteAdmission& net,
                      TRef<IResultat>& erreurs) override;
};

class TNetModaliteAdmissionAvant11_0_0
    : public TNetXiZKTypeAncien<TypeModaliteAdmission, TypeNetModaliteAdmissionAvant11_0_0> {
  KORVO_CLASSE(TNetModaliteAdmissionAvant11_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetModaliteAdmissionAvant11_0_0& net, TypeModaliteAdmission& article,
                      TRef<IResultat>& erreurs) override;
};

struct TInstanciateurPays {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurProvince {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurLieu {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurModaliteAdmission {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
