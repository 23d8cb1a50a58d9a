#include "serveur/IHMGestionFichierSansFenetre.h"

#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "bases/moteur/ExceptionsNetBase.h"

namespace korvo {

bool TIHMGestionFichierSansFenetre::TraiterException(const std::exception& e) {
  TRef<IResultat> resultat = ResultatDeLException(e);
  AfficherErreur(resultat ? resultat->GetTexte() : std::string(e.what()), {});
  return true;
}

void TIHMGestionFichierSansFenetre::AfficherErreur(const std::string& message, const std::string& titre) {
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement("Base", LireChaine(I_JournalEvenements_RS_PrioriteErreur), titre, message, 1);
}

bool TIHMGestionFichierSansFenetre::Repondre(TypeDialogueFichier& dialogue) {
  FDialogues.push_back(dialogue.Titre);
  if (dialogue.NomDonne) return true;
  if (FReponses.empty()) return false;
  dialogue.Nom = std::move(FReponses.front());
  FReponses.pop_front();
  return !dialogue.Nom.empty();
}

}  // namespace korvo
