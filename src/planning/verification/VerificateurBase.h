// TVerificateurBase: the verifier of a base: one table verifier per table, the two passes over the base, the
// automatic runs (at most one every 2,000 ms, giving up while the main loop has work waiting), the run after
// reading and the cost list of the checks. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/verification/CustomVerifiable.h"
#include "planning/verification/VerificateurTable.h"
#include "tables/BaseXi.h"

namespace korvo {

class TBaseXi;

KORVO_RS(VerificateurBase, References, "DETECTION DE PROBLEMES DE REFERENCEMENTS");
KORVO_RS(VerificateurBase, Metiers, "DETECTION PROBLEMES VERIFICATIONS METIERS");
KORVO_RS(VerificateurBase, Les2, "DETECTION PROBLEMES !!");
KORVO_RS(VerificateurBase, FinLecture, "---------------------------------------\r\nERREURS VERIFICATIONS FIN LECTURE");
KORVO_RS(VerificateurBase, TopDix, "TOP 10 des durées de vérificateurs (total = %d ms) :");
KORVO_RS(VerificateurBase, LigneTopDix, "  %2d : %d ms pour le vérificateur n°%d de la table %s");

// Milliseconds between two automatic runs.
inline constexpr int64_t kIntervalleVerificationAuto = 2000;

class TVerificateurBase : public TCustomVerifiable, public virtual IVerificateurNetBase {
  KORVO_CLASSE(TVerificateurBase, TCustomVerifiable)
  KORVO_INTERFACES(TCustomVerifiable, IVerificateurNetBase, IVerifiable)
 public:
  using SansFabriqueParClasse = void;
  // Milliseconds of a steady clock.
  using THorloge = std::function<int64_t()>;

  // Creer<T> then creates the table verifiers and the specific checks.
  TVerificateurBase(TBaseXi* base, uint8_t optionsAutomatiques, bool verificationApresLecture);
  ~TVerificateurBase() override;
  void ApresConstruction() override;

  // A second verifier of the same table class raises EDoublonVerification.
  void AjouterVerificateurTable(std::unique_ptr<TVerificateurTable> verificateur);
  // Raises EElementVerificationInexistant when the table has none.
  TVerificateurTable* GetVerificateurTable(TXiClientServeur_* table) const;

  void MarquerVerifie() override;
  // Nil options: an automatic run with FOptionsAutomatiques.
  [[nodiscard]] TRef<IErreur> Verifier(IOptionsVerification* options) override;
  // Report only (options 12): a run after reading never repairs.
  [[nodiscard]] TRef<IResultat> VerifierApresLecture() override;

  // The cost lines of the article checks (largest first; FTickCount of each listed check goes back to 0).
  std::vector<std::string> LignesTopDix(int64_t totalMs);

  TBaseXi* FBaseXi;
  bool FVerificationApresLecture;
  int64_t FDerniereVerificationAuto = 0;
  THorloge FHorloge;

 protected:
  virtual void CreerVerificateursTables() = 0;
  virtual void AjouterVerificationsSpecifiques() {}
  // Creates a table verifier for the table of class X, or of a class derived from it, when the base has one.
  template <class V, class X>
  void InscrireVerificateur() {
    if (X* table = dynamic_cast<X*>(FBaseXi->GetTableDeClasse(X::ClasseStatique())))
      AjouterVerificateurTable(Creer<V>(FBaseXi, true, table));
  }

  std::map<std::string, std::unique_ptr<TVerificateurTable>, std::less<>> FVerificateursTables;
};

}  // namespace korvo
