// The course-operation journal of a planning base (TJournalisationOperationCours, implemented by the product's
// journal) and the services' access to it: the journal a base keeps, and the recording of an operation when the
// base has one. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"

namespace korvo {

class TBaseXi;

// The genre flag of a journalled operation: what its article number names.
inline constexpr uint8_t kJournalSansArticle = 0;
inline constexpr uint8_t kJournalArticleCours = 1;
inline constexpr uint8_t kJournalArticleRelationCours = 2;

class TJournalisationOperationCours : public TObjet {
  KORVO_CLASSE(TJournalisationOperationCours, TObjet)
 public:
  // The journals of the last days, each under its full name with a stream.
  virtual std::unique_ptr<TListeFichiers> GetListeStreamJounaux() = 0;
  virtual void JournaliserOperationGenre(TypeOperationUtilisateur AOperation, uint8_t AGenre,
                                         uint32_t ANumeroArticle) = 0;
  virtual void JournaliserOperationGenre(const std::string& AOperation, uint8_t AGenre, uint32_t ANumeroArticle) = 0;
  virtual void EffacerLesJournauxInutiles() = 0;
  virtual void JournaliserModificationMode(bool AEnModeUsageExclusif, bool AAvecSauvegarde) = 0;
  virtual void MettreAJourTimerJournal() = 0;
  virtual void FermerJournal() = 0;
};

// The base keeps the journal (owned) from then on, under the class TJournalisationOperationCours among its
// per-class objects, replacing a previous one; nil takes it away.
void DefinirJournalOperationsCours(TBaseXi& ABase, std::unique_ptr<TJournalisationOperationCours> AJournal);
// The base's journal, nil when it has none.
TJournalisationOperationCours* JournalOperationsCours(const TBaseXi& ABase);
// The operation recorded by the base's journal; nothing without one.
void JournaliserOperationCours(const TBaseXi& ABase, TypeOperationUtilisateur AOperation, uint8_t AGenre,
                               uint32_t ANumeroArticle);
void JournaliserOperationCoursTexte(const TBaseXi& ABase, const std::string& AOperation, uint8_t AGenre,
                                    uint32_t ANumeroArticle);

}  // namespace korvo
