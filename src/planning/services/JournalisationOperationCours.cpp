#include "planning/services/JournalisationOperationCours.h"

#include "tables/BaseXi.h"

namespace korvo {

namespace {

// The base's per-class objects are kept by their exact class: the journal, whatever its class, lives in this
// holder, kept under the holder's.
class TDetenteurJournalOperationsCours : public TObjet {
  KORVO_CLASSE(TDetenteurJournalOperationsCours, TObjet)
 public:
  explicit TDetenteurJournalOperationsCours(std::unique_ptr<TJournalisationOperationCours> AJournal)
      : Journal(std::move(AJournal)) {}
  std::unique_ptr<TJournalisationOperationCours> Journal;
};

}  // namespace

void DefinirJournalOperationsCours(TBaseXi& ABase, std::unique_ptr<TJournalisationOperationCours> AJournal) {
  std::unique_ptr<TObjet> ancien = ABase.RetirerObjet(TDetenteurJournalOperationsCours::ClasseStatique());
  if (AJournal) ABase.AjouterObjet(new TDetenteurJournalOperationsCours(std::move(AJournal)));
}

TJournalisationOperationCours* JournalOperationsCours(const TBaseXi& ABase) {
  auto* detenteur = static_cast<TDetenteurJournalOperationsCours*>(
      ABase.GetObjet(TDetenteurJournalOperationsCours::ClasseStatique()));
  return detenteur ? detenteur->Journal.get() : nullptr;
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
