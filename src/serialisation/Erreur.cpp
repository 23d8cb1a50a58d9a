#include "serialisation/Erreur.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"

namespace korvo {

void TErreur_::AjouterDansResultat(TRef<IResultat>& resultat, const std::string& texte) {
  if (!resultat) resultat = CreerErreur(texte);
  resultat->AjouterResultat(this);
}

void TErreur::Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TErreur_::Serialiser(formateur, format);
  formateur->EcrireString(FMessage);
}

void TErreur::Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TErreur_::Deserialiser(formateur, format);
  formateur->LireString(FMessage);
}

void InitialiserErreur() {
  UneSeuleFois([] {
    InitialiserResultat();
    RegistrerInterface<IErreur>();
    DeclarerMetaInfoClasse<TErreur>();
    DeclarerMetaInfoClasse<TErreurAnnulation>();
  });
}

}  // namespace korvo
