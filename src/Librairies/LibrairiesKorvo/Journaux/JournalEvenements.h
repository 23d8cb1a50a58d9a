// TCategorie and TCustomJournalEvenements: the declared categories of a journal with their activation
// levels, shared by the HTML and the system journals.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"

namespace korvo {

class TCategorie {
 public:
  TCategorie(std::string AIdent, std::string ANom, std::string ADescription, int32_t AIDMessages, bool AObligatoire,
             uint32_t ANiveauActivationMax, uint32_t ANiveauActivation)
      : FIdent(std::move(AIdent)),
        FNom(std::move(ANom)),
        FDescription(std::move(ADescription)),
        FObligatoire(AObligatoire),
        FIDMessages(AIDMessages),
        FNiveauActivation(ANiveauActivation),
        FNiveauActivationMax(ANiveauActivationMax) {}

  std::string FIdent;
  std::string FNom;
  std::string FDescription;
  bool FObligatoire;
  int32_t FIDMessages;
  uint32_t FNiveauActivation;
  uint32_t FNiveauActivationMax;
};

// "Interne": the category of the journal's own events (rotation), declared by every journal.
inline constexpr const char* CategorieInterne = "Interne";

class TCustomJournalEvenements : public TObjetInterfacable, public virtual IJournalEvenements {
  KORVO_CLASSE(TCustomJournalEvenements, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IJournalEvenements)
 public:
  TCustomJournalEvenements();

  void DeclarerCategorie(const std::string& ACle, const std::string& ANom, const std::string& ADescription,
                         int32_t AIDMessages, bool AObligatoire, uint32_t ANiveauActivationMax,
                         uint32_t ANiveauActivation) override;
  TCategorie* SetNiveauActivation(const std::string& ACle, uint32_t ANiveau) override;

 protected:
  // The category is declared and its level is at least ANiveau.
  bool EstCategorieActive(const std::string& ACategorie, uint32_t ANiveau) const;
  // Name and message identifier of a declared category; false when undeclared.
  bool InfosCategorie(const std::string& ACategorie, std::string& ANom, int32_t& AIDMessages) const;

 private:
  // Declarations come from the main thread, events from any thread.
  mutable std::mutex FVerrou;
  std::map<std::string, std::unique_ptr<TCategorie>> FCategories;
};

}  // namespace korvo
