#include "tables/ExceptionsClientServeur.h"

#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "tables/XiClientServeur_.h"

namespace korvo {

std::string DescriptionReferencements(const TListeReferencements& regles, bool avecTitre) {
  if (regles.empty()) return {};
  std::string s;
  if (avecTitre) s = LireChaine(XiClientServeur_RS_ErreurReferencement);
  if (OptionsLibrairies().debug) {
    s += " :";
    for (size_t i = 0; i < regles.size(); ++i) s += (i == 0 ? " " : ", ") + regles[i]->ToString();
  }
  return s;
}

EExceptionReferencementInvalide::EExceptionReferencementInvalide(TListeReferencements regles)
    : EOperationImpossibleCS(DescriptionReferencements(regles, true)), FReferencements(std::move(regles)) {}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(
    TXiClientServeur_* table, const TListeReferencements& referencants, uint32_t numero)
    : EOperationImpossibleCS(XiClientServeur_RS_SuppressionArticleReference), FTable(table), FNumeroArticle(numero) {
  if (!OptionsLibrairies().debug) return;
  std::string s = Message() + " :";
  bool premier = true;
  for (TReferencement* r : referencants) {
    TypeListeCardinal numeros;
    r->ListeNumerosReferencant(table, numero, numeros, true);
    if (numeros.Count() == 0) continue;
    FReferencements.push_back(r);
    s += (premier ? " " : ", ") + r->ToStringAvecNumeros(numeros);
    premier = false;
  }
  SetMessage(std::move(s));
}

EExceptionModificationIdent::EExceptionModificationIdent()
    : Exception(LireChaine(XiClientServeur_RS_ModificationChampProtege) + " (ident)") {}

EExceptionCreationImpossible::EExceptionCreationImpossible(const std::string& descriptionTable)
    : EOperationImpossibleCS(XiClientServeur_RS_ErreurCreation) {
  if (OptionsLibrairies().debug) SetMessage(Message() + "\n\r" + descriptionTable);
}

}  // namespace korvo
