// Test fixtures: a base of two client-server tables, classes and pupils, a pupil referencing its class by number
// in memory and by identifier on file.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "bases/NetBase.h"
#include "bases/NetXi.h"

namespace korvo::tests {

struct TClasseEcole {
  uint32_t Ident = 0;
  std::string Nom;
  bool operator==(const TClasseEcole&) const = default;
};
BOOST_DESCRIBE_STRUCT(TClasseEcole, (), (Ident, Nom))

struct TEleveEcole {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t Classe = 0;
  bool operator==(const TEleveEcole&) const = default;
};
BOOST_DESCRIBE_STRUCT(TEleveEcole, (), (Ident, Nom, Classe))

struct TNetClasseEcole {
  uint32_t Ident = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TNetClasseEcole, (), (Ident, Nom))

struct TNetEleveEcole {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t IdentClasse = 0;
};
BOOST_DESCRIBE_STRUCT(TNetEleveEcole, (), (Ident, Nom, IdentClasse))

class TXiClassesEcole : public TXiClientServeur<TClasseEcole> {
  KORVO_CLASSE(TXiClassesEcole, TXiClientServeur<TClasseEcole>)
};

class TXiElevesEcole : public TXiClientServeur<TEleveEcole> {
  KORVO_CLASSE(TXiElevesEcole, TXiClientServeur<TEleveEcole>)
 public:
  TXiClassesEcole* Classes = nullptr;
  void DeclarerReferencements() override { DeclarerReference("Classe", Classes, false); }
};

class TNetClasses : public TNetXiType<TClasseEcole, TNetClasseEcole> {
  KORVO_CLASSE(TNetClasses, TNetXi)
 public:
  using TNetXiType::TNetXiType;

 protected:
  void NetVersArticle(const TNetClasseEcole& net, TClasseEcole& article, TRef<IResultat>&) override {
    article.Ident = net.Ident;
    article.Nom = net.Nom;
  }
  // A class named "!" cannot be stored (its conversion raises).
  void ArticleVersNet(const TClasseEcole& article, TNetClasseEcole& net, TRef<IResultat>&) override {
    if (article.Nom == "!") throw std::runtime_error("nom refusé");
    net.Ident = article.Ident;
    net.Nom = article.Nom;
  }
};

class TNetEleves : public TNetXiType<TEleveEcole, TNetEleveEcole> {
  KORVO_CLASSE(TNetEleves, TNetXi)
 public:
  using TNetXiType::TNetXiType;
  TXiClassesEcole* Classes = nullptr;

 protected:
  void NetVersArticle(const TNetEleveEcole& net, TEleveEcole& article, TRef<IResultat>& erreurs) override {
    article.Ident = net.Ident;
    article.Nom = net.Nom;
    article.Classe = ConvertirIdentEnNumero(Classes, net.IdentClasse, true, 0, false, erreurs, Table());
  }
  void ArticleVersNet(const TEleveEcole& article, TNetEleveEcole& net, TRef<IResultat>& erreurs) override {
    net.Ident = article.Ident;
    net.Nom = article.Nom;
    net.IdentClasse = ConvertirNumeroEnIdent(Classes, article.Classe, true, 0, false, erreurs, Table());
  }
};

class TBaseEcole : public TNetBase {
 public:
  TBaseEcole() : Classes(korvo::Creer<TXiClassesEcole>()), Eleves(korvo::Creer<TXiElevesEcole>()) {
    Eleves->Classes = Classes.get();
    Eleves->DeclarerReferencements();
    NetClasses = InscrireTable<TNetClasses>(Classes.get(), {}, "CLASSE");
    NetEleves = InscrireTable<TNetEleves>(Eleves.get(), {}, "ELEVE");
    NetEleves->Classes = Classes.get();
  }
  ~TBaseEcole() override {
    // The adapters go before the tables they serve.
    LibererNetDonnees();
  }
  void Reinitialiser() override {
    Eleves->Vider();
    Classes->Vider();
  }
  TProprio<TXiClassesEcole> Classes;
  TProprio<TXiElevesEcole> Eleves;
  TNetClasses* NetClasses = nullptr;
  TNetEleves* NetEleves = nullptr;
};

}  // namespace korvo::tests
