// The stored families ("FAMILLE"; below 11.0.0 their genre set of the first eight genres in one byte, below 9.0.0
// also without publication flag and owner) with the family "CFA" kept in order, and the partitions of classes
// ("PARTITION"). Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {

struct TypeNetFamille {
  uint32_t Ident = 0;
  TypeGenresFamilles Genres = 0;
  std::string Nom;
  bool EstPublie = false;
  uint32_t IdentProprio = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetFamille, (), (Ident, Genres, Nom, EstPublie, IdentProprio))

// The genres GF_Matieres to GF_Cours, bit n for ordinal n.
using TypeGenresFamillesAvant11_0_0 = uint8_t;

struct TypeNetFamilleAvant11_0_0 {
  uint32_t Ident = 0;
  TypeGenresFamillesAvant11_0_0 Genres = 0;
  std::string Nom;
  bool EstPublie = false;
  uint32_t IdentProprio = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetFamilleAvant11_0_0, (), (Ident, Genres, Nom, EstPublie, IdentProprio))

struct TypeNetFamilleAvant9_0_0 {
  uint32_t Ident = 0;
  TypeGenresFamillesAvant11_0_0 Genres = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeNetFamilleAvant9_0_0, (), (Ident, Genres, Nom))

struct TypeNetPartition {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t IdentClasse = 0;
  TColor CouleurParties = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetPartition, (), (Ident, Nom, IdentClasse, CouleurParties))

// The names of the genres of a set in ordinal order, joined with ", " (empty for the empty set).
std::string TexteGenresFamilles(TypeGenresFamilles genres);

class TNetFamille : public TNetXiZKType<TypeFamille, TypeNetFamille> {
  KORVO_CLASSE(TNetFamille, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetFamille& net, TypeFamille& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeFamille& article, TypeNetFamille& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetFamille& net) override;
};

class TNetFamilleAvant11_0_0 : public TNetXiZKTypeAncien<TypeFamille, TypeNetFamilleAvant11_0_0> {
  KORVO_CLASSE(TNetFamilleAvant11_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetFamilleAvant11_0_0& net, TypeFamille& article, TRef<IResultat>& erreurs) override;
};

// Published, without owner.
class TNetFamilleAvant9_0_0 : public TNetXiZKTypeAncien<TypeFamille, TypeNetFamilleAvant9_0_0> {
  KORVO_CLASSE(TNetFamilleAvant9_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetFamilleAvant9_0_0& net, TypeFamille& article, TRef<IResultat>& erreurs) override;
};

class TNetPartition : public TNetXiZKType<TypePartition, TypeNetPartition> {
  KORVO_CLASSE(TNetPartition, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetPartition& net, TypePartition& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypePartition& article, TypeNetPartition& net, TRef<IResultat>& erreurs) override;
};

// A family "CCCA" of subjects is renamed "CFA" (even when creation is forbidden); otherwise, in the
// apprenticeship-centre mode, the family "CFA" is created or given the subject genre. Failures are ignored.
class TGestionnaireArticlesInitiauxFamille : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxFamille, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void VerifierArticlesParDefaut(bool creationInterdite) override;
};

struct TInstanciateurFamille {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurPartition {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
