// Articles of a table (a record with its stamp and number), backup copies, the status codes of table
// operations, the untyped base of tables and the exception for a missing article.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

template <class T>
struct TArticleXi {
  int32_t Tampon = 0;  // part in the innermost transaction: the marks of InfosTransaction.h
  uint32_t Numero = 0;
  T Contenu{};
};

// Copy of an article's record taken before its first change in a transaction level.
template <class T>
struct TBackupXi {
  int32_t TamponSauve = 0;
  TArticleXi<T>* Article = nullptr;
  T Contenu{};
};

// Status of the last operation of a table.
inline constexpr int32_t XiEtatCree = 1;
inline constexpr int32_t XiEtatCreationRefusee = -2;
inline constexpr int32_t XiEtatModifie = 0;
inline constexpr int32_t XiEtatModificationInexistant = -4;
inline constexpr int32_t XiEtatModificationRefusee = -5;
inline constexpr int32_t XiEtatSupprime = 0;
inline constexpr int32_t XiEtatSuppressionInexistant = -3;
inline constexpr int32_t XiEtatSuppressionRefusee = -6;
inline constexpr int32_t XiEtatNonTrouve = 0;
inline constexpr int32_t XiEtatTrouve = 1;
inline constexpr int32_t XiEtatTrouveCleDifferente = 2;

// What GetArticle does for a missing article.
enum TypeComportementAbsent : int32_t { caNil = 0, caException = 1, caDefaut = 2, caDefaut2 = 3 };

class TCustomXiAbstrait;

// The open levels of a base's transactions (depth 1 the outermost). Opening a level touches no table: a table joins
// the level at its first change in it, with every open level below that it had not joined (each one a pending start
// of the table), so that ending a level walks only the tables changed in it or below it. A table has always joined
// the levels 1 to its known depth. Main thread only.
class TNiveauxTransactionXi {
 public:
  int32_t Profondeur() const { return FProfondeur; }
  // Opens a level; answers its depth.
  int32_t Ouvrir();
  // Ends the innermost level: answers the tables that joined it, in base order, each now knowing one level less.
  std::vector<TCustomXiAbstrait*> Fermer();
  void Joindre(TCustomXiAbstrait* table);
  // Counts the changes of the base's articles (creations, modifications, deletions, emptyings, rollbacks).
  uint64_t VersionDonnees() const { return FVersionDonnees; }
  void NoterChangement() { ++FVersionDonnees; }

 private:
  std::vector<std::vector<TCustomXiAbstrait*>> FNiveaux;
  int32_t FProfondeur = 0;
  uint64_t FVersionDonnees = 0;
};

// The part of a table that does not depend on its record type: what bases and transactions hold.
class TCustomXiAbstrait : public TObjetInterfacable {
  KORVO_CLASSE(TCustomXiAbstrait, TObjetInterfacable)
 public:
  // Tables are made by their bases, never from a class reference.
  using SansFabriqueParClasse = void;

  TCustomXiAbstrait() : TObjetInterfacable(false) {}
  virtual TCustomXiAbstrait* InitTrans() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  virtual uint32_t Nombre() const = 0;
  virtual bool ArticleExiste(uint32_t numero) const = 0;
  // Builds now the indexes that a load left for their first use.
  virtual void ConstruireIndexDifferes() {}
  int32_t EtatDerniereOperation() const { return FEtat; }
  // Set by the cursor of the table after an access.
  void DefinirEtatDerniereOperation(int32_t etat) { FEtat = etat; }

  // Joins the base's open levels not joined yet and counts the change; a change calls it before anything else.
  void RejoindreNiveaux() {
    if (!FNiveaux) return;
    FNiveaux->NoterChangement();
    if (FNiveaux->Profondeur() > FNiveauConnu) Rejoindre();
  }
  // A rollback puts articles back: counted like a change.
  void NoterChangementDonnees() {
    if (FNiveaux) FNiveaux->NoterChangement();
  }
  // Open levels of the base this table has not joined: pending starts it has not counted yet.
  int32_t NiveauxNonRejoints() const { return FNiveaux ? FNiveaux->Profondeur() - FNiveauConnu : 0; }
  // The base's levels and the table's rank among its tables (the order levels end in).
  void AttacherNiveaux(TNiveauxTransactionXi* niveaux, int32_t rang) {
    FNiveaux = niveaux;
    FRangBase = rang;
    FNiveauConnu = 0;
  }

 protected:
  int32_t FEtat = 0;

 private:
  friend class TNiveauxTransactionXi;
  void Rejoindre();

  TNiveauxTransactionXi* FNiveaux = nullptr;
  int32_t FNiveauConnu = 0;
  int32_t FRangBase = 0;
};

class EExceptionArticleInexistant : public Exception {
  KORVO_CLASSE(EExceptionArticleInexistant, Exception)
 public:
  EExceptionArticleInexistant(const TCustomXiAbstrait* table, uint32_t numero);
  const TCustomXiAbstrait* Table() const { return FTable; }
  uint32_t Numero() const { return FNumero; }

 private:
  const TCustomXiAbstrait* FTable;
  uint32_t FNumero;
};

}  // namespace korvo
