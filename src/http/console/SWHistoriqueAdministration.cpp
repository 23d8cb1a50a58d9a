#include "http/console/SWHistoriqueAdministration.h"

#include "serveur/I_AdminJournalEvenement.h"

namespace korvo {

void TSWHistoriqueAdministration::AjouterEvenement(const std::string& ACategorie, int32_t AStatut,
                                                   const std::string& AMessage) {
  if (TRef<IAdminJournalEvenement> journal = GetAdminJournalEvenement())
    journal->AjouterEvenement(ACategorie, AStatut, AMessage);
}

std::string TSWHistoriqueAdministration::GetJournal(const TListeCategoriesJournal& ACategories, uint32_t AIndex) {
  TRef<IAdminJournalEvenement> journal = GetAdminJournalEvenement();
  return journal ? journal->GetJournal(ACategories, AIndex) : std::string();
}

}  // namespace korvo
