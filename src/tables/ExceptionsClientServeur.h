// Refusals of client-server tables: invalid references, deletion of a referenced article, change of the
// identifier, failed creation or modification.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

class TReferencement;
class TXiClientServeur_;

KORVO_RS(XiClientServeur, SuppressionArticleReference, "Tentative de suppression d'un article référencé");
KORVO_RS(XiClientServeur, ModificationChampProtege, "Tentative de modification d'un champ protégé");
KORVO_RS(XiClientServeur, ErreurReferencement, "Erreur de référencement");
KORVO_RS(XiClientServeur, ErreurModification, "Erreur : modification de l'article impossible");
KORVO_RS(XiClientServeur, ErreurCreation, "Erreur : création de l'article impossible");
KORVO_RS(XiClientServeur, ErreurSuppression, "Erreur : suppression de l'article impossible");

using TListeReferencements = std::vector<TReferencement*>;

// The title when asked, then in debug mode " :" and each rule's text; empty without rules.
std::string DescriptionReferencements(const TListeReferencements& regles, bool avecTitre);

KORVO_EXCEPTION(EOperationImpossibleCS, Exception);

class EExceptionReferencementInvalide : public EOperationImpossibleCS {
  KORVO_CLASSE(EExceptionReferencementInvalide, EOperationImpossibleCS)
 public:
  explicit EExceptionReferencementInvalide(TListeReferencements regles);
  const TListeReferencements& Referencements() const { return FReferencements; }

 private:
  TListeReferencements FReferencements;
};

class EExceptionReferencementArticleSurSuppression : public EOperationImpossibleCS {
  KORVO_CLASSE(EExceptionReferencementArticleSurSuppression, EOperationImpossibleCS)
 public:
  // In debug mode the message lists the referencing articles of each rule that has some.
  EExceptionReferencementArticleSurSuppression(TXiClientServeur_* table, const TListeReferencements& referencants,
                                               uint32_t numero);
  const TListeReferencements& Referencements() const { return FReferencements; }
  TXiClientServeur_* Table() const { return FTable; }
  uint32_t NumeroArticle() const { return FNumeroArticle; }

 private:
  TListeReferencements FReferencements;
  TXiClientServeur_* FTable;
  uint32_t FNumeroArticle;
};

class EExceptionModificationIdent : public Exception {
  KORVO_CLASSE(EExceptionModificationIdent, Exception)
 public:
  EExceptionModificationIdent();
};

class EExceptionModificationImpossible : public EOperationImpossibleCS {
  KORVO_CLASSE(EExceptionModificationImpossible, EOperationImpossibleCS)
 public:
  EExceptionModificationImpossible() : EOperationImpossibleCS(XiClientServeur_RS_ErreurModification) {}
};

// A hook of the table (a unique index, a derived table's rule) refused the deletion.
class EExceptionSuppressionImpossible : public EOperationImpossibleCS {
  KORVO_CLASSE(EExceptionSuppressionImpossible, EOperationImpossibleCS)
 public:
  EExceptionSuppressionImpossible() : EOperationImpossibleCS(XiClientServeur_RS_ErreurSuppression) {}
};

class EExceptionCreationImpossible : public EOperationImpossibleCS {
  KORVO_CLASSE(EExceptionCreationImpossible, EOperationImpossibleCS)
 public:
  // In debug mode the message is followed by "\n\r" and the table's description.
  explicit EExceptionCreationImpossible(const std::string& descriptionTable);
};

}  // namespace korvo
