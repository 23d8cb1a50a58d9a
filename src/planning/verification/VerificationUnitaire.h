// The unit checks of a table: TVerificationUnitaire (base, report texts and the two repair helpers),
// TVerificationArticle (run on each article), TVerificationTable (run once per table), and the options object the
// table verifier hands them, TOptionsVerificationArticle. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Objet.h"
#include "planning/verification/AccesArticles.h"
#include "planning/verification/ImplOptionsVerification.h"
#include "serialisation/Erreur.h"

namespace korvo {

class TBaseXi;

KORVO_RS(VerificationUnitaire, SuppressionEffectuee, "Suppression article effectuée");
KORVO_RS(VerificationUnitaire, SuppressionImpossible, "Suppression article impossible (%s)");
KORVO_RS(VerificationUnitaire, ModificationEffectuee, "Modification article effectuée");
KORVO_RS(VerificationUnitaire, ModificationImpossible, "Modification article impossible (%s)");

// The options of one table's run; the loops count the corrections of the current check and the checks say
// through FContinuer whether they must be tested again after a correction.
class TOptionsVerificationArticle : public TImplOptionsVerification {
  KORVO_CLASSE(TOptionsVerificationArticle, TImplOptionsVerification)
 public:
  using TImplOptionsVerification::TImplOptionsVerification;
  int32_t FNombreCorrections = 0;
  bool FContinuer = true;
};

class TVerificationUnitaire : public TObjet {
  KORVO_CLASSE(TVerificationUnitaire, TObjet)
 public:
  TVerificationUnitaire() = default;
  TVerificationUnitaire(const TVerificationUnitaire&) = delete;
  TVerificationUnitaire& operator=(const TVerificationUnitaire&) = delete;

  // An error with the text (the loop adds the number).
  [[nodiscard]] virtual TRef<IErreur> GenerationErreurStandard(const std::string& texte, uint32_t numero);
  // Stores the base and the table (through its record access).
  virtual void Init(TBaseXi* base, std::shared_ptr<TAccesArticles> acces);

  // Checked deletion: "Suppression article effectuée" or "Suppression article impossible (%s)".
  [[nodiscard]] TRef<IErreur> SuppressionArticle(uint32_t numero);
  // Checked modification with a record of the table's type: "Modification article effectuée" or
  // "Modification article impossible (%s)".
  [[nodiscard]] TRef<IErreur> ModificationArticle(uint32_t numero, const void* article);
  // Appends the error's message and its direct children's (one a line, CR LF) to the text, then clears it.
  static void ChainerErreurEtDetruireErreurFille(std::string& texte, TRef<IErreur>& erreur);

  TBaseXi* FBaseXi = nullptr;
  TXiClientServeur_* FXiObj = nullptr;
  // Milliseconds spent in the check while database.coutVerificateurs is on.
  uint32_t FTickCount = 0;

 protected:
  std::shared_ptr<TAccesArticles> FAcces;
};

class TVerificationArticle : public TVerificationUnitaire {
  KORVO_CLASSE(TVerificationArticle, TVerificationUnitaire)
 public:
  // None for article 0.
  [[nodiscard]] TRef<IErreur> GenerationErreurStandard(const std::string& texte, uint32_t numero) override;
  [[nodiscard]] virtual TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle* options);
  // Here: no error, and no new test.
  [[nodiscard]] virtual TRef<IErreur> Corriger(uint32_t numero, TOptionsVerificationArticle* options);
};

class TVerificationTable : public TVerificationUnitaire {
  KORVO_CLASSE(TVerificationTable, TVerificationUnitaire)
 public:
  [[nodiscard]] virtual TRef<IErreur> Tester(TOptionsVerificationArticle* options);
  // Here: no error, and no new test.
  [[nodiscard]] virtual TRef<IErreur> Corriger(TOptionsVerificationArticle* options);
};

// An error as the loops use it.
[[nodiscard]] TRef<IErreur> CreerErreurVerification(std::string texte);

}  // namespace korvo
