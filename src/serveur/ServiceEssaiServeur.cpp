#include "serveur/ServiceEssaiServeur.h"

#include "bases/NetBase.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

void TServiceEssaiServeur::CreerSalle(const std::string& ANom, uint32_t& ANumero) {
  EnTransaction([&] {
    TypeRessource salle;
    salle.Genre = Salle;
    salle.Nom = ANom;
    ANumero = BaseZK()->XiRessource->CreerArticle(salle);
  });
}

void TServiceEssaiServeur::DefinirProxies() { RecenserProxy<IServiceEssaiServeur>(this, MasqueClientsPlanning); }

void InscrireServiceEssaiServeur(TNetBase* ANetBase, TBaseXiZK* ABaseZK) {
  TListeProxiesServicesInvocables* liste = ANetBase ? ANetBase->GetListeProxiesLocale() : nullptr;
  if (!liste || !ABaseZK) return;
  std::ignore = TServiceInvocable::CreerService<TServiceEssaiServeur>(liste, ANetBase, ABaseZK);
}

}  // namespace korvo
