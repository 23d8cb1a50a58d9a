#include "planning/services/JournalisationOperationCours.h"

#include "tables/BaseXi.h"

namespace korvo {

void DefinirJournalOperationsCours(TBaseXi& ABase, std::unique_ptr<TJournalisationOperationCours> AJournal) {
  std::unique_ptr<TObjet> ancien = ABase.RetirerObjet(TJournalisationOperationCours::ClasseStatique());
  if (AJournal) ABase.AjouterObjet(AJournal.release(), TJournalisationOperationCours::ClasseStatique());
}

TJournalisationOperationCours* JournalOperationsCours(const TBaseXi& ABase) {
  return static_cast<TJournalisationOperationCours*>(ABase.GetObjet(TJournalisationOperationCours::ClasseStatique()));
}

void JournaliserOperationCours(const TBaseXi& ABase, TypeOperationUtilisateur AOperation, uint8_t AGenre,
                               uint32_t ANumeroArticle) {
  if (TJournalisationOperationCours* journal = JournalOperationsCours(ABase))
    journal->JournaliserOperationGenre(AOperation, AGenre, ANumeroArticle);
}

void JournaliserOperationCoursTexte(const TBaseXi& ABase, const std::string& AOperation, uint8_t AGenre,
                                    uint32_t ANumeroArticle) {
  if (TJournalisationOperationCours* journal = JournalOperationsCours(ABase))
    journal->JournaliserOperationGenre(AOperation, AGenre, ANumeroArticle);
}

}  // namespace korvo
