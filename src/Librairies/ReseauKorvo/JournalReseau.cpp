#include "Librairies/ReseauKorvo/JournalReseau.h"

#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "platform/JournalSysteme.h"

namespace korvo {

void JournaliserReseau(TypePrioriteJournalReseau priorite, const std::string& infos, const std::string& detail) {
  TRef<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) {
    std::string ligne = "Reseau : " + infos;
    if (!detail.empty()) ligne += " : " + detail;
    plateforme::EcrireJournalSysteme(
        priorite == TypePrioriteJournalReseau::Info            ? plateforme::TNiveauJournalSysteme::Information
        : priorite == TypePrioriteJournalReseau::Avertissement ? plateforme::TNiveauJournalSysteme::Avertissement
                                                               : plateforme::TNiveauJournalSysteme::Erreur,
        ligne);
    return;
  }
  const TChaineRessource& texte = priorite == TypePrioriteJournalReseau::Info ? I_JournalEvenements_RS_PrioriteInfo
                                  : priorite == TypePrioriteJournalReseau::Avertissement
                                      ? I_JournalEvenements_RS_PrioriteWarning
                                      : I_JournalEvenements_RS_PrioriteErreur;
  journaux->EcrireEvenement("Reseau", LireChaine(texte), infos, detail, 1);
}

}  // namespace korvo
