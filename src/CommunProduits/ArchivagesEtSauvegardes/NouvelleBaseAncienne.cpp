#include "CommunProduits/ArchivagesEtSauvegardes/NouvelleBaseAncienne.h"

#include <cstdio>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/services/I_ServiceParametresTemps.h"

namespace korvo {

std::string TexteDateCourte(TDateTime ADate) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", jour, mois, annee);
  return texte;
}

bool LireDateCourte(const std::string& ATexte, TDateTime& ADate) {
  int jour = 0, mois = 0, annee = 0, lus = 0;
  if (std::sscanf(ATexte.c_str(), " %d / %d / %d %n", &jour, &mois, &annee, &lus) != 3 ||
      static_cast<size_t>(lus) != ATexte.size() || annee < 1000)
    return false;
  return EssayerEncoderDate(annee, mois, jour, ADate);
}

bool AppliquerNouvellePremiereDate(IServiceParametresTemps& AService, TDateTime AActuelle, TDateTime ANouvelle,
                                   bool ASupprimerCours, bool ADepositionnerCours) {
  if (DatePart(ANouvelle) == DatePart(AActuelle)) return false;
  try {
    AService.ModifierPremiereDate(ANouvelle, 0, ASupprimerCours || ADepositionnerCours, ASupprimerCours);
    return true;
  } catch (...) {
    JournaliserExceptionCourante("Base", "Nouvelle base à partir d'une ancienne base");
    return false;
  }
}

}  // namespace korvo
