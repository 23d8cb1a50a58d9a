#include "bases/NetResultat.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/moteur/ExceptionsNetBase.h"

namespace korvo {

bool& TResultatBase::AvecDetailCle() {
  static bool avec = false;
  return avec;
}

std::string TResultatBaseOperationTable::GetTexte() {
  std::string texte = TexteDeBase();
  if (!FCle.empty() && AvecDetailCle()) texte += ": " + FCle + " (" + FNomTable + ")";
  return texte;
}

void AjouterResultatAErreur(IResultat* resultat, TRef<IResultat>& erreur, const std::string& texte) {
  AjouterErreurSous(erreur, texte, resultat);
}

void InitialiserNetResultat() {
  UneSeuleFois([] {
    InitialiserErreur();
    DeclarerMetaInfoClasse<TResultatBase>();
    DeclarerMetaInfoClasse<TResultatBaseCreationImpossible>();
    DeclarerMetaInfoClasse<TResultatBaseModificationImpossible>();
    DeclarerMetaInfoClasse<TResultatBaseSuppressionImpossible>();
    DeclarerMetaInfoClasse<TResultatBaseArticleInexistant>();
    DeclarerMetaInfoClasse<TResultatBaseArticleParDefaut>();
  });
}

}  // namespace korvo
