// TVerificateurTable: the reference correctors and unit checks of one table, and its two passes: broken references
// first (VerifierReferencements), then the product's own rules (VerifierSpecifiques). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Objet.h"
#include "planning/verification/AccesArticles.h"
#include "planning/verification/CorrecteurArticle.h"
#include "planning/verification/VerificationUnitaire.h"

namespace korvo {

class TBaseXi;

KORVO_RS(VerificateurTable, EnteteTable, "---------------------------\r\nTABLE %s\r\n---------------------------\r\n");
KORVO_RS(VerificateurTable, Article, "Article numéro %d : ");
KORVO_RS(VerificateurTable, Correction, "   %s - %s");
KORVO_RS(VerificateurTable, ExceptionCorrection, "   %s - Exception sur correction = %s");
KORVO_RS(VerificateurTable, NonVerifie, "%s - Article n°%d non vérifié à cause d'erreurs de référencements");
KORVO_RS(VerificateurTable, ResumeCorrections, "RÉSUMÉ CORRECTIONS");
KORVO_RS(VerificateurTable, ReferenceCorrigee, "%s, article %d, champ %s : référence invalide - %s");
KORVO_RS(VerificateurTable, ReferenceSignalee, "%s, article %d, champ %s : référence invalide (non corrigée)");

// The numbers of the articles whose references are broken, by table class name.
using TArticlesEnErreur = std::map<std::string, std::vector<uint32_t>, std::less<>>;

class TVerificateurTable : public TObjet {
  KORVO_CLASSE(TVerificateurTable, TObjet)
 public:
  // Creer<T> runs Initialiser after construction when `initialiser` is True.
  TVerificateurTable(TBaseXi* base, bool initialiser, std::shared_ptr<TAccesArticles> acces);
  template <class T>
  TVerificateurTable(TBaseXi* base, bool initialiser, TXiClientServeur<T>* table)
      : TVerificateurTable(base, initialiser, CreerAccesArticles(table)) {}
  TVerificateurTable(const TVerificateurTable&) = delete;
  TVerificateurTable& operator=(const TVerificateurTable&) = delete;
  ~TVerificateurTable() override;

  void ApresConstruction() override;
  // Drops the correctors and checks, then declares the table's own (AjouterVerificateurs).
  virtual void Initialiser();
  // The table's correctors and checks; none here.
  virtual void AjouterVerificateurs() {}

  // Each check gets Init with the verifier's base and table.
  void AjouterVerificationArticle(std::unique_ptr<TVerificationArticle> verification);
  void AjouterVerificationTable(std::unique_ptr<TVerificationTable> verification);
  // By the check's class; a check of neither class is dropped.
  void AjouterVerificationUnitaire(std::unique_ptr<TVerificationUnitaire> verification);
  // Entered under its field when its Initialiser accepts the table; a second corrector of a field raises
  // EDoublonVerification.
  void DeclarerCorrecteurReference(TRef<ICorrecteurArticle> correcteur);

  // The class name of the table: its key in the base verifier and in the articles in error.
  std::string NomClasseTable() const { return FXiObj->NomTable(); }

  // Nil options report nothing. The articles with broken references are entered in `articlesEnErreur` when given.
  [[nodiscard]] TRef<IErreur> VerifierReferencements(IOptionsVerification* options,
                                                     TArticlesEnErreur* articlesEnErreur);
  // The article and table checks; the numbers to skip are reported as not verified.
  [[nodiscard]] TRef<IErreur> VerifierSpecifiques(IOptionsVerification* options,
                                                  const std::vector<uint32_t>& numerosAIgnorer);
  // The repairs made right after a reading: a broken reference whose corrector writes a value (0 or a default
  // article) is repaired when `appliquer` is True, each in its own committed transaction; any other broken reference
  // (none, or a deleting corrector) is only reported. One line per reference; nil when none is broken.
  [[nodiscard]] TRef<IErreur> ReparerReferencesSansPerte(bool appliquer);
  // The article check with the largest FTickCount above `maximum` (the first in list order on a tie).
  void ChercherCoutMaximum(TVerificationArticle*& verification, uint32_t& maximum, int32_t& rang) const;

  // Repairs one table with the given checks (none: the verifier's own checks and correctors); a finding is added
  // to `liste`, created with "RÉSUMÉ CORRECTIONS" when nil.
  template <class V>
  static void CorrigerUnitaire(TBaseXi* base, std::shared_ptr<TAccesArticles> acces,
                               std::vector<std::unique_ptr<TVerificationUnitaire>> verifications,
                               TRef<IResultat>& liste) {
    const bool standard = verifications.empty();
    auto verificateur = Creer<V>(base, standard, std::move(acces));
    for (auto& v : verifications) verificateur->AjouterVerificationUnitaire(std::move(v));
    verificateur->CorrigerAvecOptions(liste);
  }

  // Whether input waits for the main loop (the automatic and report runs then give up early); tests replace it.
  static std::function<bool()>& EntreeEnAttente();

  const std::map<const TInfoChamp*, TRef<ICorrecteurArticle>>& CorrecteursArticles() const {
    return FCorrecteursArticles;
  }
  const std::vector<std::unique_ptr<TVerificationArticle>>& VerificationsArticles() const {
    return FVerificateursArticles;
  }

  TBaseXi* FBaseXi;
  TXiClientServeur_* FXiObj;

 protected:
  void CorrigerAvecOptions(TRef<IResultat>& liste);

  std::shared_ptr<TAccesArticles> FAcces;
  bool FInitialiserALaCreation;
  std::map<const TInfoChamp*, TRef<ICorrecteurArticle>> FCorrecteursArticles;
  std::vector<std::unique_ptr<TVerificationArticle>> FVerificateursArticles;
  std::vector<std::unique_ptr<TVerificationTable>> FVerificateursTable;
};

// Articles numbers between two tests of waiting input in the article loop (the test is made after number + 1 is a
// multiple of it).
inline constexpr uint32_t kPasTestEntreeVerification = 150;

}  // namespace korvo
