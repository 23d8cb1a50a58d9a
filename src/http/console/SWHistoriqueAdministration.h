// The port "-PortHistoriqueAdministration" of the administration endpoint: add an event to the administration
// journal, read it page by page filtered by category. TSWHistoriqueAdministration forwards to the registered
// IAdminJournalEvenement; without one, adding does nothing and reading answers the empty string. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "serialisation/DeclarationInvocable.h"

namespace korvo {

using TListeCategoriesJournal = std::vector<std::string>;

class ISWHistoriqueAdministration : public virtual IInterface {
  KORVO_INTERFACE(ISWHistoriqueAdministration, "{9918F7BA-8047-5CDA-1666-A7A074764A62}")
 public:
  virtual void AjouterEvenement(const std::string& ACategorie, int32_t AStatut, const std::string& AMessage) = 0;
  virtual std::string GetJournal(const TListeCategoriesJournal& ACategories, uint32_t AIndex) = 0;

 protected:
  ~ISWHistoriqueAdministration() = default;
};
KORVO_INVOCABLE(ISWHistoriqueAdministration, (AjouterEvenement, ACategorie, AStatut, AMessage),
                (GetJournal, ACategories, AIndex));

class TSWHistoriqueAdministration : public TObjetInterfacable, public virtual ISWHistoriqueAdministration {
  KORVO_CLASSE(TSWHistoriqueAdministration, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISWHistoriqueAdministration)
 public:
  TSWHistoriqueAdministration() : TObjetInterfacable(true) {}
  void AjouterEvenement(const std::string& ACategorie, int32_t AStatut, const std::string& AMessage) override;
  std::string GetJournal(const TListeCategoriesJournal& ACategories, uint32_t AIndex) override;
};

}  // namespace korvo
