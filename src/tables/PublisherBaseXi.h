// The publisher of a base (TPublisherBaseXi): table events on ["XICS", table class, operation, article], published
// only outside simulation and while somebody subscribed to that table or to all tables.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "tables/Publisher.h"

namespace korvo {

class TBaseXi;
class TXiClientServeur_;

class TPublisherBaseXi : public TPublisherParametresBase {
  KORVO_CLASSE(TPublisherBaseXi, TPublisherParametresBase)
 public:
  explicit TPublisherBaseXi(TBaseXi* base) : FBase(base) {}

  // ["XICS", class (none: left out), operation name (when the operation or the number is not 0), number (not 0)].
  static TypeCheminEvenement CheminTable(const TXiClientServeur_* table, TypeOperation operation, uint32_t numero);
  // Table null: every table. Keeps the number of subscriptions per table.
  bool AbonnerTable(const TXiClientServeur_* table, TypeOperation operation, uint32_t numero,
                    const TypeCallbackNotification& rappel);
  bool DesabonnerTable(const TXiClientServeur_* table, TypeOperation operation, uint32_t numero,
                       const TypeCallbackNotification& rappel);
  void NotifierTable(const TXiClientServeur_* table, TypeOperation operation, uint32_t numero, void* argument);
  int32_t NombreAbonnements(const TXiClientServeur_* table) const;

  // The base's simulation.
  bool EstBloque() override;
  void InhiberEvenementsBase() override;
  void DesinhiberEvenementsBase() override;

 private:
  TBaseXi* FBase;
  std::unordered_map<const TXiClientServeur_*, int32_t> FAbonnementsParTable;
};

}  // namespace korvo
