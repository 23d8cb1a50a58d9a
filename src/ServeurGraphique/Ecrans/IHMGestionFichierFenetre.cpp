#include "ServeurGraphique/Ecrans/IHMGestionFichierFenetre.h"

#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "bases/moteur/ExceptionsNetBase.h"

namespace korvo {

bool TIHMGestionFichierFenetre::TraiterException(const std::exception& e) {
  TRef<IResultat> resultat = ResultatDeLException(e);
  AfficherErreur(resultat ? resultat->GetTexte() : std::string(e.what()), {});
  return true;
}

void TIHMGestionFichierFenetre::AfficherErreur(const std::string& message, const std::string& titre) {
  AfficherMessageSimple(true, message, titre, GenreMessageInformation, BoutonFermer);
}

bool TIHMGestionFichierFenetre::ChoisirFichier(TypeDialogueFichier& dialogue) {
  if (dialogue.NomDonne) return true;
  return TKvDialogueFichiers::ChoisirFichier(dialogue.Nom, dialogue.Filtre, dialogue.ExtensionParDefaut,
                                             dialogue.DossierInitial, dialogue.Titre, {},
                                             ofHideReadOnly | ofPathMustExist | ofFileMustExist, FParent);
}

bool TIHMGestionFichierFenetre::ChoisirFichierPourSauvegarde(TypeDialogueFichier& dialogue) {
  if (dialogue.NomDonne) return true;
  return TKvDialogueFichiers::ChoisirFichierPourSauvegarde(
      dialogue.Nom, dialogue.Filtre, dialogue.ExtensionParDefaut, dialogue.DossierInitial, dialogue.Titre, {},
      ofHideReadOnly | ofOverwritePrompt | ofPathMustExist, FParent);
}

}  // namespace korvo
