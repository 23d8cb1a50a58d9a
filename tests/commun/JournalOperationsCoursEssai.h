// A course-operation journal that records every call it receives, for the service tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "planning/services/JournalisationOperationCours.h"

namespace korvo::tests {

class TJournalOperationsCoursEssai : public TJournalisationOperationCours {
  KORVO_CLASSE(TJournalOperationsCoursEssai, TJournalisationOperationCours)
 public:
  struct TEntree {
    std::string Operation;  // the text, or "#" and the code
    uint8_t Genre;
    uint32_t Article;
  };
  std::unique_ptr<TListeFichiers> GetListeStreamJounaux() override { return std::make_unique<TListeFichiers>(); }
  void JournaliserOperationGenre(TypeOperationUtilisateur AOperation, uint8_t AGenre, uint32_t AArticle) override {
    Entrees.push_back({"#" + std::to_string(AOperation), AGenre, AArticle});
  }
  void JournaliserOperationGenre(const std::string& AOperation, uint8_t AGenre, uint32_t AArticle) override {
    Entrees.push_back({AOperation, AGenre, AArticle});
  }
  void EffacerLesJournauxInutiles() override { ++Effacements; }
  void JournaliserModificationMode(bool, bool) override {}
  void MettreAJourTimerJournal() override {}
  void FermerJournal() override {}

  std::vector<TEntree> Entrees;
  int Effacements = 0;
};

}  // namespace korvo::tests
