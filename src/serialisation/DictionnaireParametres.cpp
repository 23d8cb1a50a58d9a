#include "serialisation/DictionnaireParametres.h"

#include "serialisation/Erreur.h"
#include "serialisation/ExceptionsNet.h"

namespace korvo {

void TDictionnaireParametres::Ajouter(const TRef<ICustomParametre>& parametre) {
  if (parametre) FParametres[parametre->GetNom()] = parametre;
}

TRef<ICustomParametre> TDictionnaireParametres::GetParametre(const std::string& nom) const {
  auto it = FParametres.find(nom);
  return it == FParametres.end() ? TRef<ICustomParametre>() : it->second;
}

void TDictionnaireParametres::NomInconnu() {
  throw EExceptionLectureFichier(CreerErreur(LireChaine(DictionnaireParametres_RS_NomInconnu)));
}

}  // namespace korvo
