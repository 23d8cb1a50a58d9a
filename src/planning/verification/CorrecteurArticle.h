// The reference correctors: one per reference field of a table, declared once by its table verifier, run on an
// article whose reference is broken. TCorrecteurArticle (does nothing), TCorrecteurSuppression (deletes the
// article), TCorrecteurModification (writes a value into the field). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/verification/AccesArticles.h"
#include "serialisation/Erreur.h"

namespace korvo {

class TBaseXi;

KORVO_RS(CorrecteurArticle, NumeroInvalide, "Modification article impossible - Numero invalide");

class ICorrecteurArticle : public virtual IInterface {
  KORVO_INTERFACE(ICorrecteurArticle, "{8E3C52A4-1F6B-4D07-A2C9-3B5E7D91F046}")
 public:
  virtual const TInfoChamp* GetChamp() = 0;
  // True when the corrector can work on this table.
  virtual bool Initialiser(TBaseXi* base, std::shared_ptr<TAccesArticles> acces) = 0;
  // What was done, as an error's text.
  [[nodiscard]] virtual TRef<IErreur> Corriger(uint32_t numero) = 0;

 protected:
  ~ICorrecteurArticle() = default;
};

// Freed with its last counted reference.
class TCorrecteurArticle : public TObjetInterfacable, public virtual ICorrecteurArticle {
  KORVO_CLASSE(TCorrecteurArticle, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ICorrecteurArticle)
 public:
  // The reference field's name, dotted for a field of a sub-record ("Adresse.NumeroPays").
  explicit TCorrecteurArticle(std::string nomChamp = {}) : TObjetInterfacable(true), FNomChamp(std::move(nomChamp)) {}

  const TInfoChamp* GetChamp() override { return FChamp; }
  // Stores base and table; the first call looks the field up: True only for an existing Cardinal field.
  bool Initialiser(TBaseXi* base, std::shared_ptr<TAccesArticles> acces) override;
  // Nothing done here.
  [[nodiscard]] TRef<IErreur> Corriger(uint32_t /*numero*/) override { return nullptr; }

  std::string FNomChamp;

 protected:
  const TInfoChamp* FChamp = nullptr;
  bool FInitialise = false;
  TBaseXi* FBaseXi = nullptr;
  std::shared_ptr<TAccesArticles> FAcces;
};

// Deletes the article through the checked deletion.
class TCorrecteurSuppression : public TCorrecteurArticle {
  KORVO_CLASSE(TCorrecteurSuppression, TCorrecteurArticle)
 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  [[nodiscard]] TRef<IErreur> Corriger(uint32_t numero) override;
};

// Writes FValeur (0: no reference) into the field through the checked modification.
class TCorrecteurModification : public TCorrecteurArticle {
  KORVO_CLASSE(TCorrecteurModification, TCorrecteurArticle)
 public:
  explicit TCorrecteurModification(std::string nomChamp = {}, uint32_t valeur = 0)
      : TCorrecteurArticle(std::move(nomChamp)), FValeur(valeur) {}
  [[nodiscard]] TRef<IErreur> Corriger(uint32_t numero) override;
  uint32_t FValeur;
};

}  // namespace korvo
