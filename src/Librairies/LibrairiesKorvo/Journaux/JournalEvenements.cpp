#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenements.h"

namespace korvo {

TCustomJournalEvenements::TCustomJournalEvenements() : TObjetInterfacable(true) {
  DeclarerCategorie(CategorieInterne, CategorieInterne, CategorieInterne, 1, true, 1, 1);
}

void TCustomJournalEvenements::DeclarerCategorie(const std::string& ACle, const std::string& ANom,
                                                 const std::string& ADescription, int32_t AIDMessages,
                                                 bool AObligatoire, uint32_t ANiveauActivationMax,
                                                 uint32_t ANiveauActivation) {
  auto categorie = std::make_unique<TCategorie>(ACle, ANom, ADescription, AIDMessages, AObligatoire,
                                                ANiveauActivationMax, ANiveauActivation);
  std::lock_guard verrou(FVerrou);
  FCategories[ACle] = std::move(categorie);
}

TCategorie* TCustomJournalEvenements::SetNiveauActivation(const std::string& ACle, uint32_t ANiveau) {
  std::lock_guard verrou(FVerrou);
  const auto it = FCategories.find(ACle);
  if (it == FCategories.end()) return nullptr;
  it->second->FNiveauActivation = ANiveau;
  return it->second.get();
}

bool TCustomJournalEvenements::EstCategorieActive(const std::string& ACategorie, uint32_t ANiveau) const {
  std::lock_guard verrou(FVerrou);
  const auto it = FCategories.find(ACategorie);
  return it != FCategories.end() && it->second->FNiveauActivation >= ANiveau;
}

bool TCustomJournalEvenements::InfosCategorie(const std::string& ACategorie, std::string& ANom,
                                              int32_t& AIDMessages) const {
  std::lock_guard verrou(FVerrou);
  const auto it = FCategories.find(ACategorie);
  if (it == FCategories.end()) return false;
  ANom = it->second->FNom;
  AIDMessages = it->second->FIDMessages;
  return true;
}

}  // namespace korvo
