#include "tables/PublisherBaseXi.h"

#include <string>

#include "tables/BaseXi.h"

namespace korvo {

TypeCheminEvenement TPublisherBaseXi::CheminTable(const TXiClientServeur_* table, TypeOperation operation,
                                                  uint32_t numero) {
  TypeCheminEvenement chemin{"XICS"};
  if (table) chemin.push_back(table->NomTable());
  if (operation != cNotifGenerique || numero != 0) chemin.emplace_back(NomOperation(operation));
  if (numero != 0) chemin.push_back(std::to_string(numero));
  return chemin;
}

bool TPublisherBaseXi::AbonnerTable(const TXiClientServeur_* table, TypeOperation operation, uint32_t numero,
                                    const TypeCallbackNotification& rappel) {
  if (!Abonner(CheminTable(table, operation, numero), rappel)) return false;
  ++FAbonnementsParTable[table];
  return true;
}

bool TPublisherBaseXi::DesabonnerTable(const TXiClientServeur_* table, TypeOperation operation, uint32_t numero,
                                       const TypeCallbackNotification& rappel) {
  if (!Desabonner(CheminTable(table, operation, numero), rappel)) return false;
  auto it = FAbonnementsParTable.find(table);
  if (it != FAbonnementsParTable.end() && --it->second <= 0) FAbonnementsParTable.erase(it);
  return true;
}

void TPublisherBaseXi::NotifierTable(const TXiClientServeur_* table, TypeOperation operation, uint32_t numero,
                                     void* argument) {
  if (FBase && FBase->EnSimulation()) return;
  if (!FAbonnementsParTable.contains(table) && !FAbonnementsParTable.contains(nullptr)) return;
  Notifier(CheminTable(table, operation, numero), argument);
}

int32_t TPublisherBaseXi::NombreAbonnements(const TXiClientServeur_* table) const {
  auto it = FAbonnementsParTable.find(table);
  return it == FAbonnementsParTable.end() ? 0 : it->second;
}

bool TPublisherBaseXi::EstBloque() { return FBase && FBase->EnSimulation(); }

void TPublisherBaseXi::InhiberEvenementsBase() {
  TPublisherParametresBase::InhiberEvenementsBase();
  ActivationEvenement({"XICS"}, false);
}

void TPublisherBaseXi::DesinhiberEvenementsBase() {
  ActivationEvenement({"XICS"}, true);
  TPublisherParametresBase::DesinhiberEvenementsBase();
}

}  // namespace korvo
