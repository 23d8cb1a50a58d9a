// The results of the table layer that services raise: TResultatBase (a failure on TErreur_) and its refusals of
// a creation, a modification or a deletion, of a missing article and of a default article. Only their children
// travel: the message is recomputed from the class on each side, the key and the table stay on the server.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "serialisation/Erreur.h"

namespace korvo {

class TXiClientServeur_;

KORVO_RS(NetResultat, CreationImpossible, "Cet article existe déjà");
KORVO_RS(NetResultat, ModificationImpossible, "Modification impossible");
KORVO_RS(NetResultat, SuppressionImpossible, "Suppression impossible");
KORVO_RS(NetResultat, ArticleInexistant, "Article Inexistant");
KORVO_RS(NetResultat, ArticleParDefaut, "Le traitement n'est pas autorisé sur un article par défaut");

class TResultatBase : public TErreur_ {
  KORVO_SERIALISABLE(TResultatBase, TErreur_)
 public:
  TResultatBase() = default;
  // Process-wide: the refusals that carry a key add it and the table's name to their message (developers'
  // switch, off by default).
  static bool& AvecDetailCle();
};

// A refusal that may carry the key information of the article involved and its table (server side only).
class TResultatBaseOperationTable : public TResultatBase {
  KORVO_SERIALISABLE(TResultatBaseOperationTable, TResultatBase)
 public:
  TResultatBaseOperationTable() = default;
  TResultatBaseOperationTable(std::string cle, std::string nomTable)
      : FCle(std::move(cle)), FNomTable(std::move(nomTable)) {}
  // The class's text, then ": <key> (<table>)" when a key is known and AvecDetailCle is on.
  std::string GetTexte() override;

 protected:
  virtual std::string TexteDeBase() { return {}; }

 private:
  std::string FCle;
  std::string FNomTable;
};

// "Cet article existe déjà": a new value collides with another article under a unique key.
class TResultatBaseCreationImpossible : public TResultatBaseOperationTable {
  KORVO_SERIALISABLE(TResultatBaseCreationImpossible, TResultatBaseOperationTable)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;

 protected:
  std::string TexteDeBase() override { return LireChaine(NetResultat_RS_CreationImpossible); }
};

// "Modification impossible".
class TResultatBaseModificationImpossible : public TResultatBaseOperationTable {
  KORVO_SERIALISABLE(TResultatBaseModificationImpossible, TResultatBaseOperationTable)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;

 protected:
  std::string TexteDeBase() override { return LireChaine(NetResultat_RS_ModificationImpossible); }
};

// "Suppression impossible".
class TResultatBaseSuppressionImpossible : public TResultatBase {
  KORVO_SERIALISABLE(TResultatBaseSuppressionImpossible, TResultatBase)
 public:
  std::string GetTexte() override { return LireChaine(NetResultat_RS_SuppressionImpossible); }
};

// "Article Inexistant".
class TResultatBaseArticleInexistant : public TResultatBase {
  KORVO_SERIALISABLE(TResultatBaseArticleInexistant, TResultatBase)
 public:
  std::string GetTexte() override { return LireChaine(NetResultat_RS_ArticleInexistant); }
};

// The operation is refused on a default article of the table (the table is not sent).
class TResultatBaseArticleParDefaut : public TResultatBase {
  KORVO_SERIALISABLE(TResultatBaseArticleParDefaut, TResultatBase)
 public:
  TResultatBaseArticleParDefaut() = default;
  explicit TResultatBaseArticleParDefaut(TXiClientServeur_* table) : FTable(table) {}
  std::string GetTexte() override { return LireChaine(NetResultat_RS_ArticleParDefaut); }
  TXiClientServeur_* GetTable() const { return FTable; }
  void SetTable(TXiClientServeur_* table) { FTable = table; }

 private:
  TXiClientServeur_* FTable = nullptr;
};

// Nothing for a nil result; otherwise the result becomes a child of `erreur`, created first as an error of the
// text when it is nil (AjouterErreurSous, arguments in the callers' order).
void AjouterResultatAErreur(IResultat* resultat, TRef<IResultat>& erreur, const std::string& texte);

void InitialiserNetResultat();

}  // namespace korvo
